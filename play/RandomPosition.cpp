// Bank spots: a shuffled list of anchor indices, taken from the end.
#include "play/RandomPosition.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "core/OrlekLogger.h"
#include "core/event/EventManager.h"
#include "engine/platform/Random.h"

namespace Orlek::Tessaly {

// Deals bank spots as indices into listTrans. Init or InitForTutorial fills listIndex, GetRandom
// pops its last entry, and the reset event subscribed to here refills the list, so a filling call
// has to come before the first GetRandom.
void RandomPosition::OnEnable() {
    resetLevelEvent = Core::Event::EventManager::GetEventObject<ResetLevelEvent>();
    resetLevelEvent->AddListener(this, &RandomPosition::OnResetClicked);
}

void RandomPosition::OnDisable() {
    if (resetLevelEvent != nullptr) {
        resetLevelEvent->RemoveAllListeners();
    }
}

void RandomPosition::Init(int count) {
    const int anchors = static_cast<int>(listTrans.size());
    // With too few anchors listIndex stays as it was, so GetRandom goes on dealing what an earlier
    // fill left.
    if (anchors < count) {
        ORLEK_LOG_ERROR("Cannot find position of the passenger: " + std::to_string(count) + "/" +
                        std::to_string(anchors));
        return;
    }
    FillShuffled(count);
}

void RandomPosition::InitForTutorial(int count) {
    listIndex.resize(static_cast<size_t>(std::max(0, count)));
    std::iota(listIndex.begin(), listIndex.end(), 0);
}

Engine::Vector3 RandomPosition::GetRandom() {
    if (listIndex.empty()) {
        return {};
    }
    const int i = listIndex.back();
    listIndex.pop_back();
    // The index is already popped, so an entry without a usable anchor is spent and yields the
    // zero vector.
    if (i < 0 || i >= static_cast<int>(listTrans.size()) || !listTrans[i]) {
        return {};
    }
    return listTrans[static_cast<size_t>(i)]->position();
}

void RandomPosition::OnResetClicked(ResetCallLocation /*callLocation*/) {
    // A reset deals over all the anchors, whatever count Init was given.
    FillShuffled(static_cast<int>(listTrans.size()));
}

void RandomPosition::FillShuffled(int count) {
    listIndex.resize(static_cast<size_t>(std::max(0, count)));
    std::iota(listIndex.begin(), listIndex.end(), 0);
    // Fisher-Yates from the end, one draw per position, as the spots were always dealt.
    for (int n = static_cast<int>(listIndex.size()); n >= 2; --n) {
        // The upper bound is exclusive: with n = 4, r is 0 to 3, and r = 3 leaves the entry where
        // it is.
        const int r = Engine::Random::Range(0, n);
        std::swap(listIndex[static_cast<size_t>(r)], listIndex[static_cast<size_t>(n - 1)]);
    }
}

}  // namespace Orlek::Tessaly
