// The game scene of level 1, built by the game's own builder, with the boat rowing to and fro
// for ever: shared by the still-picture test and the game benchmark.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/GameSettingSO.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FindObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "play/ControllerMain.h"
#include "play/Passenger.h"
#include "play/PlayEvents.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"

namespace Orlek::Tessaly::Testing {

/// Level 1 with the farmer and the goat seated; once the goat has landed the farmer rows
/// alone, which breaks no rule, so every frame is one of a crossing or of its landing.
struct CrossingScene {
    std::unique_ptr<GameData> data;
    std::unique_ptr<Engine::Runtime> runtime;
    Problem01::ControllerMain* controller = nullptr;

    explicit CrossingScene(const std::filesystem::path& dataDir) {
        Engine::Screen::Reset();
        std::filesystem::remove_all(dataDir);
        // The crossing, not the first-level tutorial.
        data = Testing::LoadShippedGame(dataDir, Testing::Tutorial::Seen);
        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetCanvasDesignSize({static_cast<float>(Engine::Screen::width()),
                                      static_cast<float>(Engine::Screen::height())});
        Testing::LoadGameScene(*runtime, *data, 1);
        runtime->StepFrames(3, kFrame);
        controller = Engine::FindObjectOfType<Problem01::ControllerMain>();
        Named("Farmer")->GetComponent<Passenger>()->HandleClick();
        Named("Goat")->GetComponent<Passenger>()->HandleClick();
    }
    ~CrossingScene() {
        runtime.reset();
        Core::Event::EventManager::ResetForTests();
    }
    CrossingScene(const CrossingScene&) = delete;
    CrossingScene& operator=(const CrossingScene&) = delete;

    /// Rows off whenever the boat waits, then runs one frame.
    void Step() {
        if (controller != nullptr && controller->State() == PlayingState::Selecting) {
            Core::Event::EventManager::GetEventObject<CrossRiverEvent>()->Invoke();
        }
        runtime->Step(kFrame);
    }
    /// The first object called `name`, inactive ones too.
    Engine::GameObject* Named(const std::string& name) const {
        return Testing::NamedObject(runtime->scenes().activeScene(), name);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
};

}  // namespace Orlek::Tessaly::Testing
