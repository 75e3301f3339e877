#pragma once
// The local store's sheet: a panel over everything, plainly marked as a test
// purchase, with the product, its price and two buttons, buy and cancel.
// Nothing is charged.
#include <functional>

#include "engine/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/purchase_store.h"

namespace sdk {

class TestPurchaseSheet : public engine::Node {
public:
    /// `done(true)` for buy, `done(false)` for cancel; the sheet then removes itself.
    TestPurchaseSheet(const StoreProduct& product, std::function<void(bool buy)> done);
    /// A sheet that goes away unanswered (its scene is left) answers cancel.
    ~TestPurchaseSheet() override;
    ui::Button& BuyButton() { return *_buy; }
    ui::Button& CancelButton() { return *_cancel; }

private:
    void Answer(bool buy);
    std::function<void(bool)> _done;
    ui::Button* _buy = nullptr;
    ui::Button* _cancel = nullptr;
};

}  // namespace sdk
