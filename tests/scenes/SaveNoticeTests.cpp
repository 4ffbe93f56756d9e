// A save that fails while a level is on screen reaches the player: the HUD's notice says that
// progress could not be saved, and why.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/event/EventManager.h"
#include "data/store/GameData.h"
#include "data/store/LevelDataMainSO.h"
#include "engine/Runtime.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "scenes/GameSceneBuilder.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TestDataDir.h"

namespace Orlek::Tessaly {
namespace {

// Loads the shipped data over an empty folder, brings the game scene up and finds the notice
// hidden, then plants a trigger through a second connection to the same database file, so that the
// next insert is refused. The setting toggled afterwards sets off the failing save, and two frames
// later the notice must be visible with its text.
TEST(SaveNotice, AFailedSaveDuringPlayShowsTheHudNotice) {
    const std::filesystem::path dataDir = Testing::EmptyTestDataDir("save-notice-test", false);
    auto data = Testing::LoadShippedGame(dataDir);
    {
        // The inner block destroys the runtime before the data its scene was registered with, and
        // before the event manager is reset.
        auto runtime = std::make_unique<Engine::Runtime>();
        RegisterGameScene(runtime->scenes(), *data);
        runtime->scenes().LoadScene(data->content.settings->GameSceneName());
        runtime->StepFrames(3, 1.0f / 60.0f);
        Engine::GameObject* notice = Engine::FindScriptObject("GuideNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->activeInHierarchy());

        // Another program makes the database refuse every change.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dataDir / Engine::PreferenceStore::kFileName).c_str(), &db),
                  SQLITE_OK);
        // The trigger becomes part of the database's schema, so it outlives this connection and
        // also applies to inserts the game makes through its own. ABORT makes the insert fail and
        // undoes what that statement changed.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TRIGGER refuse BEFORE INSERT ON prefs "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);

        data->userData->ToggleSfx();
        runtime->StepFrames(2, 1.0f / 60.0f);
        EXPECT_TRUE(notice->activeInHierarchy());
        auto* text = notice->GetComponentInChildren<Engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "Progress could not be saved: the save file refused the change.");
    }
    Core::Event::EventManager::ResetForTests();
}

}  // namespace
}  // namespace Orlek::Tessaly
