#include "services/ads/test_advert_presenter.h"

#include <cmath>

#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "sdk/ad_mediation.h"
#include "services/ads/advert_managers.h"

namespace game {

namespace {

/// Above every dialog of every screen.
constexpr int TopDrawOrder = 10000;

// The mediation shares ownership of this object, so it can outlive the layer. The Ref is therefore
// asked anew on each call, and with the layer gone a full-screen request is answered as not
// watched instead of staying unanswered.
class Presenter final : public sdk::AdPresenter {
public:
    explicit Presenter(TestAdvertLayer& layer) : _layer(&layer) {}
    void ShowFullScreen(const sdk::AdInfo& ad, bool rewarded, std::function<void(bool)> finished) override {
        if (auto* layer = _layer.Get())
            layer->ShowFullScreen(ad, rewarded, std::move(finished));
        else
            finished(false);
    }
    void ShowBanner(const sdk::AdInfo&, engine::Color background) override {
        if (auto* layer = _layer.Get()) layer->ShowBanner(background);
    }
    void HideBanner() override {
        if (auto* layer = _layer.Get()) layer->HideBanner();
    }

private:
    engine::Ref<TestAdvertLayer> _layer;
};

engine::Node* CurrentCanvas() {
    auto* scene = engine::scenes::Current();
    return scene ? &scene->GetCanvas() : nullptr;
}

// Rounds up, so 2.1 seconds reads as 3 and 0.01 as 1. The closing text appears only at zero, the
// same point from which Close counts the advert as watched.
std::string CountdownText(bool rewarded, float remaining) {
    int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds <= 0) return rewarded ? "Reward earned" : "You may close it";
    return (rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds);
}

}  // namespace

TestAdvertLayer::TestAdvertLayer() : engine::Node("TestAdvertLayer", engine::At({}, {})) {}

TestAdvertLayer::~TestAdvertLayer() {
    // An advert cut short by the end of the run was not watched.
    if (auto finished = std::move(_finished)) finished(false);
    // The views hang on a scene's canvas, not under this node, so the layer has to destroy them
    // itself.
    if (auto* card = _card.Get()) card->Destroy();
    if (auto* banner = _banner.Get()) banner->Destroy();
}

TestAdvertLayer& TestAdvertLayer::Install() {
    auto& layer = engine::scenes::Persistent().Add<TestAdvertLayer>();
    sdk::AdMediation::Get().SetPresenter(std::make_shared<Presenter>(layer));
    return layer;
}

void TestAdvertLayer::ShowFullScreen(const sdk::AdInfo& ad, bool rewarded, std::function<void(bool)> finished) {
    // An advert still open is answered first; otherwise its callback would be overwritten
    // unanswered, and SyncViews would keep the old card with the old text.
    if (_finished) Finish(false);
    _ad = ad;
    _rewarded = rewarded;
    _remaining = CountdownSeconds;
    _finished = std::move(finished);
    SyncViews();
}

void TestAdvertLayer::ShowBanner(engine::Color background) {
    _bannerShown = true;
    _bannerColor = background;
    SyncViews();
}

void TestAdvertLayer::HideBanner() {
    _bannerShown = false;
    SyncViews();
}

void TestAdvertLayer::Close() {
    if (_finished) Finish(_remaining <= 0);
}

void TestAdvertLayer::Finish(bool watched) {
    auto finished = std::move(_finished);
    // A moved-from std::function has no guaranteed value, and SyncViews reads this one as a flag,
    // so it is emptied explicitly.
    _finished = nullptr;
    SyncViews();
    // Called last, with the card gone and IsCardShown false, so the callback can open the next
    // advert at once.
    if (finished) finished(watched);
}

void TestAdvertLayer::Update(float) {
    if (_finished) {
        switch (sdk::AdMediation::Get().GetBehaviour()) {
            case sdk::AdBehaviour::Skip:
                Finish(false);
                return;
            case sdk::AdBehaviour::Reward:
                // Tested before the subtraction below: the frame that reaches zero still shows the
                // final text, and the card closes on the next update.
                if (_remaining <= 0) {
                    Finish(true);
                    return;
                }
                break;
            default:
                break;
        }
        // Real seconds: the game is paused behind a full-screen advert.
        _remaining = std::max(0.f, _remaining - engine::time::UnscaledDeltaTime());
        if (auto* label = _countdown.Get()) label->SetText(CountdownText(_rewarded, _remaining));
    }
    SyncViews();
}

void TestAdvertLayer::SyncViews() {
    engine::Node* canvas = CurrentCanvas();
    auto* card = _card.Get();
    // Without a current scene canvas is null, which does not match the card's parent either, so
    // the card is removed then too.
    if (card && (!_finished || card->GetParent() != canvas)) {
        card->Destroy();
        _card.Reset();
    }
    auto* banner = _banner.Get();
    if (banner && (!_bannerShown || banner->GetParent() != canvas)) {
        banner->Destroy();
        _banner.Reset();
    }
    if (!canvas) return;
    // A card rebuilt on a new canvas continues where it was, because the countdown lives in the
    // layer: with 1.5 seconds left it comes back showing 2.
    if (_finished && !_card) BuildCard(*canvas);
    if (_bannerShown && !_banner) BuildBanner(*canvas);
}

void TestAdvertLayer::BuildCard(engine::Node& canvas) {
    auto& card = canvas.Add<ui::Image>("TestAdvert", ui::ShapeStyle{theme::NightBottom}, engine::Fill());
    card.SetTouchable(true);  // the game behind does not react
    card.SetDrawOrder(TopDrawOrder);
    auto& frame = card.Add<DialogFrame>("Frame", engine::Center({0, 0}, {900, 820}), "TEST ADVERT", true);
    auto& content = frame.Content();
    content.Add<ui::Label>("Mark", theme::Heading, engine::Top(40, {820, 120}), "\U0001F4FA  Test advert")
        .SetColor(theme::Ink);
    content.Add<ui::Label>("About", theme::Body, engine::Top(190, {780, 200}),
                           _rewarded ? "A stand-in for a rewarded video.\nWatch to the end to earn the reward."
                                     : "A stand-in for a full-screen advert.\nNothing comes from the network.");
    _countdown = &content.Add<ui::Label>("Countdown", theme::Body, engine::Top(420, {780, 90}),
                                         CountdownText(_rewarded, _remaining));
    frame.GetCloseButton()->SetName("CloseAdvert");
    frame.GetCloseButton()->Clicked.Connect(*this, [this] { Close(); });
    _card = &card;
}

void TestAdvertLayer::BuildBanner(engine::Node& canvas) {
    float height =
        std::max(BannerAdManager::GetHeightInCanvas(50 * sdk::AdMediation::Get().GetScreenDensity()), theme::TouchMin);
    auto& strip = canvas.Add<ui::Image>("TestBanner", ui::ShapeStyle{_bannerColor}, engine::BottomStrip(0, height));
    strip.SetTouchable(true);
    // One below the card, 9999 against 10000, so a full-screen advert covers the banner.
    strip.SetDrawOrder(TopDrawOrder - 1);
    strip.Add<ui::Image>("Edge", ui::ShapeStyle{theme::Ink}, engine::TopStrip(0, 4));
    strip.Add<ui::Label>("Mark", theme::Body, engine::Fill(20), "TEST ADVERT \u00B7 banner");
    _banner = &strip;
}

}  // namespace game
