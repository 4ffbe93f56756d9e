// Legacy start-up: services when created; the player record, version and title swing when
// started; then the level records one per frame while the level scene loads in the background.
#include "legacy/StartSceneOld.h"

#include <algorithm>
#include <string>

#include "core/TextFormat.h"
#include "data/GameSettingSO.h"
#include "data/RunningModeChecks.h"
#include "data/Strings.h"
#include "data/store/LevelDataSO.h"
#include "data/store/UserDataSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "legacy/LegacySceneName.h"
#include "services/ads/AdManagerFactory.h"
#include "services/analytics/GameAnalytics.h"

namespace Orlek::Tessaly {

namespace {
// Brings up analytics and adverts, reads the player record, then runs two routines side by side:
// one loads the level records, the other the level scene. They share the record counter: the scene
// routine reads it for the bar and holds activation until it reaches the total. The player record
// must be read first, because it names the scene to open.
constexpr float kTitleSwingDegrees = 1.0f;
constexpr float kTitleSwingLeg = 0.5f;
}  // namespace

// The slowest share decides. With progress 0.45, 1.5 s passed and 3 of 4 records, the shares are
// 0.5, 0.75 and 0.75, so the bar shows 0.5. The time share may pass 1, but the limited load share
// keeps the result at 1 or below. An empty level list counts as complete.
float StartSceneOld::BarValue(float loadProgress, float timer, int loaded, int total) {
    const float load = std::clamp(loadProgress / LOADED_PROGRESS, 0.0f, 1.0f);
    const float timed = timer / MIN_LOADING_TIME;
    const float records = total > 0 ? static_cast<float>(loaded) / static_cast<float>(total) : 1.0f;
    return std::min({load, timed, records});
}

void StartSceneOld::Awake() {
    if (!gameSetting || !userData) {
        Engine::Log::Error("StartSceneOld: the settings or the player record is not wired");
    }
    // Stands after the wiring check, so that the report above is made before logging is switched.
    Engine::Log::SetEnabled(false);
    const bool production = gameSetting && Utils::IsProductionMode(*gameSetting);
    Analytics::GameAnalytics::InitializeAnalytics(production);
    Ads::AdManagerFactory::GetAdManager()->Init(production);
}

void StartSceneOld::Start() {
    if (!gameSetting || !userData) {
        return;  // reported when created
    }
    userData->LoadData(*gameSetting);
    loadingTimer = 0.0f;
    dataLoadingIndex = 0;
    if (versionText) {
        versionText->SetText(
            Core::FormatText(Strings::VERSION_TEXT_FORMAT, {Engine::Application::version()}));
    }
    if (gameTitle) {
        Engine::Transform* title = gameTitle->transform();
        // Starts at one end of the swing, so each half-second leg covers the full two degrees and
        // a swing there and back takes one second.
        title->SetLocalRotation(-kTitleSwingDegrees);
        gameTitleTweener = Engine::Tweens::LocalRotate(title, kTitleSwingDegrees, kTitleSwingLeg)
                               .SetEase(Engine::Ease::Linear)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    StartRoutine(LoadLevelRecords());
    StartRoutine(LoadLevelScene());
}

Engine::Routine StartSceneOld::LoadLevelRecords() {
    for (const auto& level : levelDatas) {
        // Counts empty entries too; otherwise the total would never be reached and the level scene
        // would never be activated.
        ++dataLoadingIndex;
        if (level) {
            level->LoadData(*gameSetting);
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine StartSceneOld::LoadLevelScene() {
    Engine::SceneManager& scenes = Engine::Runtime::Current().scenes();
    std::string sceneName = Utils::GetSceneNameByLevelId(userData->GetCurrentLevelId());
    if (!scenes.HasScene(sceneName) && !levelDatas.empty() && levelDatas.front()) {
        // A current level the earlier variant has no scene for (one of the current variant's
        // later levels) would leave the player on this screen for ever: start at the first.
        Engine::Log::Error("StartSceneOld: no scene " + sceneName + "; opening the first level");
        sceneName = Utils::GetSceneNameByLevelId(levelDatas.front()->LevelId());
    }
    std::shared_ptr<Engine::AsyncOperation> load = scenes.LoadSceneAsync(sceneName);
    if (!load) {
        co_return;  // logged by the scene manager; the start scene stays
    }
    // Holds the loaded scene back until the loop below finds that every condition is met.
    load->allowSceneActivation = false;
    const int total = static_cast<int>(levelDatas.size());
    while (!load->isDone()) {
        loadingTimer += Engine::Time::deltaTime();
        if (loadingBar) {
            loadingBar->SetValue(BarValue(load->progress(), loadingTimer, dataLoadingIndex, total));
        }
        const Engine::GameObject* question = pendingQuestion.Get();
        // Worked out anew each frame, so a question that opens late still holds the scene back,
        // and closing it lets the scene go on.
        load->allowSceneActivation = loadingTimer >= MIN_LOADING_TIME &&
                                     dataLoadingIndex >= total &&
                                     (question == nullptr || !question->activeInHierarchy());
        co_await Engine::NextFrame{};
    }
}

void StartSceneOld::OnDestroy() {
    // The swing loops without end and would not finish by itself, so it is stopped together with
    // this component.
    if (gameTitleTweener.IsActive()) {
        gameTitleTweener.Kill(false);
    }
    gameTitleTweener = Engine::Tween{};
}

}  // namespace Orlek::Tessaly
