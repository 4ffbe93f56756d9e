// The legacy start scene's component: loads every level record, one per frame, and opens the
// player's current level scene behind the loading bar after at least MIN_LOADING_TIME.
#pragma once

#include <memory>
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
class LevelDataSO;
class UserDataSO;

/// Start-up and loading; gone once the level scene takes over.
class StartSceneOld : public Engine::Component {
public:
    static constexpr float MIN_LOADING_TIME = 2.0f;
    /// Load progress stops here while activation is held back.
    static constexpr float LOADED_PROGRESS = 0.9f;

    Engine::Ref<Engine::Slider> loadingBar;
    std::vector<std::shared_ptr<LevelDataSO>> levelDatas;
    std::shared_ptr<UserDataSO> userData;
    std::shared_ptr<const GameSettingSO> gameSetting;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::GameObject> gameTitle;
    /// While this question shows (is the player quitting?), the level scene waits for the
    /// answer. May be absent.
    Engine::Ref<Engine::GameObject> pendingQuestion;

    float LoadingTimer() const { return loadingTimer; }
    /// Level records loaded so far.
    int DataLoadingIndex() const { return dataLoadingIndex; }
    /// What the bar shows for these shares: the smallest of the load (÷ 0.9, limited to 0..1),
    /// the time (÷ MIN_LOADING_TIME) and the records loaded.
    static float BarValue(float loadProgress, float loadingTimer, int loaded, int total);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine LoadLevelRecords();
    Engine::Routine LoadLevelScene();

    float loadingTimer = 0.0f;
    int dataLoadingIndex = 0;
    Engine::Tween gameTitleTweener;
};

}  // namespace Orlek::Tessaly
