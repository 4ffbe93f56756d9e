// A skeleton in the world: poses its rig every frame and draws each slot's part as a sprite
// quad, in slot order, at the renderer's sorting layer and order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace Orlek::Engine {

/// Named animations on a track, looping or not, blended into each other; skins; setup pose.
class SkeletonAnimation : public Renderer {
public:
    /// The rig; set by whoever makes the object, then Initialize (or the first frame) builds it.
    std::shared_ptr<const SkeletonData> skeletonData;
    std::string initialSkinName = "default";
    bool loop = true;        ///< used by SetAnimationName
    float timeScale = 1.0f;  ///< animation seconds per game second
    Color tint;              ///< multiplies every part's colour (a reflection fades its parts)
    /// When set, this skeleton shows that one's pose, rig and skin instead of posing its own (a
    /// mirror image), and draws each part from the raster the source's part is drawn from, so
    /// that neither the pose nor the pictures are made twice.
    Ref<SkeletonAnimation> poseSource;

    /// What plays on one track.
    struct TrackEntry {
        std::string animation;
        bool loop = false;
        float time = 0.0f;  ///< seconds into the animation
    };

    /// Builds the parts for the current rig now, in the setup pose of the initial skin.
    void Initialize();
    /// Plays `animation` on `track` from its start, blending from what played there.
    void SetAnimation(int track, std::string_view animation, bool loop);
    /// The entry playing on `track`, or nullptr.
    const TrackEntry* GetCurrent(int track) const;
    /// The animation on the first track ("" when none).
    const std::string& AnimationName() const;
    /// Starts `name` on the first track with `loop`, unless it already plays there.
    void SetAnimationName(std::string_view name);
    /// Switches to the skin named `skin`.
    void SetSkin(std::string_view skin) { skin_ = std::string(skin); }
    /// The current skin ("default" at start).
    const std::string& Skin() const { return skin_; }
    /// Puts the parts back to the rig's setup pose (of the current skin).
    void SetSlotsToSetupPose();
    /// Redraws at once with the current pose.
    void Refresh();
    /// How often the setup pose was applied.
    int SetupPoseCount() const { return setupPoseCount_; }

    /// The sorting layer and order of every part (parts keep their slot order within it).
    void SetSorting(const std::string& layer, int order);
    /// The picture of the first slot that shows one now: the bounds for taps and bubbles.
    std::shared_ptr<Sprite> MainPicture() const;
    /// True once parts are drawn by this skeleton.
    bool DrawsParts() const { return built_ && !built_->slots.empty(); }
    /// The pose worked out in the latest frame (a mirror shows its source's instead).
    const SkeletonPose& Pose() const { return pose_; }

    void Update() override;
    void LateUpdate() override;
    void Draw(const View& view) const override;
    /// Draws the parts with `partTint` in place of `tint` (the interface variant's colour).
    void DrawTinted(const View& view, Color partTint) const;

private:
    void EnsureBuilt();
    void Evaluate();
    /// Each bone's placement in the current pose, worked out once per pose.
    const std::vector<Affine>& Placements() const;
    /// The object's own placement in the world.
    Affine ObjectPlacement() const;
    /// Pushes the quads of `rig`'s parts in `pose` with skin `skin`, placed by `object`; with
    /// `rasterOf`, each part is rasterised at the size that placement gives it.
    void DrawPose(const View& view, Color partTint, const SkeletonAnimation& shown,
                  const Affine& object, const Affine* rasterOf) const;

    std::vector<TrackEntry> tracks_;
    TrackEntry previous_;  ///< what the first track blends from
    float mixTime_ = 0.0f;
    float mixDuration_ = 0.0f;
    std::string skin_ = "default";
    int setupPoseCount_ = 0;
    std::shared_ptr<const SkeletonData> built_;
    SkeletonPose pose_;
    /// What pose_ was worked out from: the animation and the time it shows (a stepped
    /// animation holds its pose between steps); null when it must be worked out again.
    const AnimationData* posedAnimation_ = nullptr;
    float posedTime_ = -1.0f;
    mutable std::vector<Affine> placements_;
    mutable bool placed_ = false;
};

}  // namespace Orlek::Engine
