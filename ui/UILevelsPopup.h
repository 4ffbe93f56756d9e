// The level list popup: one item per level of the list, in list order, then one closing item;
// the list scrolls by rows and opens on the level being played.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "flow/GameScreens.h"
#include "flow/LevelSelector.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class LevelData1SO;
class LevelDataMainSO;
class LevelDataSO;
class UIScrollGrid;

/// Level list; built on the first opening and again after `ResetData`.
class UILevelsPopup : public UIPopupBase, public LevelsScreen {
public:
    /// The mark of a finished game, shown while every level of the list is done; may be absent.
    Engine::Ref<Engine::GameObject> gameComplete;
    /// Seconds the locked-level notice stays.
    static constexpr float kLockedNoticeTime = 2.0f;

    Engine::Ref<Engine::Transform> contentContainer;  ///< parent of the items
    std::string levelItemTemplate;                    ///< one copy per level (a UILevelItem)
    std::string extraItemTemplate;                    ///< one copy after the level items
    Engine::Ref<UIScrollGrid> scrollGrid;             ///< arranges and scrolls the items
    Engine::Ref<Engine::GameObject> lockedNotice;     ///< why a locked level cannot open
    Engine::Ref<Engine::Text> lockedNoticeText;       ///< its text
    /// Who opens a chosen level; empty: the current game manager.
    Engine::Ref<LevelSelector> levelSelector;

    /// Clears IsInitiated and destroys every item.
    void ResetData() override;
    /// Builds the items from the level list.
    void InitData(std::shared_ptr<LevelDataMainSO> levelDataMain) override;
    bool IsInitiated() const override { return isInitiated; }
    void SetIsInitiated(bool value) override { isInitiated = value; }
    /// The per-level-scene variant: one item per entry (shown from the shared record, the
    /// level `currentLevelId` marked as being played), then the closing item.
    void InitDataOld(const std::vector<std::shared_ptr<LevelDataSO>>& levelDataList,
                     int currentLevelId = 0);
    /// Shows the short notice that `level` is locked, naming the level before it.
    void ShowLockedNotice(const LevelData1SO& level);
    /// The preview picture at `path`, loaded once per popup.
    std::shared_ptr<Engine::Sprite> PreviewSprite(const std::string& path);

protected:
    bool isInitiated = false;

private:
    Engine::GameObject* MakeItem(const std::string& templateName, const std::string& name);
    /// The finished-game mark, the items of `list` and the closing item; scrolled to `current`.
    void BuildItems(const std::vector<std::shared_ptr<LevelData1SO>>& list,
                    const LevelData1SO* current);

    std::shared_ptr<LevelDataMainSO> levels;
    std::vector<std::shared_ptr<LevelData1SO>> shownLevels;  ///< the list the items show
    std::map<std::string, std::shared_ptr<Engine::Sprite>> previews;
    int noticeSerial = 0;  ///< a newer notice outlives the older one's timer
};

}  // namespace Orlek::Tessaly
