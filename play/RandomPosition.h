// Spot picker of one bank: hands every character a distinct spot in random order.
#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "play/PlayEvents.h"

namespace Orlek::Tessaly {

/// The spots of one bank, handed out once each per level (re)start.
class RandomPosition : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> listTrans;  ///< the spot anchors

    /// Prepares `count` distinct spots in random order; logs an error if there are too few.
    void Init(int count);
    /// Prepares spots 0 to count - 1 in fixed order (handed out from the last).
    void InitForTutorial(int count);
    /// The next spot's world position, or the zero vector once none is left.
    Engine::Vector3 GetRandom();
    /// Spot indices still to be handed out; the next one is the last.
    const std::vector<int>& ListIndex() const { return listIndex; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResetClicked(ResetCallLocation callLocation);
    void FillShuffled(int count);

    std::vector<int> listIndex;
    ResetLevelEvent* resetLevelEvent = nullptr;
};

}  // namespace Orlek::Tessaly
