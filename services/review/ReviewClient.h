// Asks the store for its in-app review dialog.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "services/review/ReviewFlow.h"

namespace Orlek::Tessaly {

/// The review requester of the game scene; the store alone decides whether its card shows.
class ReviewClient : public Engine::Component {
public:
    /// Starts a review request and returns at once.
    void StartRequestReview();
    /// Requests started in this scene.
    int RequestCount() const { return requestCount; }
    /// The ticket held between a request and the end of its launch.
    const std::optional<ReviewInfo>& PlayReviewInfo() const { return playReviewInfo; }

private:
    Engine::Routine RequestReview();

    std::shared_ptr<ReviewManager> reviewManager;
    std::optional<ReviewInfo> playReviewInfo;
    int requestCount = 0;
};

}  // namespace Orlek::Tessaly
