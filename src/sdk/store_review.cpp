/*
 * Hands out review clients from a replaceable factory and falls back to a local client that
 * counts, logs and answers through `engine::app::Later`. The counters and the factory are shared
 * by the whole process, so the counts add up over every local client. The reset hook clears both.
 */
#include "sdk/store_review.h"

#include "engine/app.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/object.h"
#include "sdk/network.h"

namespace sdk {

namespace {
int g_requests = 0, g_launches = 0;
// A function-local static is built on first call, so the factory can be set from another file's
// static initialiser.
std::function<std::unique_ptr<ReviewClient>()>& Factory() {
    static std::function<std::unique_ptr<ReviewClient>()> factory;
    return factory;
}

class LocalReviewClient final : public ReviewClient, public engine::Object {
public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> done) override {
        ++g_requests;
        engine::log::Info("Store review: review flow requested");
        // The id is copied now, so two requests in flight answer with 1 and 2 although the counter
        // has moved on. The online switch is read when the answer runs, not when the request was
        // made.
        engine::app::Later(*this, [done = std::move(done), id = g_requests] {
            if (!network::IsOnline())
                done(ReviewErrorCode::NetworkError, {});
            else
                done(ReviewErrorCode::NoError, {id});
        });
    }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) override {
        ++g_launches;
        engine::log::Info("Store review: review flow launched");
        engine::app::Later(*this, [done = std::move(done)] { done(ReviewErrorCode::NoError); });
    }
};
}  // namespace

namespace {
constexpr engine::EnumName<ReviewErrorCode> kReviewErrors[] = {
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::NetworkError, "NetworkError"},
    {ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"},
    {ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
    {ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"}};
}  // namespace

std::string_view ReviewErrorName(ReviewErrorCode code) { return engine::NameOf(kReviewErrors, code); }

std::unique_ptr<ReviewClient> review::MakeClient() {
    // An empty `std::function` tests false, and calling it would throw. Whatever an installed
    // factory returns is passed on unchanged.
    if (auto& f = Factory()) return f();
    return std::make_unique<LocalReviewClient>();
}
void review::SetFactory(std::function<std::unique_ptr<ReviewClient>()> factory) { Factory() = std::move(factory); }
int review::RequestCount() { return g_requests; }
int review::LaunchCount() { return g_launches; }
void review::ResetCounts() { g_requests = g_launches = 0; }

namespace {
void ResetReview() {
    review::ResetCounts();
    Factory() = nullptr;
}
const engine::app::ResetHook resetReview(&ResetReview);
}  // namespace

}  // namespace sdk
