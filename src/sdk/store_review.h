#pragma once
// The platform's in-app review service, and a local one that records what it
// was asked. Whether a dialog appears is the platform's decision; the local
// service never shows one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sdk {

enum class ReviewErrorCode { NoError, NetworkError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
std::string_view ReviewErrorName(ReviewErrorCode code);

/// What a review request hands to the launch.
struct ReviewInfo {
    int id = 0;
};

/// One review client. Answers come on a later frame.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

namespace review {
/// A new client of the installed service (the local one by default).
std::unique_ptr<ReviewClient> MakeClient();
/// Replaces how clients are made (tests, a platform port). Empty: the local one.
void SetFactory(std::function<std::unique_ptr<ReviewClient>()> factory);
/// What the local service was asked: requests and launches so far.
int RequestCount();
int LaunchCount();
void ResetCounts();
}  // namespace review

}  // namespace sdk
