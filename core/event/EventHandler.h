// One registered event handler: a receiver and one of its member functions, with a liveness check.
#pragma once

#include <memory>
#include <type_traits>

#include "core/event/EventReceiver.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Orlek::Core::Event::Detail {

/// A handler as stored in an event's list.
template <typename... Args>
class EventHandler {
public:
    virtual ~EventHandler() = default;
    /// Calls the handler; returns false (and calls nothing) when its receiver is gone.
    virtual bool Call(const Args&... args) const = 0;
    /// True while the receiver exists.
    virtual bool IsAlive() const = 0;
    /// Same receiver and same member function, both handlers alive.
    virtual bool SameAs(const EventHandler& other) const = 0;
};

template <typename R>
inline constexpr bool IsEngineObject = std::is_base_of_v<Engine::Object, R>;

template <typename R>
inline constexpr bool IsTokenReceiver = std::is_base_of_v<EventReceiver, R>;

/// Receivers that are engine Objects are watched through a checked reference.
template <typename R, bool = IsEngineObject<R>>
class ReceiverLink {
public:
    explicit ReceiverLink(R* receiver) : ref(receiver) {}
    R* Get() const { return ref.Get(); }

private:
    Engine::Ref<R> ref;
};

/// Other receivers carry an EventReceiver token that expires with them.
template <typename R>
class ReceiverLink<R, false> {
public:
    explicit ReceiverLink(R* target)
        : token(target != nullptr ? target->ReceiverToken() : std::weak_ptr<const void>{}),
          receiver(target) {}
    R* Get() const { return token.expired() ? nullptr : receiver; }

private:
    std::weak_ptr<const void> token;
    R* receiver;
};

/// A member function `method` of class C bound to `receiver` of class R (R derives from C).
template <typename R, typename C, typename... Args>
class MemberHandler final : public EventHandler<Args...> {
    static_assert(IsEngineObject<R> || IsTokenReceiver<R>,
                  "an event receiver must be an engine Object or derive from EventReceiver");
    static_assert(std::is_base_of_v<C, R>, "the handler must be a member of the receiver");

public:
    using Method = void (C::*)(Args...);

    MemberHandler(R* receiver, Method bound) : link(receiver), method(bound) {}

    bool Call(const Args&... args) const override {
        R* receiver = link.Get();
        if (receiver == nullptr) {
            return false;
        }
        (receiver->*method)(args...);
        return true;
    }

    bool IsAlive() const override { return link.Get() != nullptr; }

    bool SameAs(const EventHandler<Args...>& other) const override {
        const auto* same = dynamic_cast<const MemberHandler*>(&other);
        if (same == nullptr || same->method != method) {
            return false;
        }
        R* receiver = link.Get();
        return receiver != nullptr && receiver == same->link.Get();
    }

private:
    ReceiverLink<R> link;
    Method method;
};

}  // namespace Orlek::Core::Event::Detail
