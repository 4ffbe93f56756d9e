// Advances the running tweens of one engine once per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Orlek::Engine {

class Object;
namespace detail {
class TweenCore;
}

/// The independent tweens and sequences of one engine.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();

    /// Starts driving `core` (from the next frame on).
    void Add(std::shared_ptr<detail::TweenCore> core);
    /// Stops driving `core` (it was put into a sequence).
    void Remove(const detail::TweenCore* core);
    /// Advances every tween by `dt`; tweens made in frame `frame` wait for the next one.
    void Update(float dt, std::uint64_t frame);
    /// Kills the tweens linked to `object`; returns how many.
    int KillLinkedTo(const Object* object, bool complete);
    /// Kills everything silently.
    void Clear();
    /// Number of tweens still playing.
    std::size_t activeCount() const;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace Orlek::Engine
