// Level list tiles, rebuilt from the stored statuses each time the list is initialised.
#include "ui/UILevelsPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameStatic.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"

namespace Orlek::Tessaly {

void UILevelsPopup::InitData(std::shared_ptr<LevelDataMainSO> data) {
    levelDataMain = std::move(data);
    BuildTiles();
}

void UILevelsPopup::BuildTiles() {
    Engine::RectTransform* root = listRoot.Get();
    if (root == nullptr || !levelDataMain) {
        return;
    }
    for (Engine::Transform* old : root->transform()->children()) {
        Engine::Destroy(old->gameObject());
    }
    const auto& levels = levelDataMain->ListLevelData();
    if (Engine::GameObject* complete = gameComplete.Get()) {
        const bool allDone =
            !levels.empty() && std::all_of(levels.begin(), levels.end(), [](const auto& level) {
                return level->GetLevelStatus() == LevelStatus::Done;
            });
        complete->SetActive(allDone);
    }
    const float step = tileSize + tileGap;
    const int rows = (static_cast<int>(levels.size()) + columns - 1) / columns;
    for (size_t i = 0; i < levels.size(); ++i) {
        LevelData1SO& level = *levels[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const int inRow = std::min(columns, static_cast<int>(levels.size()) - row * columns);
        Engine::GameObject* tile = Engine::GameObject::Create(
            "Level" + std::to_string(level.LevelId()), root->transform());
        auto* box = tile->AddComponent<Engine::RectTransform>();
        box->SetSizeDelta({tileSize, tileSize});
        box->SetAnchoredPosition({(static_cast<float>(column) - (inRow - 1) * 0.5f) * step,
                                  ((rows - 1) * 0.5f - static_cast<float>(row)) * step});
        const LevelStatus status = level.GetLevelStatus();
        const bool locked = status == LevelStatus::Locked && !GameStatic::IsUnlockedAll();
        auto* image = tile->AddComponent<Engine::Image>();
        image->sprite = locked ? lockedTile : status == LevelStatus::Done ? doneTile : openTile;
        auto* button = tile->AddComponent<Engine::Button>();
        Engine::GameObject* face = Engine::GameObject::Create("Label", tile->transform());
        auto* faceBox = face->AddComponent<Engine::RectTransform>();
        faceBox->SetSizeDelta({tileSize, tileSize});
        faceBox->SetAnchoredPosition({0.0f, tileSize * 0.03f});
        if (locked) {
            if (lockIcon) {
                auto* icon = face->AddComponent<Engine::Image>();
                icon->sprite = lockIcon;
                icon->raycastTarget = false;
                faceBox->SetSizeDelta({tileSize * 0.5f, tileSize * 0.5f});
            }
            continue;  // a locked level cannot be chosen
        }
        auto* label = face->AddComponent<Engine::Text>();
        label->SetText(std::to_string(level.LevelOrder()));
        label->font = "fonts/Comfortaa-Bold.ttf";
        label->fontSize = tileSize * 0.4f;
        label->color = Engine::Color::White();
        label->raycastTarget = false;
        const int levelId = level.LevelId();
        button->onClick.AddListener(this, [levelId] {
            if (GameManager* gm = GameManager::Instance()) {
                gm->HandleLevelSelect(levelId);
            }
        });
    }
}

}  // namespace Orlek::Tessaly
