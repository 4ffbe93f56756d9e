// The store's in-app review flow as the review client uses it: a request that hands out a
// ticket, and a launch with that ticket; both are operations that complete later.
#pragma once

#include <memory>
#include <optional>

namespace Orlek::Tessaly {

/// How a review operation ended.
enum class ReviewErrorCode { NoError, StoreNotFound, Failed };

/// The ticket of one review request.
struct ReviewInfo {
    bool showCard = false;  ///< the store decided to show its card for this request
};

/// An operation of the review flow; done once the store has answered.
class ReviewOperation {
public:
    bool IsDone() const { return done; }
    ReviewErrorCode Error() const { return error; }
    const std::optional<ReviewInfo>& Result() const { return result; }
    /// The store's answer.
    void Complete(ReviewErrorCode code, std::optional<ReviewInfo> info = std::nullopt) {
        error = code;
        result = info;
        done = true;
    }

private:
    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> result;
};

/// The store's review service.
class IReviewStore {
public:
    virtual ~IReviewStore() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// A client of the review service, created anew by each request; without a store every
/// request fails at once.
class ReviewManager {
public:
    explicit ReviewManager(IReviewStore* reviewStore) : store(reviewStore) {}
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

private:
    IReviewStore* store;
};

}  // namespace Orlek::Tessaly
