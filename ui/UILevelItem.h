// One level of the level list: locked or unlocked, its title, finished mark, preview, whether it
// is the level being played, and the move count of its win.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orlek::Tessaly {

class LevelData1SO;
class LevelDataSO;
class UILevelsPopup;

/// A level item; tapping an open one asks the game manager for the level.
class UILevelItem : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> lockedComponent;
    Engine::Ref<Engine::GameObject> unlockedComponent;
    Engine::Ref<Engine::Text> lockedLvTitle;
    Engine::Ref<Engine::Text> unlockedLvTitle;
    Engine::Ref<Engine::GameObject> undoneMark;
    Engine::Ref<Engine::GameObject> doneMark;
    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::GameObject> currentMark;  ///< the level being played
    Engine::Ref<Engine::Text> movesText;          ///< moves of the stored win, when done
    Engine::Ref<UILevelsPopup> levelsPopup;       ///< says why a locked level cannot open

    /// Shows `data`: the look for its status, title, marks and preview.
    void UpdateDisplay(std::shared_ptr<LevelData1SO> data);
    /// Marks the item as the level being played.
    void SetCurrent(bool isCurrent);
    /// Tapped: an open level is asked for, a locked one explains itself.
    void OnLevelSelected();
    /// The per-level-scene variant's entry point: shows the level from its shared record.
    void UpdateDisplayOld(const LevelDataSO& data);

    const std::shared_ptr<LevelData1SO>& LevelData() const { return levelData; }
    /// The level can be chosen (open, or every level unlocked).
    bool IsSelectable() const;

private:
    std::shared_ptr<LevelData1SO> levelData;
};

}  // namespace Orlek::Tessaly
