// Stand-in for the 2D skeletal animation runtime: named animations on tracks, skins, setup pose.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Orlek::Engine {

/// A character's skeletal animation; headless it records what plays, without drawing.
class SkeletonAnimation : public Component {
public:
    /// The art a skeleton draws: its standing picture and the one of its win animation.
    struct SkeletonData {
        std::string art;
        std::string winArt;
        friend bool operator==(const SkeletonData&, const SkeletonData&) = default;
    };

    /// Set by whoever makes the character, so the art travels with the object.
    SkeletonData skeletonData;

    /// What plays on one track.
    struct TrackEntry {
        std::string animation;
        bool loop = false;
    };

    /// Plays `animation` on `track`, replacing what played there.
    void SetAnimation(int track, std::string_view animation, bool loop);
    /// The entry playing on `track`, or nullptr.
    const TrackEntry* GetCurrent(int track) const;
    /// Switches to the skin named `skin`.
    void SetSkin(std::string_view skin) { skin_ = std::string(skin); }
    /// The current skin ("default" at start).
    const std::string& Skin() const { return skin_; }
    /// Resets the attachments to the skin's setup pose.
    void SetSlotsToSetupPose() { ++setupPoseCount_; }
    /// Redraws at once with the current pose.
    void Refresh() {}
    /// How often the setup pose was applied.
    int SetupPoseCount() const { return setupPoseCount_; }

private:
    std::map<int, TrackEntry> tracks_;
    std::string skin_ = "default";
    int setupPoseCount_ = 0;
};

}  // namespace Orlek::Engine
