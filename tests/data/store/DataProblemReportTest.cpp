// Problems the stored records recover from reach the sink the game sets, naming the key; with
// no sink set they are dropped and play goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataLog.h"
#include "data/GameSettingSO.h"
#include "data/store/UserDataSO.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace Orlek::Tessaly {
namespace {

using Engine::PreferenceStore;

// Gives the data layer a sink that appends each line to one static list, since the sink is a plain
// function with no object to keep them in. SetUp empties the list and installs the sink, and
// TearDown removes it. The tests then spoil or lock a store, load or change the user data, and
// look at what was recorded.
std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}

// Copies the text, because a string_view does not keep its characters alive after the call.
void Record(std::string_view line) {
    Reports().emplace_back(line);
}

bool AnyReportHas(const std::string& text) {
    for (const std::string& line : Reports()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class DataProblemReport : public ::testing::Test {
protected:
    void SetUp() override {
        Reports().clear();
        SetDataProblemSink(&Record);
    }
    // The sink is shared by the process, so leaving it set would let later tests write into this
    // list.
    void TearDown() override { SetDataProblemSink(nullptr); }

    Testing::TempDir dir;
    // Version "7" makes the record's key userData_7. Production mode matters too, as reset mode
    // deletes the player record instead of recovering it.
    std::shared_ptr<const GameSettingSO> settings = std::make_shared<const GameSettingSO>(
        GameSettingFields{.runningMode = RunningMode::Production, .dataVersion = "7"});
};

TEST_F(DataProblemReport, CorruptRecordIsReportedWithItsKeys) {
    auto store = PreferenceStore::Open(dir.Path());
    store->WriteText("userData_7", "not json");
    store->Flush();
    UserDataSO user(settings, *store);
    user.LoadData(*settings);
    // One bad record gives one line that names both the key and the copy. The assertion also
    // guards the index below.
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].rfind("tessaly data: stored userData_7 ", 0), 0u) << Reports()[0];
    EXPECT_TRUE(AnyReportHas("kept as userData_7.corrupt")) << Reports()[0];
}

TEST_F(DataProblemReport, FailedSaveIsReportedAndAGoodLoadIsNot) {
    // With no waiting time, a save that meets a lock fails at once instead of stalling the test.
    auto impatient = PreferenceStore::Open(dir.Path(), std::chrono::milliseconds(0));
    UserDataSO user(settings, *impatient);
    user.LoadData(*settings);
    EXPECT_TRUE(Reports().empty()) << "a first run is not a problem";

    auto holder = PreferenceStore::Open(dir.Path());
    // The unflushed write keeps the database locked, so it has to come after the first load and
    // before the change that should fail.
    holder->WriteText("held", "by another process");
    user.UpdateKeyValue(2);
    holder->Flush();
    EXPECT_TRUE(AnyReportHas("tessaly data: cannot save userData_7: "));
}

TEST_F(DataProblemReport, WithoutASinkNothingIsReportedAndTheRecordStillRecovers) {
    // Undoes SetUp's sink, so the list must stay empty while the bad text is still set aside and
    // the player starts with the initial keys.
    SetDataProblemSink(nullptr);
    auto store = PreferenceStore::Open(dir.Path());
    store->WriteText("userData_7", "[1,2]");
    store->Flush();
    UserDataSO user(settings, *store);
    user.LoadData(*settings);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(user.GetKeyValue(), settings->InitialKeyNum());
    EXPECT_EQ(store->ReadText("userData_7.corrupt"), "[1,2]");
}

}  // namespace
}  // namespace Orlek::Tessaly
