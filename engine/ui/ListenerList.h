// Listener lists of widgets (button clicks, slider changes), optionally tied to a receiver.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Orlek::Engine {

/// Callbacks run in the order added; a callback tied to a destroyed receiver is skipped.
template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    /// Adds a callback; returns its id for RemoveListener.
    int AddListener(Callback callback) { return Add(Ref<Object>(), false, std::move(callback)); }
    /// Adds a callback that is dropped once `receiver` is destroyed.
    int AddListener(Object* receiver, Callback callback) {
        return Add(Ref<Object>(receiver), true, std::move(callback));
    }
    /// Removes one callback by id.
    void RemoveListener(int id) {
        auto next = std::make_shared<std::vector<Entry>>();
        for (const Entry& e : *entries_) {
            if (e.id != id) {
                next->push_back(e);
            }
        }
        entries_ = std::move(next);
    }
    /// Removes every callback.
    void RemoveAllListeners() { entries_ = std::make_shared<std::vector<Entry>>(); }
    /// Number of callbacks (dead receivers' included until the next Invoke).
    int listenerCount() const { return static_cast<int>(entries_->size()); }
    /// Runs the callbacks present when the call began; changes take effect next time.
    void Invoke(Args... args) {
        const auto snapshot = entries_;
        bool dead = false;
        for (const Entry& e : *snapshot) {
            if (e.tied && !e.receiver) {
                dead = true;
                continue;
            }
            e.callback(args...);
        }
        if (dead) {
            auto next = std::make_shared<std::vector<Entry>>();
            for (const Entry& e : *entries_) {
                if (!e.tied || e.receiver) {
                    next->push_back(e);
                }
            }
            entries_ = std::move(next);
        }
    }

private:
    struct Entry {
        int id;
        Ref<Object> receiver;
        bool tied;
        Callback callback;
    };
    int Add(Ref<Object> receiver, bool tied, Callback callback) {
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        next->push_back({++lastId_, std::move(receiver), tied, std::move(callback)});
        entries_ = std::move(next);
        return lastId_;
    }

    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    int lastId_ = 0;
};

/// A button's click listeners.
using ButtonClickedEvent = ListenerList<>;

}  // namespace Orlek::Engine
