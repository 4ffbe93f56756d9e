// Level item.
#include "ui/UILevelItem.h"

#include <string>
#include <utility>

#include "data/GameStatic.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataSO.h"
#include "engine/render/Sprite.h"
#include "flow/GameManager.h"
#include "play/LevelTitle.h"
#include "ui/UILevelsPopup.h"

namespace Orlek::Tessaly {

namespace {
// Shows one level record as a list entry and turns a tap on it into a request for that level or a
// notice that it is locked. `UpdateDisplay` stores the record; `IsSelectable` and
// `OnLevelSelected` read it later, so an item without a record ignores taps. The two helpers skip
// a part whose reference is empty, so a template may leave such parts out.
void SetItemPartActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) {
        o->SetActive(active);
    }
}
void SetItemPartText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) {
        t->SetText(value);
    }
}
}  // namespace

// Worked out on every call: once `IsUnlockedAll` turns true a tap opens the level at once, while
// the locked look stays until the next `UpdateDisplay`.
bool UILevelItem::IsSelectable() const {
    return levelData &&
           (levelData->GetLevelStatus() != LevelStatus::Locked || GameStatic::IsUnlockedAll());
}

void UILevelItem::UpdateDisplay(std::shared_ptr<LevelData1SO> data) {
    levelData = std::move(data);
    // A null record has already replaced the old one here: the former look stays, but the item can
    // no longer be selected.
    if (!levelData) {
        return;
    }
    const std::string title = Utils::GetLevelTitleByOrder(levelData->LevelOrder());
    const LevelStatus status = levelData->GetLevelStatus();
    if (IsSelectable()) {
        SetItemPartActive(lockedComponent, false);
        SetItemPartText(unlockedLvTitle, title);
        SetItemPartActive(undoneMark, status == LevelStatus::Undone);
        SetItemPartActive(doneMark, status != LevelStatus::Undone);
        // The player's fewest moves (the record itself keeps the latest win's).
        const int moves = levelData->BestMoveNum();
        // With no moves recorded the text is emptied rather than skipped, so a reused item does
        // not keep the count of its former level.
        SetItemPartText(movesText, moves > 0 ? "Moves: " + std::to_string(moves) : std::string());
        SetItemPartActive(unlockedComponent, true);
    } else {
        SetItemPartText(lockedLvTitle, title);
        SetItemPartActive(lockedComponent, true);
        SetItemPartActive(unlockedComponent, false);
    }
    if (Engine::Image* preview = previewImage.Get()) {
        const std::string& path = levelData->GetPreviewSprite();
        UILevelsPopup* popup = levelsPopup.Get();
        // The popup's cache lets items with the same path share one sprite; an item without a
        // popup loads its own.
        preview->sprite = path.empty()       ? nullptr
                          : popup != nullptr ? popup->PreviewSprite(path)
                                             : Engine::Sprite::Load(path);
        preview->gameObject()->SetActive(preview->sprite != nullptr);
    }
}

void UILevelItem::SetCurrent(bool isCurrent) {
    SetItemPartActive(currentMark, isCurrent);
}

void UILevelItem::OnLevelSelected() {
    if (!levelData) {
        return;
    }
    if (!IsSelectable()) {
        if (UILevelsPopup* popup = levelsPopup.Get()) {
            popup->ShowLockedNotice(*levelData);
        }
        return;
    }
    UILevelsPopup* popup = levelsPopup.Get();
    // The popup's own selector goes first; the game manager is asked only when there is no popup
    // or its selector is empty.
    if (LevelSelector* selector = popup != nullptr ? popup->levelSelector.Get() : nullptr) {
        selector->HandleLevelSelect(levelData->LevelId());
    } else if (GameManager* gm = GameManager::Instance()) {
        gm->HandleLevelSelect(levelData->LevelId());
    }
}

void UILevelItem::UpdateDisplayOld(const LevelDataSO& data) {
    UpdateDisplay(data.Record());
}

}  // namespace Orlek::Tessaly
