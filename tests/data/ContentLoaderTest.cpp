// The content loader: the shipped content loads, and each kind of bad file gives a message that
// names the file and the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/RunningModeChecks.h"
#include "data/content/ContentLoader.h"
#include "tests/data/BadContent.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly {
namespace {

namespace fs = std::filesystem;
using Testing::TempDir;

// Loads three kinds of content: the shipped folder, the test fixture as it stands, and copies of
// the fixture with one change each. The shipped content is held to what a playable game needs,
// such as demo steps, hints and art for each level, and the fixture to exact values. The broken
// copies come from a table in which Apply makes the change and LoadContent must throw a
// ContentError with the expected text. Cases share no files, since each gets its own temporary
// folder.
TEST(ContentLoader, ShippedContentLoads) {
    const GameContent content = LoadContent(fs::path(TESSALY_SOURCE_DIR) / "content");
    EXPECT_TRUE(Utils::IsProductionMode(*content.settings));
    EXPECT_GT(content.settings->BoatSpeed(), 0.0f);
    EXPECT_FALSE(content.settings->GameSceneName().empty());
    // An assertion, not an expectation, because the next line reads element 0.
    ASSERT_GE(content.levelList.size(), 3u);
    EXPECT_EQ(content.levelList[0], 1);
    EXPECT_GE(content.dailyReward->GetRewardMasters().size(), 7u);

    // levels is looked up by level id, not by position in the list; at() throws if there is no
    // level 1. The reference is valid only while content lives.
    const LevelMaster1SO& first = *content.levels.at(1);
    EXPECT_EQ(first.OptimalMoveNum(), 7);
    EXPECT_EQ(first.CharactersConfig().size(), 4u);
    EXPECT_EQ(first.Constraints().at(0).failDesc, "Wolf will eat the goat.");
    // The classic cops and prisoners (three of each, two seats) needs both bank checks for 11.
    const auto classic = std::find_if(content.levels.begin(), content.levels.end(), [](auto& e) {
        const auto& cast = e.second->CharactersConfig();
        return cast.size() == 6 && e.second->SlotNum() == 2 && e.second->DepartureCheck() &&
               std::all_of(cast.begin(), cast.end(), [](const CharacterConfig& c) {
                   return c.canRow && !c.onDestination &&
                          (c.objectType == ObjectType::Strong || c.objectType == ObjectType::Weak);
               });
    });
    // Stops the test here when nothing matched, as the lines below would otherwise dereference the
    // end iterator.
    ASSERT_NE(classic, content.levels.end());
    EXPECT_EQ(classic->second->OptimalMoveNum(), 11);
    EXPECT_TRUE(classic->second->ArrivalCheck());
    for (const auto& [id, level] : content.levels) {
        EXPECT_FALSE(level->DemoStepIds().empty()) << "level " << id;
        EXPECT_FALSE(level->ObjectiveText().empty()) << "level " << id;
        EXPECT_FALSE(level->HintObject().hintText.empty()) << "level " << id;
        for (const CharacterConfig& character : level->CharactersConfig()) {
            // Fatal because the next line goes through the pointer; the level id in the message
            // tells which file to look at.
            ASSERT_NE(character.characterSO, nullptr) << "level " << id;
            EXPECT_FALSE(character.characterSO->Art().empty()) << "level " << id;
        }
    }
}

TEST(ContentLoader, FixtureValuesAndDefaults) {
    const GameContent content = LoadContent(kFixture);
    // The list keeps its authored order, with level 2 before level 1; it is not sorted by id.
    EXPECT_EQ(content.levelList, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(content.settings->RunningMode(), RunningMode::Development);
    EXPECT_EQ(content.settings->TimeStartShowInters(), 30) << "unauthored settings keep defaults";
    const LevelMaster1SO& level = *content.levels.at(1);
    EXPECT_EQ(level.Constraints()[1].failDesc, "These characters cannot be together!");
    EXPECT_EQ(level.CharactersConfig()[1].slotInBoat, 1);
    // Compares the references themselves, so the level must point at the very entry in characters
    // and not at an equal copy.
    EXPECT_EQ(level.CharactersConfig()[2].characterSO, content.characters.at("goat"));
    EXPECT_EQ(level.DemoStepIds()[4].boardingPassengersIndex, (std::vector<int32_t>{0, 3}));
    EXPECT_TRUE(level.DepartureCheck());
}

// Each row makes one change to a good copy, so the error can come only from that change. Two rows
// show that the field named need not be the one changed: a banner id alone is refused because
// mediationSdkKey is missing, and removing one reward is reported against the whole rewards list.
TEST(ContentLoader, BadContentNamesFileAndField) {
    const BadContent cases[] = {
        {"settings.json", nullptr, nullptr, "settings.json: cannot open the file"},
        {"levels", nullptr, nullptr, "levels: missing folder"},
        {"levels/level_01.json", nullptr, "{\n  \"levelId\": 1,\n  \"slotNum\": ,\n}",
         "levels/level_01.json: line 3, column 14: bad JSON: "},
        {"levels/level_01.json", nullptr, "[1, 2]",
         "levels/level_01.json: the file must hold a JSON object"},
        {"levels/level_01.json", "/constraints/1/objectTypes/0", "\"Wolff\"",
         "levels/level_01.json: constraints[1].objectTypes[0]: unknown kind \"Wolff\""},
        {"levels/level_01.json", "/constraints/0/type", "\"Contains\"",
         "levels/level_01.json: constraints[0].type: unknown rule kind \"Contains\""},
        {"levels/level_01.json", "/constraints/0/objectTypes", "\"Goat\"",
         "levels/level_01.json: constraints[0].objectTypes: expected a list, got \"Goat\""},
        {"levels/level_01.json", "/slotNum", "\"two\"",
         "levels/level_01.json: slotNum: expected an integer, got \"two\""},
        {"levels/level_01.json", "/slotNum", "2.5",
         "levels/level_01.json: slotNum: expected an integer, got 2.5"},
        {"levels/level_01.json", "/slotNum", "0",
         "levels/level_01.json: slotNum: the boat needs at least 1 seat, got 0"},
        {"levels/level_01.json", "/slotNum", nullptr, "levels/level_01.json: slotNum: missing"},
        {"levels/level_01.json", "/charactersConfig/2/canRow", "\"yes\"",
         "levels/level_01.json: charactersConfig[2].canRow: expected true or false, got \"yes\""},
        {"levels/level_01.json", "/charactersConfig/1/canrow", "true",
         "levels/level_01.json: charactersConfig[1].canrow: unknown field"},
        {"levels/level_01.json", "/charactersConfig/0/characterSO", "\"farmr\"",
         "levels/level_01.json: charactersConfig[0].characterSO: unknown character \"farmr\""},
        {"levels/level_01.json", "/charactersConfig/3/slotInBoat", "3",
         "levels/level_01.json: charactersConfig[3].slotInBoat: takes 3 seats but the boat has 2"},
        {"levels/level_01.json", "/charactersConfig", "[]",
         "levels/level_01.json: charactersConfig: the level has no characters"},
        {"levels/level_01.json", "/nextLevelId", "9",
         "levels/level_01.json: nextLevelId: no level has id 9"},
        {"levels/level_02.json", "/levelId", "1",
         "levels/level_02.json: levelId: 1 is already the id of "},
        {"levels/level_02.json", "/levelId", "0",
         "levels/level_02.json: levelId: must be at least 1, got 0"},
        {"level_list.json", "/listLevelData/1", "3",
         "level_list.json: listLevelData[1]: no level has id 3"},
        {"level_list.json", "/listLevelData", "[1, 1]",
         "level_list.json: listLevelData[1]: level 1 is listed twice"},
        {"level_list.json", "/listLevelData", "[]",
         "level_list.json: listLevelData: the level list is empty"},
        {"settings.json", "/boatSpeed", "0",
         "settings.json: boatSpeed: must be greater than 0, got 0"},
        {"settings.json", "/boatSpeed", "-1.5",
         "settings.json: boatSpeed: must be greater than 0, got -1.5"},
        {"settings.json", "/boatSpeed", nullptr,
         "settings.json: boatSpeed: must be greater than 0, got 0"},
        {"settings.json", "/runningMode", "\"Prod\"",
         "settings.json: runningMode: unknown running mode \"Prod\""},
        {"settings.json", "/hintCost", "-1", "settings.json: hintCost: must be at least 0, got -1"},
        {"settings.json", "/dataVersion", "1",
         "settings.json: dataVersion: expected a text, got 1"},
        // The deployment's advert settings: their form is checked, their values never shown.
        {"settings.json", "/mediationSdkKey", "\"secret-key\"",
         "settings.json: mediationSdkKey: must be 86 letters, digits, hyphens or underscores "
         "(got 10 characters, not shown)"},
        {"settings.json", "/rewardedAdUnitId", "\"00000000000000AB\"",
         "settings.json: rewardedAdUnitId: must be 16 lower-case hexadecimal digits (got 16 "
         "characters, not shown)"},
        {"settings.json", "/bannerAdUnitId", "\"00000000000000ab\"",
         "settings.json: mediationSdkKey: missing"},
        {"daily_reward.json", "/rewards/6", nullptr,
         "daily_reward.json: rewards: needs at least 7 days, has 6"},
        {"daily_reward.json", "/rewards/2/type", "\"Coin\"",
         "daily_reward.json: rewards[2].type: unknown reward type \"Coin\""},
    };
    for (const BadContent& bad : cases) {
        TempDir temp;
        const fs::path dir = temp.Path() / "content";
        fs::copy(kFixture, dir, fs::copy_options::recursive);
        Apply(dir, bad);
        // The messages begin with a relative path, so this join turns them into the full path the
        // loader reports.
        const std::string expected = (dir / bad.message).string();
        try {
            LoadContent(dir);
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "loaded despite: " << bad.message;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            // A few messages end in text from elsewhere (parser wording, another file's path).
            EXPECT_EQ(message.substr(0, expected.size()), expected);
            // A trailing space in the expected message marks it as a beginning only, as in "bad
            // JSON: " and "is already the id of ". The other rows must match to the end, so a new
            // row should end in a space only when the rest of its text cannot be fixed in advance.
            if (expected.back() != ' ') {
                EXPECT_EQ(message, expected);
            }
        }
    }
}

}  // namespace
}  // namespace Orlek::Tessaly
