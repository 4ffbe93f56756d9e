// A skeletal rig as authored: bones in a parent chain, slots that draw one part each, skins that
// choose the parts, named animations with timelines, and mixing times between animations.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Orlek::Engine {

/// A bone's placement relative to its parent (world units, degrees counter-clockwise).
struct BoneTransform {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct BoneData {
    std::string name;
    int parent = -1;      ///< index of an earlier bone; -1 for the root
    BoneTransform setup;  ///< the setup pose
};

/// One picture a slot can show, placed on the slot's bone.
struct Attachment {
    std::string art;
    BoneTransform offset;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    std::shared_ptr<Sprite> sprite;  ///< loaded with the rig; null when the art is missing
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< shown in the setup pose; empty: none
    Color color;
};

/// Attachments by slot index, then by attachment name.
using Skin = std::map<int, std::map<std::string, Attachment>>;

/// A value at a time; a stepped key holds its value until the next key.
template <typename T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    bool stepped = false;
};

struct Vec2Value {
    float x = 0.0f;
    float y = 0.0f;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vec2Value>> translate;
    std::vector<Keyframe<Vec2Value>> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<Keyframe<std::optional<std::string>>> attachment;  ///< nullopt hides the slot
    std::vector<Keyframe<Color>> color;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;  ///< the time of the last key
    /// Poses a second: the pose moves on in steps of 1/frameRate s (0: every frame). A slow idle
    /// stepped a dozen times a second leaves most frames with nothing new to paint.
    float frameRate = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

/// A loaded, checked rig; shared read-only by every skeleton that uses it.
class SkeletonData {
public:
    std::string path;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, Skin> skins;  ///< always holds "default"
    std::map<std::string, AnimationData> animations;
    float defaultMix = 0.2f;
    std::map<std::pair<std::string, std::string>, float> mixes;

    /// Reads and checks a rig file (absolute or under the content folder); null with a message
    /// "file: field: what is wrong" in `error` when it cannot be used. Loaded once per path.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path, std::string* error);
    /// Parses rig text; `file` names it in error messages. Loads the parts' pictures.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& text,
                                                     const std::string& file, std::string* error);
    /// A one-part rig for a look that has only a standing and a winning picture: "idle"
    /// breathes now and then, "victory" shows the win picture and hops.
    static std::shared_ptr<const SkeletonData> FromPictures(const std::string& art,
                                                            const std::string& winArt);

    /// Index of the bone, slot or -1.
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    /// The animation called `name`, or null.
    const AnimationData* FindAnimation(const std::string& name) const;
    /// The attachment `name` of slot `slot` in `skin`, falling back to the default skin.
    const Attachment* FindAttachment(const std::string& skin, int slot,
                                     const std::string& name) const;
    /// Seconds over which one animation blends into the next.
    float MixDuration(const std::string& from, const std::string& to) const;
};

}  // namespace Orlek::Engine
