// Fuzzes the stored-record parser through the load path: whatever text a damaged store holds
// under a record's key, loading must leave a record the game could have written itself, keep
// a bad entry as a copy, and save it back as a valid record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/GameSettingSO.h"
#include "data/LevelMaster1SO.h"
#include "data/store/LevelData1SO.h"
#include "data/store/UserDataSO.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/PreferenceStore.h"

using namespace Orlek;
using namespace Orlek::Tessaly;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto settings = std::make_shared<const GameSettingSO>(
        GameSettingFields{.runningMode = RunningMode::Production, .dataVersion = "f"});
    static const auto master =
        std::make_shared<const LevelMaster1SO>(LevelMaster1Fields{.levelId = 3});
    const std::string text(reinterpret_cast<const char*>(data), size);
    // One store for the run (opening one per input would dominate); each input starts clean.
    static const auto store = Engine::PreferenceStore::OpenInMemory();
    for (const char* key :
         {"userData_f", "userData_f.corrupt", "LevelData_3", "LevelData_3.corrupt"}) {
        store->Delete(key);
    }

    store->WriteText("userData_f", text);
    store->WriteText("LevelData_3", text);
    store->Flush();

    UserDataSO user(settings, *store);
    user.LoadData(*settings);
    Require(user.GetKeyValue() >= 0);
    Require(user.GetLastRewardedDayNum() >= 0 && user.GetLastRewardedDayNum() <= 7);
    Require(user.GetCurrentLevelId() >= 1 && user.GetMaxLevelId() >= 0);
    const bool userKept = !store->HasKey("userData_f");
    Require(!userKept || store->ReadText("userData_f.corrupt") == text);

    LevelData1SO level(master, *store);
    level.LoadData(*settings);
    const auto status = static_cast<int>(level.GetLevelStatus());
    Require(status >= 0 && status <= 2);
    Require(!store->HasKey("LevelData_3") || store->ReadText("LevelData_3") == text);

    // What is saved now must load back unchanged, with no copy made.
    user.SaveData();
    level.SaveData();
    const auto savedUser = store->ReadText("userData_f");
    const auto savedLevel = store->ReadText("LevelData_3");
    Require(savedUser.has_value() && savedLevel.has_value());
    UserDataSO again(settings, *store);
    again.LoadData(*settings);
    Require(store->ReadText("userData_f") == savedUser);
    Require(again.GetKeyValue() == user.GetKeyValue());
    return 0;
}
