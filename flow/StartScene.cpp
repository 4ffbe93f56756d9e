// Start-up order: services when created; records, version, swing and the background load when
// started. The bar is the smaller of load progress and elapsed time, so it is full only when the
// scene is loaded and the minimum time has passed; the switch happens in that same frame, or
// once the player answers the quit question if it is open then.
#include "flow/StartScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/TextFormat.h"
#include "data/GameSettingSO.h"
#include "data/RunningModeChecks.h"
#include "data/Strings.h"
#include "data/store/LevelDataMainSO.h"
#include "data/store/UserDataSO.h"
#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/RasterPreparation.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/ads/AdManagerFactory.h"
#include "services/analytics/GameAnalytics.h"

namespace Orlek::Tessaly {

namespace {
bool& SkipFlag() {
    static bool skip = false;
    return skip;
}

constexpr float kTitleSwingDegrees = 1.0f;
constexpr float kTitleSwingLeg = 0.5f;
constexpr float kTitleSwingStep = 0.25f;
}  // namespace

void StartScene::SetSkipMinLoading(bool skip) {
    SkipFlag() = skip;
}

bool StartScene::SkipMinLoading() {
    return SkipFlag();
}

void StartScene::Awake() {
    if (!gameSetting || !userData || !levelDataMain) {
        Engine::Log::Error("StartScene: the settings, player record or level list is not wired");
    }
    Engine::Log::SetEnabled(false);
    InitThirdPartySdks();
}

void StartScene::InitThirdPartySdks() {
    const bool production = gameSetting && Utils::IsProductionMode(*gameSetting);
    Analytics::GameAnalytics::InitializeAnalytics(production);
    Ads::AdManagerFactory::GetAdManager()->Init(production);
}

void StartScene::Start() {
    if (!gameSetting || !userData || !levelDataMain) {
        return;  // reported when created
    }
    userData->LoadData(*gameSetting);
    loadingTimer = 0.0f;
    if (versionText) {
        versionText->SetText(
            Core::FormatText(Strings::VERSION_TEXT_FORMAT, {Engine::Application::version()}));
    }
    if (gameTitle) {
        Engine::Transform* title = gameTitle->transform();
        title->SetLocalRotation(-kTitleSwingDegrees);
        titleSwing = -kTitleSwingDegrees;
        // The title turns in steps of a quarter of a degree (under 2 px at its ends), so the
        // picture changes 16 times a second and the frames in between draw nothing.
        gameTitleTweener = Engine::Tweens::To<float>(
                               gameTitle.Get(), [this] { return titleSwing; },
                               [this, title](float degrees) {
                                   titleSwing = degrees;
                                   title->SetLocalRotation(std::round(degrees / kTitleSwingStep) *
                                                           kTitleSwingStep);
                               },
                               kTitleSwingDegrees, kTitleSwingLeg)
                               .SetEase(Engine::Ease::Linear)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    levelDataMain->LoadData(*gameSetting);
    // A stored level that is gone or still locked falls back to the last open one.
    levelDataMain->SelectStoredLevel(userData->GetCurrentLevelId(), *gameSetting);
    // The game's pictures are rasterised while this scene shows, not when first drawn; what
    // the first level does not draw waits until this scene is gone.
    Engine::RasterPreparation::PrepareFolder("art", PicturesForLater(*levelDataMain));
    StartRoutine(LoadGameScene());
}

Engine::Routine StartScene::LoadGameScene() {
    const std::string sceneName = gameSetting->GameSceneName();
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::Runtime::Current().scenes().LoadSceneAsync(sceneName);
    if (!load) {
        // Logged by the scene manager; the start scene stays, with the bar empty.
        co_return;
    }
    load->allowSceneActivation = false;
    const float minTime = SkipMinLoading() ? 0.0f : MIN_LOADING_TIME;
    while (!load->isDone()) {
        loadingTimer += Engine::Time::deltaTime();
        const float loaded = std::clamp(load->progress() / LOADED_PROGRESS, 0.0f, 1.0f);
        const float timed = minTime > 0.0f ? loadingTimer / minTime : 1.0f;
        if (loadingBar) {
            loadingBar->SetValue(std::min(loaded, timed));
        }
        // Decided anew each frame, after the keys: a question opened in the last frame
        // before the switch still holds it.
        const Engine::GameObject* question = pendingQuestion.Get();
        load->allowSceneActivation =
            loadingTimer >= minTime && (question == nullptr || !question->activeInHierarchy());
        co_await Engine::NextFrame{};
    }
}

std::vector<std::string> StartScene::PicturesForLater(const LevelDataMainSO& levels) {
    const auto pictures = [](const LevelData1SO& level) {
        std::vector<std::string> names{level.GetHintObject().hintSprite};
        for (const CharacterConfig& cast : level.LevelMaster().CharactersConfig()) {
            if (cast.characterSO) {
                names.push_back(cast.characterSO->Art());
                names.push_back(cast.characterSO->WinArt());
            }
        }
        return names;
    };
    std::vector<std::string> later;
    for (const auto& level : levels.ListLevelData()) {
        if (level) {
            const std::vector<std::string> names = pictures(*level);
            later.insert(later.end(), names.begin(), names.end());
        }
    }
    if (!levels.ListLevelData().empty()) {
        for (const std::string& first : pictures(levels.CurrLevelMaster())) {
            std::erase(later, first);
        }
    }
    std::erase(later, std::string());
    std::sort(later.begin(), later.end());
    later.erase(std::unique(later.begin(), later.end()), later.end());
    return later;
}

void StartScene::OnDestroy() {
    Engine::RasterPreparation::PrepareHeldBack();
    if (gameTitleTweener.IsActive()) {
        gameTitleTweener.Kill(false);
    }
    gameTitleTweener = Engine::Tween{};
}

}  // namespace Orlek::Tessaly
