// Pose evaluation: linear keys (or stepped), blends, and parent chains.
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>
#include <numbers>

namespace Orlek::Engine {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2Value Lerp(Vec2Value a, Vec2Value b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The timeline's value at `time`; the first key's before it, the last key's after it.
template <typename T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    // Takes at least one key, since front() needs one; Apply skips empty timelines before calling.
    // Returning here for times up to the first key also means the loop can start at 1 and use
    // keys[i - 1].
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // The comparison is strict, so at a key's exact time that key is already `from`, and a
        // stepped key holds from its own time until the next. With keys 10 at 0 s and 30 at 2 s,
        // 0.5 s gives t = 0.25 and the value 15.
        if (time < keys[i].time) {
            const Keyframe<T>& from = keys[i - 1];
            if (from.stepped) {
                return from.value;
            }
            const float span = keys[i].time - from.time;
            return Lerp(from.value, keys[i].value, span > 0.0f ? (time - from.time) / span : 1.0f);
        }
    }
    return keys.back().value;
}

// Parts switch at their key's time.
std::optional<std::string> SampleStepped(
    const std::vector<Keyframe<std::optional<std::string>>>& keys, float time) {
    // Starts from the first key, so its part shows even before its time. Of several keys at the
    // same time, the last one wins.
    std::optional<std::string> shown = keys.front().value;
    for (const auto& key : keys) {
        if (key.time <= time) {
            shown = key.value;
        }
    }
    return shown;
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

}  // namespace

SkeletonPose SkeletonPose::Setup(const SkeletonData& rig) {
    SkeletonPose pose;
    pose.bones.reserve(rig.bones.size());
    for (const BoneData& bone : rig.bones) {
        pose.bones.push_back(bone.setup);
    }
    for (const SlotData& slot : rig.slots) {
        // An empty part name in the rig becomes nullopt.
        pose.attachments.push_back(
            slot.attachment.empty() ? std::nullopt : std::optional<std::string>{slot.attachment});
        pose.colors.push_back(slot.color);
    }
    return pose;
}

float SkeletonPose::ShownTime(const AnimationData& animation, float time, bool loop) {
    if (animation.frameRate > 0.0f) {
        // Rounds down to the start of the frame: at 30 frames per second, 0.05 s is frame 1.5 and
        // shows as frame 1, about 0.033 s.
        time = std::floor(time * animation.frameRate) / animation.frameRate;
    }
    if (loop && animation.duration > 0.0f) {
        // A time equal to the duration wraps to 0. fmod keeps the sign, so a negative time stays
        // negative and samples the first keys.
        time = std::fmod(time, animation.duration);
    }
    return time;
}

// Bone keys are relative to what the pose already holds: rotation and translation add, scale
// multiplies. Applying twice therefore accumulates, whereas slot parts and colours are replaced.
// Bone and slot indices are used unchecked and must fit the rig this pose was set up from.
void SkeletonPose::Apply(const AnimationData& animation, float time, bool loop) {
    time = ShownTime(animation, time, loop);
    for (const BoneTimeline& line : animation.bones) {
        BoneTransform& bone = bones[static_cast<size_t>(line.bone)];
        if (!line.rotate.empty()) {
            bone.rotation += Sample(line.rotate, time);
        }
        if (!line.translate.empty()) {
            const Vec2Value v = Sample(line.translate, time);
            bone.x += v.x;
            bone.y += v.y;
        }
        if (!line.scale.empty()) {
            const Vec2Value v = Sample(line.scale, time);
            bone.scaleX *= v.x;
            bone.scaleY *= v.y;
        }
    }
    for (const SlotTimeline& line : animation.slots) {
        const auto slot = static_cast<size_t>(line.slot);
        if (!line.attachment.empty()) {
            attachments[slot] = SampleStepped(line.attachment, time);
        }
        if (!line.color.empty()) {
            colors[slot] = Sample(line.color, time);
        }
    }
}

// Angles blend as plain numbers, without taking the shorter way round, so a turn of 270 degrees is
// played in full. Bones beyond the shorter of the two poses are left alone.
void SkeletonPose::BlendFrom(const SkeletonPose& from, float alpha) {
    for (size_t i = 0; i < bones.size() && i < from.bones.size(); ++i) {
        BoneTransform& to = bones[i];
        const BoneTransform& was = from.bones[i];
        to = {Lerp(was.x, to.x, alpha), Lerp(was.y, to.y, alpha),
              Lerp(was.rotation, to.rotation, alpha), Lerp(was.scaleX, to.scaleX, alpha),
              Lerp(was.scaleY, to.scaleY, alpha)};
    }
}

// (a, b) is the scaled x axis and (c, d) the scaled y axis. A rotation of 90 degrees with scaleX 2
// gives a = 0, b = 2.
Affine Affine::Of(const BoneTransform& t) {
    const float cos = std::cos(t.rotation * kRadiansPerDegree);
    const float sin = std::sin(t.rotation * kRadiansPerDegree);
    return {cos * t.scaleX, sin * t.scaleX, -sin * t.scaleY, cos * t.scaleY, t.x, t.y};
}

// The right-hand placement acts first, so a chain is written parent * local; swapping them gives
// another result.
Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

BoneTransform Affine::Decompose() const {
    BoneTransform t;
    t.x = tx;
    t.y = ty;
    t.scaleX = std::sqrt(a * a + b * b);
    t.rotation = std::atan2(b, a) / kRadiansPerDegree;
    // The determinant is scaleX * scaleY, and scaleX is a length, so mirroring ends up in scaleY:
    // an input scale of (-1, 1) comes back as rotation 180 with scale (1, -1). A collapsed x axis
    // yields 0 instead of a division by zero.
    t.scaleY = t.scaleX > 0.0f ? (a * d - b * c) / t.scaleX : 0.0f;
    return t;
}

std::vector<Affine> BonePlacements(const SkeletonData& rig, const SkeletonPose& pose) {
    std::vector<Affine> placed(rig.bones.size());
    // Parents must come before their children in the rig, because a child multiplies by a
    // placement this loop has already computed.
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        const Affine local = Affine::Of(pose.bones[i]);
        const int parent = rig.bones[i].parent;
        placed[i] = parent < 0 ? local : placed[static_cast<size_t>(parent)] * local;
    }
    return placed;
}

}  // namespace Orlek::Engine
