// Posing a rig: bone placements for an animation at a time, blends between two poses, and the
// bones' placements relative to the skeleton's own object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace Orlek::Engine {

/// What every bone and slot shows at one moment.
struct SkeletonPose {
    std::vector<BoneTransform> bones;  ///< relative to each bone's parent
    std::vector<std::optional<std::string>> attachments;
    std::vector<Color> colors;

    /// The rig's setup pose.
    static SkeletonPose Setup(const SkeletonData& rig);
    /// Applies `animation` at `time` (wrapped when `loop`) over this pose.
    void Apply(const AnimationData& animation, float time, bool loop);
    /// The moment of `animation` that `time` shows: stepped to its frame rate, wrapped when
    /// `loop`. Equal moments give equal poses.
    static float ShownTime(const AnimationData& animation, float time, bool loop);
    /// Bones blended from `from` to this pose by `alpha` (0: all `from`); parts stay as here.
    void BlendFrom(const SkeletonPose& from, float alpha);
};

/// A 2D affine placement: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine Of(const BoneTransform& t);
    Affine operator*(const Affine& local) const;
    /// The nearest placement without shear (what a transform can hold).
    BoneTransform Decompose() const;
};

/// Each bone's placement relative to the skeleton's object.
std::vector<Affine> BonePlacements(const SkeletonData& rig, const SkeletonPose& pose);

}  // namespace Orlek::Engine
