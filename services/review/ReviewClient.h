// Asks the store for its in-app review dialog.
#pragma once

#include "engine/scene/Component.h"

namespace Orlek::Tessaly {

/// The review requester of the game scene. This build has no store to ask: a request is
/// counted and ends at once.
class ReviewClient : public Engine::Component {
public:
    /// Starts a review request and returns at once.
    void StartRequestReview();
    /// Requests started in this scene.
    int RequestCount() const { return requestCount; }

private:
    int requestCount = 0;
};

}  // namespace Orlek::Tessaly
