/*
 * Builds the sheet from a product and turns whatever ends it into at most one call of the
 * completion callback. The buttons answer through one shared method, and the destructor covers a
 * sheet that goes away unanswered. Both paths move the callback out of its member first, so an
 * empty member means the question is settled.
 */
#include "sdk/test_purchase_sheet.h"

#include "engine/ui/image.h"

namespace sdk {

namespace {
constexpr engine::Color Ink{0.165f, 0.129f, 0.22f, 1};
constexpr engine::Color Cream{1.f, 0.965f, 0.89f, 1};

ui::ButtonStyle Style(engine::Color face, engine::Color lip, engine::Color text) {
    ui::ButtonStyle style;
    style.face = {face, 28, lip, 10};
    style.disabledFace = {{0.7f, 0.7f, 0.7f, 1}, 28, {0.5f, 0.5f, 0.5f, 1}, 10};
    style.text.size = 44;
    style.text.color = text;
    return style;
}
}  // namespace

TestPurchaseSheet::TestPurchaseSheet(const StoreProduct& product, std::function<void(bool)> done)
    : engine::Node("TestPurchaseSheet", engine::Fill()), _done(std::move(done)) {
    SetDrawOrder(10000);
    // The dimmed backdrop swallows touches so nothing behind reacts while the sheet is up.
    auto& dim = Add<ui::Image>("Dim", ui::ShapeStyle{{0, 0, 0, 0.6f}}, engine::Fill());
    dim.SetRaycastTarget(true);
    auto& panel =
        Add<ui::Image>("Panel", ui::ShapeStyle{Cream, 40, {0.8f, 0.72f, 0.6f, 1}, 12}, engine::BottomStrip(0, 760, 0));
    engine::TextStyle banner;
    banner.size = 40;
    banner.color = {0.75f, 0.15f, 0.15f, 1};
    panel.Add<ui::Label>("Banner", banner, engine::TopStrip(40, 60, 40), "TEST PURCHASE - no money is charged");
    engine::TextStyle title;
    title.size = 56;
    title.color = Ink;
    title.autoSize = true;
    // A product without a title is shown by its id.
    panel.Add<ui::Label>("Title", title, engine::TopStrip(130, 120, 60),
                         product.Title.empty() ? product.Id : product.Title);
    engine::TextStyle price = title;
    price.size = 64;
    panel.Add<ui::Label>("Price", price, engine::TopStrip(270, 100, 60), product.PriceText);
    _buy = &panel.Add<ui::Button>("Buy", Style({0.96f, 0.76f, 0.2f, 1}, {0.75f, 0.55f, 0.1f, 1}, Ink),
                                  engine::Bottom(200, {640, 130}), "Buy (test)");
    _cancel = &panel.Add<ui::Button>("Cancel", Style({0.85f, 0.85f, 0.85f, 1}, {0.6f, 0.6f, 0.6f, 1}, Ink),
                                     engine::Bottom(50, {640, 110}), "Cancel");
    _buy->Clicked.Connect(*this, [this] { Answer(true); });
    _cancel->Clicked.Connect(*this, [this] { Answer(false); });
}

// After a button press the member is already empty, so this answers only for a sheet nobody
// pressed.
TestPurchaseSheet::~TestPurchaseSheet() {
    if (auto done = std::move(_done)) done(false);
}

void TestPurchaseSheet::Answer(bool buy) {
    if (!_done) return;
    auto done = std::move(_done);
    // A moved-from std::function is left in an unspecified state; without this line a second press
    // or the destructor could answer again.
    _done = nullptr;
    // The callback sits in a local by now, so the call below needs no member of the sheet being
    // destroyed.
    Destroy();
    done(buy);
}

}  // namespace sdk
