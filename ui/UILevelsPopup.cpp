// Level list popup.
#include "ui/UILevelsPopup.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/TaskUtils.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/LevelDataSO.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "play/LevelTitle.h"
#include "ui/UILevelItem.h"
#include "ui/UIScrollGrid.h"

namespace Orlek::Tessaly {

// Fills the level list from the records, then serves its items with preview pictures and the
// locked notice. `InitData` and `InitDataOld` both end in `BuildItems`, which makes the level
// items, adds the closing one and scrolls to the current level. Building only adds to the
// container, so `ResetData` has to come before a rebuild or the old items stay beside the new. It
// also leaves `isInitiated` alone; that is set through `SetIsInitiated`.
Engine::GameObject* UILevelsPopup::MakeItem(const std::string& templateName,
                                            const std::string& name) {
    const Engine::Template* source = Engine::Templates::Find(templateName);
    if (source == nullptr || !contentContainer) {
        return nullptr;
    }
    Engine::GameObject* item = Engine::Instantiate(*source, {}, 0.0f, contentContainer.Get());
    if (item != nullptr) {
        item->SetName(name);
    }
    return item;
}

// The `previews` cache is kept, so a rebuilt list reuses the pictures already loaded.
void UILevelsPopup::ResetData() {
    isInitiated = false;
    if (Engine::Transform* container = contentContainer.Get()) {
        for (Engine::Transform* child : container->children()) {
            Engine::Destroy(child->gameObject());
        }
    }
}

void UILevelsPopup::InitData(std::shared_ptr<LevelDataMainSO> levelDataMain) {
    levels = std::move(levelDataMain);
    if (!levels) {
        return;
    }
    const auto& list = levels->ListLevelData();
    // The current level is asked for only when the list has entries; with null no item is marked.
    BuildItems(list, list.empty() ? nullptr : &levels->CurrLevelMaster());
}

void UILevelsPopup::BuildItems(const std::vector<std::shared_ptr<LevelData1SO>>& list,
                               const LevelData1SO* current) {
    shownLevels = list;
    if (Engine::GameObject* complete = gameComplete.Get()) {
        // `all_of` is true for an empty range, so without the first test an empty list would show
        // the game as finished.
        const bool allDone =
            !list.empty() && std::all_of(list.begin(), list.end(), [](const auto& level) {
                return level->GetLevelStatus() == LevelStatus::Done;
            });
        complete->SetActive(allDone);
    }
    // Stays 0 when no record matches `current`, so the list then opens at its start.
    int currentIndex = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Engine::GameObject* made = MakeItem(levelItemTemplate, "Level" + std::to_string(i + 1));
        auto* item = made != nullptr ? made->GetComponentInChildren<UILevelItem>(true) : nullptr;
        if (item == nullptr) {
            continue;
        }
        // Must be set before `UpdateDisplay`, which fetches the preview through this popup's
        // cache.
        item->levelsPopup = this;
        item->UpdateDisplay(list[i]);
        item->SetCurrent(list[i].get() == current);
        if (list[i].get() == current) {
            currentIndex = static_cast<int>(i);
        }
    }
    MakeItem(extraItemTemplate, "ListEnd");
    if (UIScrollGrid* grid = scrollGrid.Get()) {
        grid->ShowCell(currentIndex);
    }
}

void UILevelsPopup::InitDataOld(const std::vector<std::shared_ptr<LevelDataSO>>& levelDataList,
                                int currentLevelId) {
    // The legacy records share the current variant's record type, so the items show them alike.
    std::vector<std::shared_ptr<LevelData1SO>> records;
    const LevelData1SO* current = nullptr;
    for (const auto& level : levelDataList) {
        if (!level) {
            continue;
        }
        records.push_back(level->Record());
        // `BuildItems` finds the current level by address, so the id is turned into a record
        // pointer here; an id that matches nothing leaves it null.
        if (level->GetLevelId() == currentLevelId) {
            current = level->Record().get();
        }
    }
    BuildItems(records, current);
}

void UILevelsPopup::ShowLockedNotice(const LevelData1SO& level) {
    Engine::GameObject* notice = lockedNotice.Get();
    Engine::Text* noticeText = lockedNoticeText.Get();
    if (notice == nullptr || noticeText == nullptr) {
        return;
    }
    // Name the level before it in the list: finishing that one opens this one.
    std::string text = Utils::GetLevelTitleByOrder(level.LevelOrder()) + " is locked.";
    // Starts at 1 because the first level has none before it; for the third level, i is 2 and the
    // second's title is named. A level not found in the list gets only the "is locked." sentence.
    for (size_t i = 1; i < shownLevels.size(); ++i) {
        if (shownLevels[i].get() == &level) {
            text += " Finish " + Utils::GetLevelTitleByOrder(shownLevels[i - 1]->LevelOrder()) +
                    " to open it.";
            break;
        }
    }
    noticeText->SetText(text);
    notice->SetActive(true);
    // Each notice takes a new number and its timer hides only its own. With one shown at 0 s and
    // another at 1.5 s, the first timer fires at 2 s, finds the number changed and does nothing;
    // the second hides the notice at 3.5 s.
    const int serial = ++noticeSerial;
    Core::TaskUtils::Schedule(
        this,
        [this, serial] {
            if (serial == noticeSerial) {
                if (Engine::GameObject* shown = lockedNotice.Get()) {
                    shown->SetActive(false);
                }
            }
        },
        kLockedNoticeTime);
}

std::shared_ptr<Engine::Sprite> UILevelsPopup::PreviewSprite(const std::string& path) {
    auto it = previews.find(path);
    // Whatever the load returns is stored, null included, so a path that failed once is not tried
    // again by this popup.
    if (it == previews.end()) {
        it = previews.emplace(path, Engine::Sprite::Load(path)).first;
    }
    return it->second;
}

}  // namespace Orlek::Tessaly
