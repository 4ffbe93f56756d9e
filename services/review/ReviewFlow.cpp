// The review client's calls into the store.
#include "services/review/ReviewFlow.h"

namespace Orlek::Tessaly {

namespace {
// Passes both review calls to the store; without one, the caller gets an operation already
// completed with StoreNotFound, so it can poll IsDone the same way and leaves its wait loop at
// once.
std::shared_ptr<ReviewOperation> Failed() {
    auto operation = std::make_shared<ReviewOperation>();
    operation->Complete(ReviewErrorCode::StoreNotFound);
    return operation;
}
}  // namespace

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    return store != nullptr ? store->RequestReviewFlow() : Failed();
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    return store != nullptr ? store->LaunchReviewFlow(info) : Failed();
}

}  // namespace Orlek::Tessaly
