// Review requests: request the flow, launch it with the ticket, then forget the ticket. Nothing
// is logged, retried or reported to the game.
#include "services/review/ReviewClient.h"

#include "services/review/local/LocalReviewStore.h"

namespace Orlek::Tessaly {

void ReviewClient::StartRequestReview() {
    ++requestCount;
    StartRoutine(RequestReview());
}

Engine::Routine ReviewClient::RequestReview() {
    reviewManager = std::make_shared<ReviewManager>(LocalReviewStore::Active());
    const std::shared_ptr<ReviewManager> client = reviewManager;
    const std::shared_ptr<ReviewOperation> request = client->RequestReviewFlow();
    while (!request->IsDone()) {
        co_await Engine::NextFrame{};
    }
    if (request->Error() != ReviewErrorCode::NoError || !request->Result()) {
        co_return;
    }
    playReviewInfo = request->Result();
    // A request started meanwhile has replaced the client: the launch goes through it.
    const std::shared_ptr<ReviewOperation> launch =
        reviewManager->LaunchReviewFlow(*playReviewInfo);
    while (!launch->IsDone()) {
        co_await Engine::NextFrame{};
    }
    playReviewInfo.reset();
}

}  // namespace Orlek::Tessaly
