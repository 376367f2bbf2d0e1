#pragma once
// The store's in-app review: prepare a review flow, then launch it.
#include <functional>
#include <memory>
#include <optional>

namespace platform {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
const char* ToString(ReviewErrorCode code);

// A prepared review, good for one launch.
struct ReviewInfo {
    int id = 0;
};

class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;

    static std::shared_ptr<InAppReview> MakeDefault();
};

}  // namespace platform
