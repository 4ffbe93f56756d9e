// Look rigs and their start-up check.
#include "flow/LookRig.h"

#include "data/content/ContentError.h"

namespace Orlek::Tessaly {

// Gives a character look its rig, loaded from the skeleton file it names or, when that name is
// empty, built from its two pictures. CheckLookRigs sends each look that names a file through the
// same function and stops at the first failure.
std::shared_ptr<const Engine::SkeletonData> LookRig(const CharacterSO& look, std::string* error) {
    if (look.Skeleton().empty()) {
        return Engine::SkeletonData::FromPictures(look.Art(), look.WinArt());
    }
    return Engine::SkeletonData::Load(look.Skeleton(), error);
}

void CheckLookRigs(const CharacterMap& looks) {
    for (const auto& [name, look] : looks) {
        // Only rigs read from a file are checked; those made from pictures are skipped.
        if (look->Skeleton().empty()) {
            continue;
        }
        std::string error;
        const auto rig = LookRig(*look, &error);
        if (!rig) {
            throw ContentError("characters/" + name + ".json: skeleton: " + error);
        }
        for (const char* needed : {"idle", "victory"}) {
            if (rig->FindAnimation(needed) == nullptr) {
                throw ContentError(look->Skeleton() + ": animations: no \"" + std::string(needed) +
                                   "\" animation (the game plays it)");
            }
        }
    }
}

}  // namespace Orlek::Tessaly
