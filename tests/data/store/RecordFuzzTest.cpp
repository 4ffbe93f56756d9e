// Seeded mutations of valid stored record texts: every outcome must be a load or the record
// reader's own error, never another exception or a crash. Deterministic: fixed seeds.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/store/LevelPersistent.h"
#include "data/store/UserPersistentData.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/data/FuzzMutation.h"

namespace Orlek::Tessaly {
namespace {

using Testing::Mutate;

// Feeds 4000 mutated texts, made in turn from two seed records, to a user record and a level
// record built afresh each round. Both record types get the same text, so each also meets input
// shaped for the other. A JsonRecordError counts as a proper refusal, while any other exception
// leaves the loop and fails the test.
TEST(ParserFuzz, StoredRecordTextsLoadOrAreRefused) {
    auto store = Engine::PreferenceStore::OpenInMemory();
    std::mt19937 random(20261223);
    const std::string seeds[] = {
        R"({"levelId":1,"keys":5,"sfxOn":true,"musicOn":true,"lastRewardedDay":0,)"
        R"("drLastClaimTime":0,"finishedTutorial":false,"showBannerAds":false,"maxLevelId":0})",
        R"({"id":3,"moveNum":9,"status":2,"boughtHint":false,"boughtDemo":true})",
    };
    for (int i = 0; i < 4000; ++i) {
        const std::string text = Mutate(seeds[i % 2], random);
        UserPersistentData user(*store, "u", false);
        LevelPersistent level(*store, 3);
        for (Engine::JsonRecord* record :
             {static_cast<Engine::JsonRecord*>(&user), static_cast<Engine::JsonRecord*>(&level)}) {
            try {
                Engine::OverwriteFromJsonText(text, *record);
            } catch (const Engine::JsonRecordError&) {
            }
        }
        // Checked after a refusal as well as after a load, so a refused text must not leave a
        // status outside 0 to 2 either.
        ASSERT_GE(static_cast<int>(level.status), 0) << text;
        ASSERT_LE(static_cast<int>(level.status), 2) << text;
    }
}

TEST(ParserFuzz, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    UserPersistentData user(*Engine::PreferenceStore::OpenInMemory(), "u", false);
    // The first text nests from the top level and the second inside a field's value, so the depth
    // limit has to hold on both ways into the reader.
    EXPECT_THROW(Engine::OverwriteFromJsonText(deep, user), Engine::JsonRecordError);
    EXPECT_THROW(Engine::OverwriteFromJsonText(R"({"keys":)" + deep + "}", user),
                 Engine::JsonRecordError);
}

}  // namespace
}  // namespace Orlek::Tessaly
