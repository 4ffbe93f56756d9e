// Start-up: bad content never touches the store, and the load order ends on the stored level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/content/ContentError.h"
#include "data/content/ContentLoader.h"
#include "data/store/GameData.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly {
namespace {

namespace fs = std::filesystem;
// Runs start-up on the fixture content: CreateGameData loads the content and opens the store, then
// LoadProgress reads the stored records and picks the current level. Tests that need files work in
// a temporary folder, and bad content is made in a copy so the shared fixture stays as it is. A
// restart is played by destroying the game data and creating it again on the same folder.
const fs::path kFixture = fs::path(TESSALY_SOURCE_DIR) / "tests/data/fixtures/content";

TEST(GameData, BadContentStopsBeforeTheStoreExists) {
    Testing::TempDir temp;
    fs::copy(kFixture, temp.Path() / "content", fs::copy_options::recursive);
    std::ofstream(temp.Path() / "content/level_list.json", std::ios::trunc)
        << R"({"listLevelData": [4]})";
    EXPECT_THROW(CreateGameData(temp.Path() / "content", temp.Path() / "data"), ContentError);
    // Content is checked before the store is opened, so a refused start leaves no data folder
    // behind.
    EXPECT_FALSE(fs::exists(temp.Path() / "data"));
}

// The store's level list is built from the content's list, in its order, not by level id.
TEST(GameData, LevelListFollowsTheContentList) {
    GameContent content = LoadContent(kFixture);
    const auto store = Engine::PreferenceStore::OpenInMemory();
    const LevelDataMainSO levels = MakeLevelDataMain(content, *store);
    // The lines below index both entries, so a shorter list has to stop the test here.
    ASSERT_EQ(levels.ListLevelData().size(), 2u);
    EXPECT_EQ(levels.ListLevelData()[0]->LevelId(), 2);
    EXPECT_EQ(levels.ListLevelData()[1]->NumOfPassengers(), 4u);
    EXPECT_EQ(&levels.ListLevelData()[1]->LevelMaster(), content.levels.at(1).get())
        << "the records share the loaded definitions";

    // Added after LoadContent has finished, so its checks cannot catch it: MakeLevelDataMain has
    // to refuse the level itself, and its error must name the id.
    content.levelList.push_back(9);
    try {
        MakeLevelDataMain(content, *store);
        ADD_FAILURE() << "a listed level without a definition must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("level 9"), std::string::npos) << error.what();
    }
}

TEST(GameData, StartUpLoadEndsOnTheStoredCurrentLevel) {
    Testing::TempDir temp;
    {
        auto data = CreateGameData(kFixture, temp.Path());
        EXPECT_EQ(data->storeProblem, "");
        LoadProgress(*data);
        // A new player starts on level id 1 although the list begins with level 2.
        EXPECT_EQ(data->levelDataMain->CurrLevelMaster().LevelId(), 1);
        // Both calls save by themselves. The end of this block then destroys the records and the
        // store, so what follows can come from the file alone.
        data->userData->SetCurrentLevelId(1);
        data->levelDataMain->ListLevelData()[1]->BuyHint();
    }
    auto data = CreateGameData(kFixture, temp.Path());
    LoadProgress(*data);
    // The fixture lists level 2 before level 1.
    EXPECT_EQ(data->levelDataMain->CurrLevelIndex(), 1u);
    EXPECT_TRUE(data->levelDataMain->CurrLevelMaster().HasBoughtHint());
    // Being first in the list does not open a level: level 2 is new and stays locked.
    EXPECT_EQ(data->levelDataMain->ListLevelData()[0]->GetLevelStatus(), LevelStatus::Locked);
}

TEST(GameData, UnusableDataDirectoryPlaysWithoutSaving) {
    Testing::TempDir temp;
    // A plain file stands where the data folder should be, so the database cannot be created
    // there. Start-up must report that in storeProblem and go on.
    std::ofstream(temp.Path() / "taken") << "a file, not a folder";
    auto data = CreateGameData(kFixture, temp.Path() / "taken");
    EXPECT_NE(data->storeProblem.find("prefs.sqlite3"), std::string::npos);
    LoadProgress(*data);
    // Without a usable store, changes still have to reach the values in memory.
    data->userData->UpdateKeyValue(3);
    EXPECT_EQ(data->userData->GetKeyValue(), 3);
}

}  // namespace
}  // namespace Orlek::Tessaly
