// World skeleton: tracks, mixing, skins and drawing the parts on child sprite renderers.
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Orlek::Engine {

void SkeletonAnimation::Initialize() {
    // Dropping built_ makes EnsureBuilt start over from the setup pose even when skeletonData is
    // the same as before.
    built_.reset();
    if (!initialSkinName.empty()) {
        skin_ = initialSkinName;
    }
    EnsureBuilt();
}

void SkeletonAnimation::EnsureBuilt() {
    // Compares which data object is held, not its contents, so edits made inside the same object
    // are not noticed here.
    if (built_ == skeletonData) {
        return;
    }
    built_ = skeletonData;
    if (built_) {
        pose_ = SkeletonPose::Setup(*built_);
    }
    // Forgetting the posed animation stops Evaluate from taking its shortcut, and clearing placed_
    // has the bone placements worked out again.
    posedAnimation_ = nullptr;
    placed_ = false;
}

void SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loopIt) {
    if (track < 0) {
        return;
    }
    if (tracks_.size() <= static_cast<size_t>(track)) {
        // Growing may leave gaps: using track 2 first makes three entries, and GetCurrent reports
        // the unnamed tracks 0 and 1 as nullptr.
        tracks_.resize(static_cast<size_t>(track) + 1);
    }
    TrackEntry& entry = tracks_[static_cast<size_t>(track)];
    // Only track 0 is mixed, as it is the one Evaluate poses. The old entry is copied before it is
    // overwritten below, and its clock goes on from where it was. A change in the middle of a mix
    // fades from the newest entry and drops the older one.
    if (track == 0 && !entry.animation.empty() && skeletonData) {
        previous_ = entry;
        mixTime_ = 0.0f;
        mixDuration_ = skeletonData->MixDuration(entry.animation, std::string(animation));
    }
    // Time restarts at 0 even when the same animation is set again.
    entry = TrackEntry{std::string(animation), loopIt, 0.0f};
}

const SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() ||
        tracks_[static_cast<size_t>(track)].animation.empty()) {
        return nullptr;
    }
    return &tracks_[static_cast<size_t>(track)];
}

const std::string& SkeletonAnimation::AnimationName() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    const TrackEntry* entry = GetCurrent(0);
    return entry != nullptr ? entry->animation : none;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    // Setting the name that is already playing leaves its time alone, unlike SetAnimation.
    if (AnimationName() != name) {
        SetAnimation(0, name, loop);
    }
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    ++setupPoseCount_;
    // The tracks are untouched, so the next Evaluate lays the current animation over this pose
    // again.
    if (built_) {
        pose_ = SkeletonPose::Setup(*built_);
    }
    posedAnimation_ = nullptr;
    placed_ = false;
}

void SkeletonAnimation::Refresh() {
    EnsureBuilt();
    Evaluate();
}

void SkeletonAnimation::SetSorting(const std::string& layer, int order) {
    sortingLayerName = layer;
    sortingOrder = order;
}

std::shared_ptr<Sprite> SkeletonAnimation::MainPicture() const {
    if (!built_) {
        return nullptr;
    }
    // The first slot whose current attachment has a sprite decides, so the answer can change with
    // the skin and the pose.
    for (size_t i = 0; i < built_->slots.size() && i < pose_.attachments.size(); ++i) {
        if (pose_.attachments[i]) {
            if (const Attachment* a =
                    built_->FindAttachment(skin_, static_cast<int>(i), *pose_.attachments[i])) {
                if (a->sprite) {
                    return a->sprite;
                }
            }
        }
    }
    return nullptr;
}

void SkeletonAnimation::Update() {
    const float dt = Time::deltaTime() * timeScale;
    for (TrackEntry& entry : tracks_) {
        entry.time += dt;
    }
    // The outgoing animation keeps moving during a fade. Once Evaluate has set mixDuration_ back
    // to 0, both clocks stand still.
    if (mixDuration_ > 0.0f) {
        previous_.time += dt;
        mixTime_ += dt;
    }
}

void SkeletonAnimation::LateUpdate() {
    if (poseSource) {
        return;  // shows the source's pose, worked out there
    }
    EnsureBuilt();
    Evaluate();
}

