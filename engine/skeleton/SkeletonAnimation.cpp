// Skeletal animation stand-in: track bookkeeping.
#include "engine/skeleton/SkeletonAnimation.h"

namespace Orlek::Engine {

void SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    tracks_[track] = TrackEntry{std::string(animation), loop};
}

const SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    const auto it = tracks_.find(track);
    return it != tracks_.end() ? &it->second : nullptr;
}

}  // namespace Orlek::Engine
