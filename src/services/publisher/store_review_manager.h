#pragma once
// Asks the platform's in-app review service for its rating dialog.
#include <memory>

#include "engine/object.h"
#include "sdk/store_review.h"

namespace game {

/// Held by the hub; the level play calls `ShowStoreReview` after a won level
/// when its own rule allows. Nothing reports back: whether a dialog shows is
/// the platform's decision, and errors are only logged by name.
class StoreReviewManager : public engine::Object {
public:
    /// With `initializeNow` (the default) the review client is made at once.
    explicit StoreReviewManager(bool initializeNow = true);
    /// Makes a new review client (a second call replaces the first).
    void Initialize();
    void ShowStoreReview();

private:
    std::unique_ptr<sdk::ReviewClient> _reviewManager;
};

}  // namespace game
