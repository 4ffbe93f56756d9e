// The level list popup: one tile per level of the list, locked, unfinished or finished.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameScreens.h"
#include "ui/UIPopupBase.h"

namespace Orlek::Tessaly {

class LevelDataMainSO;

/// Level list; rebuilt on the next opening after `ResetData`. A tile of an open level asks the
/// game manager to play it (the full list with previews comes with the level select).
class UILevelsPopup : public UIPopupBase, public LevelsScreen {
public:
    Engine::Ref<Engine::RectTransform> listRoot;  ///< parent of the tiles; may be absent
    std::shared_ptr<Engine::Sprite> lockedTile;
    std::shared_ptr<Engine::Sprite> openTile;
    std::shared_ptr<Engine::Sprite> doneTile;
    std::shared_ptr<Engine::Sprite> lockIcon;
    /// The mark of a finished game, shown while every level of the list is done; may be absent.
    Engine::Ref<Engine::GameObject> gameComplete;
    float tileSize = 150.0f;
    float tileGap = 30.0f;
    int columns = 4;

    /// Marks the list stale so that it is rebuilt with current statuses.
    void ResetData() override { isInitiated = false; }
    /// Fills the list from the levels (the game manager, on the first opening).
    void InitData(std::shared_ptr<LevelDataMainSO> data) override;
    bool IsInitiated() const override { return isInitiated; }
    void SetIsInitiated(bool value) override { isInitiated = value; }

protected:
    bool isInitiated = false;
    std::shared_ptr<LevelDataMainSO> levelDataMain;

private:
    void BuildTiles();
};

}  // namespace Orlek::Tessaly
