// Progress of a background scene load, with activation that the caller may hold back.
#pragma once

#include <functional>
#include <string>

namespace Orlek::Engine {

/// A scene loading in the background: progress 0..0.9 while loading, 1 once switched.
class AsyncOperation {
public:
    /// Loading progress: rises to 0.9 while loading, 1 when the scene has taken over.
    float progress() const { return progress_; }
    /// True once the new scene has taken over.
    bool isDone() const { return isDone_; }
    /// While false, the load stops at 0.9 and the old scene stays.
    bool allowSceneActivation = true;
    /// Called once when the new scene has taken over.
    void OnCompleted(std::function<void()> callback) { completed_ = std::move(callback); }
    /// The scene being loaded.
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool isDone_ = false;
    int framesLoaded_ = 0;
    std::function<void()> completed_;
};

}  // namespace Orlek::Engine
