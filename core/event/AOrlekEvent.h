// Base of every event class: an ordered handler list that is replaced, never edited in place.
//
//   class CrossRiverEvent final : public AOrlekEvent<> {};
//   // OnEnable: fetch once, keep the instance, subscribe.
//   crossRiver = EventManager::GetEventObject<CrossRiverEvent>();
//   crossRiver->AddListener(this, &ControllerMain::OnCrossRiverClicked);
//   // OnDisable: clears every handler of the event, other components' too.
//   crossRiver->RemoveAllListeners();
//
// A receiver is an engine Object (usually a component) or derives from EventReceiver. Handlers
// whose receiver has been destroyed are skipped and dropped, so a forgotten subscription never
// calls into a freed object.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/event/EventHandler.h"
#include "core/event/IOrlekEvent.h"

namespace Orlek::Core::Event {

/// An event whose handlers take `Args` (none up to three); one shared instance per event class.
template <typename... Args>
class AOrlekEvent : public IOrlekEvent {
    static_assert(sizeof...(Args) <= 3, "events carry at most three arguments");

public:
    /// Appends `method` bound to `receiver`; adding it twice registers it twice.
    template <typename R, typename C>
    void AddListener(R* receiver, void (C::*method)(Args...)) {
        if (receiver == nullptr || method == nullptr) {
            return;
        }
        List next = LiveHandlers();
        next.push_back(
            std::make_shared<const Detail::MemberHandler<R, C, Args...>>(receiver, method));
        Store(std::move(next));
    }

    /// Removes the most recently added registration of `method` on `receiver`, if any.
    template <typename R, typename C>
    void RemoveListener(R* receiver, void (C::*method)(Args...)) {
        if (receiver == nullptr || method == nullptr) {
            return;
        }
        const Detail::MemberHandler<R, C, Args...> wanted(receiver, method);
        List next = LiveHandlers();
        const auto found = std::find_if(next.rbegin(), next.rend(), [&](const auto& handler) {
            return handler->SameAs(wanted);
        });
        if (found == next.rend()) {
            return;
        }
        next.erase(std::next(found).base());
        Store(std::move(next));
    }

    /// Drops every handler, other components' included.
    void RemoveAllListeners() { callback.reset(); }

    /// Number of registrations of live receivers, duplicates counted.
    int32_t ListenerCount() const {
        if (!callback) {
            return 0;
        }
        return static_cast<int32_t>(
            std::count_if(callback->begin(), callback->end(),
                          [](const auto& handler) { return handler->IsAlive(); }));
    }

    /// Calls the handlers registered when the call starts, in order; a throwing handler ends it.
    void Invoke(const Args&... args) {
        const std::shared_ptr<const List> snapshot = callback;
        if (!snapshot) {
            return;
        }
        bool sawGone = false;
        for (const auto& handler : *snapshot) {
            if (!handler->Call(args...)) {
                sawGone = true;
            }
        }
        if (sawGone) {
            Store(LiveHandlers());
        }
    }

protected:
    AOrlekEvent() = default;

private:
    using List = std::vector<std::shared_ptr<const Detail::EventHandler<Args...>>>;

    // A copy of the current list without handlers whose receiver is gone.
    List LiveHandlers() const {
        List live;
        if (callback) {
            live.reserve(callback->size() + 1);
            std::copy_if(callback->begin(), callback->end(), std::back_inserter(live),
                         [](const auto& handler) { return handler->IsAlive(); });
        }
        return live;
    }

    void Store(List next) {
        if (next.empty()) {
            callback.reset();
        } else {
            callback = std::make_shared<const List>(std::move(next));
        }
    }

    std::shared_ptr<const List> callback;
};

}  // namespace Orlek::Core::Event
