// Character look. The game manager makes every character from the same template, in the order
// of the level's cast under one parent, so a character without a look takes the one of its
// place in that cast.
#include "scenes/CharacterLook.h"

#include <cstdio>
#include <vector>

#include "data/CharacterSO.h"
#include "data/LevelData1SO.h"
#include "data/LevelDataMainSO.h"
#include "engine/scene/Scene.h"
#include "flow/GameManager.h"
#include "play/Boat.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "scenes/WorldDrawOrder.h"
#include "ui/UIFailPopup.h"

namespace Orlek::Tessaly {

namespace {

// Chooses a character's picture and drawing order after every update. Pictures come from SetLook
// or, failing that, from a single search of the level's cast, and are loaded with the pivot at the
// feet, so the transform's height is where the character stands. LateUpdate then picks the
// standing or winning picture from the animation on track 0, and the order from the bank, the boat
// or the fail popup.
std::shared_ptr<Engine::Sprite> LoadCharacterArt(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    std::string error;
    auto sprite = Engine::Sprite::Load(path, &error);
    if (!sprite) {
        std::fprintf(stderr, "character look: %s\n", error.c_str());
        return nullptr;
    }
    sprite->SetPivot(0.5f, 0.0f);  // the feet
    sprite->SetPixelsPerUnit(1.0f);
    return sprite;
}

}  // namespace

void CharacterLook::SetLook(const CharacterSO& look) {
    standing = LoadCharacterArt(look.Art());
    winning = LoadCharacterArt(look.WinArt());
    lookResolved = true;
}

void CharacterLook::FindLookInLevel() {
    // Set before the search, so a search that finds nothing is not repeated every frame.
    lookResolved = true;
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr || !gm->levelDataMain) {
        return;
    }
    std::vector<Engine::Transform*> siblings;
    if (Engine::Transform* parent = transform()->parent()) {
        siblings = parent->children();
    } else {
        for (Engine::GameObject* root : gameObject()->scene()->rootGameObjects()) {
            siblings.push_back(root->transform());
        }
    }
    // Counts the passengers that come before this one and skips other siblings: with two
    // passengers ahead of it, the character takes cast[2].
    size_t index = 0;
    for (const Engine::Transform* sibling : siblings) {
        if (sibling == transform()) {
            break;
        }
        if (sibling->gameObject()->GetComponent<Passenger>() != nullptr) {
            ++index;
        }
    }
    const auto& cast = gm->levelDataMain->CurrLevelMaster().LevelMaster().CharactersConfig();
    // A place past the end of the cast, or one without an asset, leaves the pictures as they were.
    if (index < cast.size() && cast[index].characterSO) {
        SetLook(*cast[index].characterSO);
    }
}

bool CharacterLook::IsHighlighted() const {
    GameManager* gm = GameManager::Instance();
    Problem01::ControllerMain* controller = gm != nullptr ? gm->controller.Get() : nullptr;
    if (controller == nullptr || !controller->failPopup || !controller->failPopup->IsShowing()) {
        return false;
    }
    for (const auto& p : controller->FailPassengers()) {
        if (p.Get() == passenger.Get()) {
            return true;
        }
    }
    return false;
}

void CharacterLook::LateUpdate() {
    if (!lookResolved && !standing) {
        FindLookInLevel();
    }
    Engine::SpriteRenderer* renderer = body.Get();
    Passenger* who = passenger.Get();
    if (renderer == nullptr || who == nullptr) {
        return;
    }
    const Engine::SkeletonAnimation::TrackEntry* track =
        animation ? animation->GetCurrent(0) : nullptr;
    // The winning picture needs both the win animation on track 0 and a loaded picture; otherwise
    // the standing one is shown.
    const bool wins = track != nullptr && track->animation == who->winAnimationName && winning;
    renderer->sprite = wins ? winning : standing;

    const bool seated = who->Location() == ObjectLocation::OnBoat;
    int order = WorldDrawOrder::ForHeight(transform()->position().y);
    if (seated) {
        GameManager* gm = GameManager::Instance();
        Problem01::ControllerMain* controller = gm != nullptr ? gm->controller.Get() : nullptr;
        if (controller != nullptr && controller->boat) {
            // Sorted by the boat's height instead of the character's own, to stay between its
            // walls: a boat at y -200 has its back at 1100, the character at 1101 and its front at
            // 1102.
            order = WorldDrawOrder::ForHeight(controller->boat->transform()->position().y) +
                    WorldDrawOrder::kSeatedAboveBoat;
        }
    }
    if (IsHighlighted()) {
        // Added, not assigned, so highlighted characters keep their order among themselves: 1101
        // becomes 7101, over the backdrop at 5000.
        order += WorldDrawOrder::kHighlighted;
    }
    renderer->sortingOrder = order;
    if (Engine::SpriteRenderer* ground = shadow.Get()) {
        // The shadow should be on exactly when the character is not seated, so equal values mean a
        // change is due.
        if (ground->enabled() == seated) {
            ground->SetEnabled(!seated);
        }
        ground->sortingOrder = order - 1;
    }
}

}  // namespace Orlek::Tessaly
