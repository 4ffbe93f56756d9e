// Shared pieces of the game-flow tests: records in an in-memory store, and recording stand-ins
// for the advert, analytics and audio services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event/EventManager.h"
#include "data/Defines.h"
#include "data/GameSettingSO.h"
#include "data/GameStatic.h"
#include "data/LevelMaster1SO.h"
#include "data/store/LevelData1SO.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/UserDataSO.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "play/SuggestRewardedData.h"
#include "services/ads/AdManagerFactory.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/support/FakeAdManager.h"

namespace Orlek::Tessaly::FlowTest {

/// Frame length of the tests: a power of two, so timers add up exactly.
inline constexpr float kDt = 0.125f;

/// A level with `id`, shown as `id`, leading to `next` (0: none), with one rowing farmer.
inline LevelMaster1Fields Level(int id, int next) {
    LevelMaster1Fields f;
    f.levelId = id;
    f.levelOrder = id;
    f.nextLevelId = next;
    f.optimalMoveNum = 1;
    f.slotNum = 1;
    CharacterConfig farmer;
    farmer.objectType = ObjectType::Farmer;
    farmer.canRow = true;
    f.charactersConfig = {farmer};
    return f;
}

/// Settings of the flow tests: Production mode, prices 4 / 3 / 5, 3 keys to start.
inline GameSettingFields Settings() {
    GameSettingFields s;
    s.runningMode = RunningMode::Production;
    s.dataVersion = "flow";
    s.boatSpeed = 2.0f;
    s.hintCost = 4;
    s.demoCost = 3;
    s.skipCost = 5;
    s.winTime = 1.0f;
    s.initialKeyNum = 3;
    s.gameSceneName = "Game";
    s.tutorialLevel = 1;
    s.bannerAdsLevel = 2;
    s.timeStartShowInters = 30;
    s.timeStepShowInters = 30;
    s.rewardedKeyNum = 1;
    return s;
}

/// The process-wide records of one run, over a store that may be shared with a later run.
struct Records {
    std::shared_ptr<GameSettingSO> settings;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<LevelDataMainSO> levels;

    Records(Engine::PreferenceStore& store, GameSettingFields fields,
            const std::vector<LevelMaster1Fields>& masters) {
        settings = std::make_shared<GameSettingSO>(std::move(fields));
        userData = std::make_shared<UserDataSO>(settings, store);
        std::vector<std::shared_ptr<LevelData1SO>> list;
        for (const auto& m : masters) {
            list.push_back(
                std::make_shared<LevelData1SO>(std::make_shared<const LevelMaster1SO>(m), store));
        }
        levels = std::make_shared<LevelDataMainSO>(std::move(list));
    }

    /// What the start scene does: the player record, every level record, the current level.
    void Load() {
        userData->LoadData(*settings);
        levels->LoadData(*settings);
        levels->SetCurrentLevelData(userData->GetCurrentLevelId());
    }
};

/// An analytics service that answers its dependency check at once, recording every record.
class FakeAnalytics final : public Analytics::IAnalyticsBackend {
public:
    bool available = true;
    std::vector<bool> errorLevels;
    std::vector<std::string> events;      ///< "name" or "name param=value"
    std::vector<std::string> properties;  ///< "name=value"

    void SetLogLevel(bool errorsOnly) override { errorLevels.push_back(errorsOnly); }
    void CheckDependencies(std::function<void(bool)> done) override { done(available); }
    void Enable(const std::string&) override {}
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view parameter, int value) override {
        events.push_back(std::string(name) + " " + std::string(parameter) + "=" +
                         std::to_string(value));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.push_back(std::string(name) + "=" + std::string(value));
    }
};

/// Plays nothing, but remembers what was started and stopped.
class RecordingAudio final : public Engine::IAudioOutput {
public:
    struct Voice {
        std::string path;
        bool loop = false;
        bool playing = true;
    };
    std::vector<Voice> voices;

    int Play(const Engine::AudioClip& clip, float, bool loop) override {
        voices.push_back({clip.path(), loop, true});
        return static_cast<int>(voices.size()) - 1;
    }
    void Stop(int voice) override {
        if (voice >= 0 && voice < static_cast<int>(voices.size())) {
            voices[static_cast<size_t>(voice)].playing = false;
        }
    }
    bool IsPlaying(int voice) const override {
        return voice >= 0 && voice < static_cast<int>(voices.size()) &&
               voices[static_cast<size_t>(voice)].playing;
    }
    void SetVolume(int, float) override {}

    /// Paths of every sound started, in order.
    std::vector<std::string> Started() const {
        std::vector<std::string> paths;
        for (const auto& v : voices) {
            paths.push_back(v.path);
        }
        return paths;
    }
};

/// Clears the process-wide state the flow touches, before and after each test.
class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    static void ResetProcessState() {
        Core::Event::EventManager::ResetForTests();
        Ads::AdManagerFactory::Install(nullptr);
        Analytics::GameAnalytics::InstallBackend(nullptr);
        Defines::AnalyticsAppIsReady.store(false);
        Engine::AudioOutput::Set(nullptr);
        Engine::Log::SetEnabled(true);
        GameStatic::ResetForTests();
        SuggestRewardedData::OnReset();
        SuggestRewardedData::OnHide();
        SuggestRewardedData::OnStartLevel();
    }

    /// Installs a fake advert service and returns it.
    static FakeAdManager& InstallAds() {
        auto ads = std::make_unique<FakeAdManager>();
        FakeAdManager& ref = *ads;
        Ads::AdManagerFactory::Install(std::move(ads));
        return ref;
    }
};

}  // namespace Orlek::Tessaly::FlowTest
