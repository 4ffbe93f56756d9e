// The first scene's component: starts the services, loads the records, and loads the game scene
// behind a loading bar that takes at least MIN_LOADING_TIME to fill.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace Orlek::Engine {
class Slider;
class Text;
}  // namespace Orlek::Engine

namespace Orlek::Tessaly {

class GameSettingSO;
class LevelDataMainSO;
class UserDataSO;

/// Start-up and loading; gone once the game scene takes over.
class StartScene : public Engine::Component {
public:
    /// The start scene shows for at least this many seconds.
    static constexpr float MIN_LOADING_TIME = 3.0f;
    /// Load progress stops here while activation is held back.
    static constexpr float LOADED_PROGRESS = 0.9f;

    Engine::Ref<Engine::Slider> loadingBar;
    std::shared_ptr<LevelDataMainSO> levelDataMain;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<const GameSettingSO> gameSetting;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::GameObject> gameTitle;
    /// A question on this screen (is the player quitting?): while it shows, the game scene
    /// waits for the answer instead of taking the question away unanswered. May be absent.
    Engine::Ref<Engine::GameObject> pendingQuestion;

    /// Process switch (benchmarks and tests): the game scene takes over as soon as it is loaded.
    static void SetSkipMinLoading(bool skip);
    static bool SkipMinLoading();

    /// Pictures the first level shown does not draw: the other levels' casts and hint
    /// pictures. They are rasterised once this scene gives way, not while it shows.
    static std::vector<std::string> PicturesForLater(const LevelDataMainSO& levels);

    /// Seconds since loading began.
    float LoadingTimer() const { return loadingTimer; }
    /// The title's endless swing.
    const Engine::Tween& GameTitleTweener() const { return gameTitleTweener; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitThirdPartySdks();
    Engine::Routine LoadGameScene();

    float loadingTimer = 0.0f;
    float titleSwing = 0.0f;  ///< the swing's angle before it is stepped
    Engine::Tween gameTitleTweener;
};

}  // namespace Orlek::Tessaly
