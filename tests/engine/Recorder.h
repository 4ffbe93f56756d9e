// Test component that writes every lifecycle callback it receives into a shared log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Orlek::Engine::Testing {

using CallLog = std::vector<std::string>;

/// Records "<tag>.<Callback>" for each callback; optional hooks run inside them.
class Recorder : public Component {
public:
    Recorder(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy,
        onFixedUpdate;

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void FixedUpdate() override { Record("FixedUpdate", onFixedUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

    const std::string& tag() const { return tag_; }

private:
    void Record(const char* what, const std::function<void()>& hook) {
        log_.push_back(tag_ + "." + what);
        if (hook) {
            hook();
        }
    }

    CallLog& log_;
    std::string tag_;
};

/// Keeps only the entries of `log` that end with one of `callbacks`.
inline CallLog Only(const CallLog& log, std::initializer_list<std::string> callbacks) {
    CallLog kept;
    for (const std::string& entry : log) {
        for (const std::string& callback : callbacks) {
            if (entry.size() > callback.size() &&
                entry.compare(entry.size() - callback.size(), callback.size(), callback) == 0 &&
                entry[entry.size() - callback.size() - 1] == '.') {
                kept.push_back(entry);
            }
        }
    }
    return kept;
}

}  // namespace Orlek::Engine::Testing
