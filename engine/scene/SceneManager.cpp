// Scene switching at the end of the frame; background loads simulated over a few frames.
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/detail/Lifecycle.h"

namespace Orlek::Engine {

// Holds the loaded scene and replaces it on request. LoadScene and LoadSceneAsync only record what
// is wanted; ProcessSwitch acts on it, and SwitchTo empties the old scene, puts a new one in
// active_ and runs its builder. active_ starts as an empty scene, so activeScene has something to
// return before the first load.
SceneManager::SceneManager() : active_(std::make_unique<Scene>("")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.contains(name);
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "' is registered");
        return false;
    }
    pendingLoad_ = std::string(name);
    hasPendingLoad_ = true;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + std::string(name) + "' is registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = std::string(name);
    // One background load waits at a time: a second call takes the place of the first, whose
    // operation then stops advancing.
    pendingAsync_ = operation;
    return operation;
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    // ProcessSwitch divides by this number, so zero must not get through.
    asyncLoadFrames_ = std::max(frames, 1);
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    return {active_.get()};
}

void SceneManager::ProcessSwitch() {
    if (hasPendingLoad_) {
        // A direct load wins over a background one still waiting.
        hasPendingLoad_ = false;
        pendingAsync_.reset();
        SwitchTo(pendingLoad_);
        return;
    }
    if (!pendingAsync_) {
        return;
    }
    AsyncOperation& operation = *pendingAsync_;
    // With 3 frames, progress reads 0.3, 0.6 and 0.9 on successive calls. The cap holds it at 0.9
    // while allowSceneActivation is false.
    operation.framesLoaded_ = std::min(operation.framesLoaded_ + 1, asyncLoadFrames_);
    operation.progress_ =
        0.9f * static_cast<float>(operation.framesLoaded_) / static_cast<float>(asyncLoadFrames_);
    if (operation.framesLoaded_ < asyncLoadFrames_ || !operation.allowSceneActivation) {
        return;
    }
    // Taken out of the member before switching, so that a LoadSceneAsync made by the builder or
    // the callback is kept as the next request.
    const std::shared_ptr<AsyncOperation> done = std::move(pendingAsync_);
    pendingAsync_.reset();
    SwitchTo(done->sceneName_);
    done->progress_ = 1.0f;
    done->isDone_ = true;
    // Called last, so that the callback sees the new scene in place and the operation done.
    if (done->completed_) {
        done->completed_();
    }
}

void SceneManager::SwitchTo(const std::string& name) {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        return;
    }
    const SceneBuilder builder = it->second;  // a builder may re-register scenes
    UnloadAll();
    if (active_->objectCount() > 0) {
        // A scene that still has objects is kept, because destroying it would delete them along
        // with it.
        retired_.push_back(std::move(active_));
    }
    active_ = std::make_unique<Scene>(name);
    Scene& scene = *active_;
    building_ = &scene;
    // Clears building_ on every way out, including a builder that throws; otherwise
    // sceneBeingBuilt would go on reporting this scene.
    struct BuildingScope {
        Scene*& building;
        ~BuildingScope() { building = nullptr; }
    } scope{building_};
    detail::RunInBatch([&] {
        if (builder) {
            builder(scene);
        }
    });
}

void SceneManager::UnloadAll() {
    // OnDisable/OnDestroy may create new root objects; they go in the following rounds.
    constexpr int kMaxRounds = 64;
    // Stops as soon as the scene is empty; the limit keeps objects that recreate each other from
    // looping forever.
    for (int round = 0; round < kMaxRounds && active_->objectCount() > 0; ++round) {
        std::vector<Object*> roots;
        for (GameObject* root : active_->rootGameObjects()) {
            roots.push_back(root);
        }
        detail::Lifecycle::DestroyNow(roots);
    }
    if (active_->objectCount() > 0) {
        Log::Error("scene '" + active_->name() +
                   "': objects keep creating objects while being destroyed; they are kept");
    }
}

}  // namespace Orlek::Engine
