// Checked weak reference to an engine object: reads as empty once the object is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/scene/Object.h"

namespace Orlek::Engine {

/// Thrown when a dead or empty Ref is dereferenced.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Weak, checked reference to an Object (or a subclass); empty by default.
template <class T>
class Ref {
public:
    /// An empty reference.
    Ref() = default;
    /// An empty reference.
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    /// Refers to `object` (empty when null).
    Ref(T* object)  // NOLINT(google-explicit-constructor)
        : object_(object), token_(object != nullptr ? object->lifeToken() : nullptr) {}
    /// Refers to an object through one of its bases, which may be a plain interface (a lower
    /// layer's view of a component); the object's own life decides the reference's.
    template <class U>
    requires(std::convertible_to<U*, T*>&& std::derived_from<U, Object> && !std::same_as<U, T>)
        Ref(U* object)  // NOLINT(google-explicit-constructor)
        : object_(object), token_(object != nullptr ? object->lifeToken() : nullptr) {}
    /// Converts from a reference to a derived class (or to an implementation of T).
    template <class U>
    requires std::convertible_to<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : object_(other.Get()), token_(other.Get() != nullptr ? other.token_ : nullptr) {}

    /// The object, or nullptr when empty or destroyed.
    T* Get() const { return token_ && token_->alive ? object_ : nullptr; }
    /// True while the object is alive.
    explicit operator bool() const { return Get() != nullptr; }
    /// The object; throws DeadReferenceError when empty or destroyed.
    T* operator->() const { return Checked(); }
    /// The object; throws DeadReferenceError when empty or destroyed.
    T& operator*() const { return *Checked(); }
    /// Forgets the object.
    void Reset() {
        object_ = nullptr;
        token_.reset();
    }

    /// Two references are equal when they read the same object (all dead ones read null).
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.Get() == b.Get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    T* Checked() const {
        T* object = Get();
        if (object == nullptr) {
            throw DeadReferenceError("reference to a destroyed or missing object");
        }
        return object;
    }

    T* object_ = nullptr;
    std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace Orlek::Engine
