#include "services/publisher/store_review_manager.h"

#include <memory>

#include "engine/log.h"
#include "engine/routine.h"

namespace game {

namespace {
/// Request, then launch, each waited for; an error ends the flow with its name logged.
engine::Routine RequestReview(sdk::ReviewClient& client) {
    struct Answer {
        bool done = false;
        sdk::ReviewErrorCode error = sdk::ReviewErrorCode::NoError;
        sdk::ReviewInfo info;
    };
    auto request = std::make_shared<Answer>();
    client.RequestReviewFlow([request](sdk::ReviewErrorCode error, sdk::ReviewInfo info) {
        *request = {true, error, info};
    });
    // Named, not temporary: the awaited condition must outlive the suspension.
    engine::Until requested{[request] { return request->done; }};
    co_await requested;
    if (request->error != sdk::ReviewErrorCode::NoError) {
        engine::log::Error(sdk::ReviewErrorName(request->error));
        co_return;
    }
    auto launch = std::make_shared<Answer>();
    client.LaunchReviewFlow(request->info, [launch](sdk::ReviewErrorCode error) { *launch = {true, error, {}}; });
    engine::Until launched{[launch] { return launch->done; }};
    co_await launched;
    if (launch->error != sdk::ReviewErrorCode::NoError) engine::log::Error(sdk::ReviewErrorName(launch->error));
}
}  // namespace

StoreReviewManager::StoreReviewManager(bool initializeNow) {
    if (initializeNow) Initialize();
}

void StoreReviewManager::Initialize() {
    // A replaced client's routines end with this manager's, so stop them first.
    engine::StopRoutinesOf(*this);
    _reviewManager = sdk::review::MakeClient();
}

void StoreReviewManager::ShowStoreReview() {
    if (!_reviewManager) Initialize();
    engine::Start(*this, RequestReview(*_reviewManager));
}

}  // namespace game
