// Scenes registered by name with builders; loading switches scenes at the end of a frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Orlek::Engine {

/// Fills a freshly created scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

/// Registry of scene builders and owner of the loaded scene.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    /// Registers (or replaces) the builder of scene `name`.
    void Register(std::string name, SceneBuilder builder);
    /// True when a builder is registered under `name`.
    bool HasScene(std::string_view name) const;

    /// Switches to scene `name` at the end of the frame; false (and logged) if it is unknown.
    bool LoadScene(std::string_view name);
    /// Loads `name` over a few frames; null (and logged) if unknown.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Frames a background load takes to reach 0.9 (default 3, at least 1).
    void SetAsyncLoadFrames(int frames);

    /// The loaded scene (an empty unnamed one before the first load).
    Scene& activeScene() { return *active_; }
    /// The scene whose builder is running, or nullptr.
    Scene* sceneBeingBuilt() const { return building_; }
    /// The loaded scenes (one: loads replace the previous scene).
    std::vector<Scene*> loadedScenes() const;

    /// End-of-frame step: advances background loads and performs a due switch.
    void ProcessSwitch();
    /// Disables and destroys every object of the loaded scene (engine teardown).
    void UnloadAll();

private:
    void SwitchTo(const std::string& name);

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Scene>> retired_;  // scenes that could not be emptied
    Scene* building_ = nullptr;
    std::string pendingLoad_;
    bool hasPendingLoad_ = false;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int asyncLoadFrames_ = 3;
};

}  // namespace Orlek::Engine
