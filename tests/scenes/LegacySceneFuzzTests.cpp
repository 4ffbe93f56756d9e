// Mutated level scene files: the checker refuses them with a SceneDocumentError or accepts
// them, and an accepted one builds and plays a few frames without crashing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "core/event/EventManager.h"
#include "data/store/GameData.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneManager.h"
#include "scenes/LegacyScenes.h"
#include "tests/data/FuzzMutation.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"

namespace Orlek::Tessaly {
namespace {

// Feeds 300 mutations of the Level_01 file through parsing, checking, building and five frames of
// play. Text that is not JSON and documents refused with SceneDocumentError end their round early;
// another exception type from the checker would fail the test. The generator starts from a fixed
// seed, so a failure can be repeated, and the log is silenced during the loop.
TEST(LegacySceneFuzz, MutatedSceneFilesAreRefusedOrPlayable) {
    const std::string content = std::string(TESSALY_SOURCE_DIR) + "/content";
    auto data = Testing::LoadShippedGame(Testing::EmptyTestDataDir("legacy-scene-fuzz", false));
    Engine::Runtime runtime;
    RegisterLegacyScenes(runtime.scenes(), *data);
    std::stringstream text;
    text << std::ifstream(content + "/scenes/Level_01.json").rdbuf();
    const std::string seed = text.str();

    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    std::mt19937 random(15);
    int accepted = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string mutated = Testing::Mutate(seed, random);
        std::shared_ptr<const Engine::SceneDocument> document;
        try {
            // With exceptions turned off, a syntax error gives a discarded value instead of a
            // throw.
            const auto json = nlohmann::json::parse(mutated, nullptr, false);
            if (json.is_discarded()) {
                continue;
            }
            document = std::make_shared<const Engine::SceneDocument>(
                Engine::SceneDocument::FromJson("fuzz.json", json));
        } catch (const Engine::SceneDocumentError&) {
            continue;
        }
        ++accepted;
        // The lambda shares ownership of the document, which therefore outlives this round for as
        // long as the registration is kept.
        runtime.scenes().Register("Fuzz", [document](Engine::Scene& s) { document->Build(s); });
        runtime.scenes().LoadScene("Fuzz");
        EXPECT_NO_THROW(runtime.StepFrames(5, 0.02f)) << mutated;
    }
    Engine::Log::SetSink(nullptr);
    // Scenes are unloaded while the runtime and data still exist, and before the event manager is
    // reset.
    runtime.scenes().UnloadAll();
    Core::Event::EventManager::ResetForTests();
    RecordProperty("accepted", accepted);
    // Without this, a checker that refused all mutations would pass with no scene built.
    EXPECT_GT(accepted, 0);  // some mutations only change values
}

}  // namespace
}  // namespace Orlek::Tessaly
