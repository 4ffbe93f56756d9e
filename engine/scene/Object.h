// Base of every engine object: a name, a process-unique identity and the liveness that Ref reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Orlek::Engine {

namespace detail {
/// Liveness flag shared with references; it outlives the object so that they can ask.
struct LifeToken {
    bool alive = true;
};
struct Lifecycle;
}  // namespace detail

/// Base of GameObject, Component and Transform: name, unique id, alive until destroyed.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The object's name.
    const std::string& name() const { return name_; }
    /// Renames the object.
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique over the process, never reused.
    std::uint64_t instanceId() const { return id_; }
    /// True until the object is destroyed (after its OnDestroy); references then read empty.
    bool alive() const { return alive_; }
    /// True from Destroy() until the end-of-frame destruction.
    bool destroyPending() const { return destroyPending_; }
    /// The liveness token that references share (made on first use).
    const std::shared_ptr<detail::LifeToken>& lifeToken() const;

private:
    friend struct detail::Lifecycle;
    void MarkDead();

    std::string name_;
    std::uint64_t id_;
    bool alive_ = true;
    bool destroyPending_ = false;
    mutable std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace Orlek::Engine