void SkeletonAnimation::Evaluate() {
    if (!built_) {
        return;
    }
    const TrackEntry* entry = GetCurrent(0);
    // An unknown name gives nullptr, which leaves the plain setup pose.
    const AnimationData* animation =
        entry != nullptr ? built_->FindAnimation(entry->animation) : nullptr;
    // The first test keeps the division further down away from zero, the second keeps the ratio
    // below 1.
    const bool mixing = mixDuration_ > 0.0f && mixTime_ < mixDuration_;
    // A stepped idle shows the same pose for several frames: it is worked out once.
    const float shown =
        animation != nullptr ? SkeletonPose::ShownTime(*animation, entry->time, entry->loop) : 0.0f;
    // Blended poses are stored with a null posedAnimation_, so this can never take a half-faded
    // pose for a finished one.
    if (!mixing && animation != nullptr && animation == posedAnimation_ && shown == posedTime_) {
        return;
    }
    // Starts from the setup pose each time, so nothing is carried over from the last evaluated
    // pose.
    SkeletonPose pose = SkeletonPose::Setup(*built_);
    if (animation != nullptr) {
        pose.Apply(*animation, entry->time, entry->loop);
    }
    if (mixing) {
        if (const AnimationData* from = built_->FindAnimation(previous_.animation)) {
            SkeletonPose was = SkeletonPose::Setup(*built_);
            was.Apply(*from, previous_.time, previous_.loop);
            // At 0.05 seconds into a 0.2 second mix the ratio passed is 0.25.
            pose.BlendFrom(was, mixTime_ / mixDuration_);
        }
    } else {
        // Ends the mix. The last blended pose left posedAnimation_ null, so the first evaluation
        // after a fade cannot return early and does get here.
        mixDuration_ = 0.0f;
    }
    pose_ = std::move(pose);
    posedAnimation_ = mixing ? nullptr : animation;
    posedTime_ = shown;
    placed_ = false;
}

const std::vector<Affine>& SkeletonAnimation::Placements() const {
    // Worked out on first use and kept until the pose changes, so drawing the same pose several
    // times costs this once. Moving the object does not matter, because its placement is applied
    // only in DrawPose. Needs built_ to be set, which DrawTinted checks before drawing.
    if (!placed_) {
        placements_ = BonePlacements(*built_, pose_);
        placed_ = true;
    }
    return placements_;
}

Affine SkeletonAnimation::ObjectPlacement() const {
    const Vector3 scale = transform()->lossyScale();
    const Vector3 at = transform()->position();
    // Flat placement only; DrawPose reads the z separately.
    return Affine::Of({at.x, at.y, transform()->rotation(), scale.x, scale.y});
}

void SkeletonAnimation::Draw(const View& view) const {
    DrawTinted(view, tint);
}

void SkeletonAnimation::DrawTinted(const View& view, Color partTint) const {
    if (view.out == nullptr) {
        return;
    }
    // A source that is this very object counts as none. The source's own pose_ is shown, so a
    // chain of sources is not followed further.
    if (const SkeletonAnimation* source = poseSource.Get(); source != nullptr && source != this) {
        if (source->built_) {
            const Affine sourceObject = source->ObjectPlacement();
            DrawPose(view, partTint, *source, ObjectPlacement(), &sourceObject);
        }
        // Returns even when the source has nothing built, so nothing is drawn then, not this
        // object's own pose.
        return;
    }
    if (built_) {
        DrawPose(view, partTint, *this, ObjectPlacement(), nullptr);
    }
}

void SkeletonAnimation::DrawPose(const View& view, Color partTint, const SkeletonAnimation& shown,
                                 const Affine& object, const Affine* rasterOf) const {
    // The object's own placement, then each bone's and part's on top of it.
    const SkeletonData& rig = *shown.built_;
    const SkeletonPose& pose = shown.pose_;
    const std::vector<Affine>& bones = shown.Placements();
    // The depth comes from this object even when the pose is borrowed from another.
    const float z = transform()->position().z;
    // Quads are added in slot order, and the second bound covers a pose with fewer attachments
    // than the rig has slots.
    for (size_t i = 0; i < rig.slots.size() && i < pose.attachments.size(); ++i) {
        if (!pose.attachments[i]) {
            continue;
        }
        const Attachment* part =
            rig.FindAttachment(shown.skin_, static_cast<int>(i), *pose.attachments[i]);
        if (part == nullptr || !part->sprite) {
            continue;
        }
        // Used as an index without a check, so each drawn slot must name an existing bone.
        const auto bone = static_cast<size_t>(rig.slots[i].bone);
        // The part's offset acts first, then the bone, then the object in the next line.
        const Affine local = bones[bone] * Affine::Of(part->offset);
        const BoneTransform placed = (object * local).Decompose();
        QuadCommand quad = view.PlacedQuad(part->sprite, Vector3{placed.x, placed.y, z},
                                           placed.rotation, Vector2{placed.scaleX, placed.scaleY},
                                           pose.colors[i] * partTint, false, false);
        if (rasterOf != nullptr) {
            // Drawn scaled from the raster the source's part has, not rasterised again.
            const BoneTransform there = (*rasterOf * local).Decompose();
            // Only the two full sizes are taken from this quad, so its colour plays no part.
            const QuadCommand source =
                view.PlacedQuad(part->sprite, Vector3{there.x, there.y, z}, there.rotation,
                                Vector2{there.scaleX, there.scaleY}, Color{}, false, false);
            quad.fullW = source.fullW;
            quad.fullH = source.fullH;
        }
        view.out->push_back(quad);
    }
}

}  // namespace Orlek::Engine
