/*
 * Builds a debug-only scene that shows popup offers by placement and the state of the live-ops
 * profile, on pages under a tab bar. The scene's constructor assembles everything; after that, the
 * pages reach live-ops through Service, which gives null while the system is not initialized, so
 * the scene also opens without it. The placements page makes its buttons from the popup service's
 * placements, and each button turns itself on or off as the offers change. The debug page rewrites
 * its clock and ad-free lines in Update, but reads the profile only when enabled.
 */
#include "liveops/samples/live_ops_samples_scene.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/app.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/theme.h"
#include "liveops/balancy_service.h"
#include "liveops/debug_service.h"
#include "liveops/no_ads_service.h"
#include "liveops/offer_popup_service.h"
#include "liveops/offer_service.h"
#include "liveops/samples/live_ops_samples_demo.h"
#include "liveops/samples/live_ops_samples_pages.h"
#include "menu/shell/screen_host.h"

namespace game {

namespace {

// The initialization check comes first, so Find is not reached before the system is up. Callers
// must be ready for null.
template <class T>
T* Service() {
    return LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<T>() : nullptr;
}

// Treats the back end's time as Unix seconds and writes it in UTC, whatever the device's time
// zone: zero seconds would read "01/01/1970 00:00:00". A dash stands in while live-ops is not
// initialized, because the back end is not asked then.
std::string FormatAdminTime() {
    if (!LiveOpsSystem::IsInitialized()) return "-";
    const std::time_t seconds = static_cast<std::time_t>(sdk::backend::Get().AdminNow());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &parts);
    return text;
}

/// The popup placements, a button each, each live while any popup offer is.
class PlacementsPage : public engine::Node {
public:
    PlacementsPage(std::string name, const engine::Layout& layout) : Node(std::move(name), layout) {
        _list = &Add<ui::LayoutGroup>("Placements", ui::LayoutGroup::Kind::Grid, engine::Fill(), 16);
        _list->SetCell({480, 100}, 2);
        _list->SetAlignment({0.5f, 0.f});
        // The placements come with the configuration (later than the scene in the samples' own run).
        if (auto* balancy = Service<BalancyService>())
            balancy->OnSmartObjectsInitialized.Connect(*this, [this] { Rebuild(); });
        // The signal covers a configuration that arrives later; this direct call covers placements
        // that are already there.
        Rebuild();
    }

private:
    void Rebuild() {
        auto* popups = Service<OfferPopupService>();
        std::vector<std::string> names;
        if (popups)
            for (const auto& [name, placement] : popups->PopupPlacements()) names.push_back(name);
        // The signal may bring the same names again; the existing buttons are then kept. With no
        // service or no placements the list is empty, which equals the initial _shown, so the
        // first call builds nothing.
        if (names == _shown) return;
        _shown = names;
        // The old buttons are destroyed before new ones are added, since a changed list is rebuilt
        // whole rather than patched.
        for (auto& child : _list->Children()) child->Destroy();
        for (const std::string& name : names) {
            auto& show = _list->Add<ShowOffersButton>(name, engine::Center({480, 100}));
            show.GetButton().GetLabel().SetFontSize(34);
        }
    }
    ui::LayoutGroup* _list = nullptr;
    std::vector<std::string> _shown;
};

/// The scene: pages under a tab bar (offers by placement, the debug page,
/// and in the samples' own run the sample inventory), the offers' popup
/// layer and the purchase overlay over them, and the way back.
class LiveOpsSamplesScene : public engine::Scene {
public:
    LiveOpsSamplesScene() : Scene(SceneNameLiveOpsSamples) {
        engine::Node& canvas = GetCanvas();
        canvas.Add<ui::Gradient>("Backdrop", theme::NightTop, theme::NightBottom);
        canvas.Add<ui::Label>("Title", theme::Title, engine::TopStrip(40, 110), "Live-ops samples");
        // Wires the sample adapters in the samples' own run; nothing in the game's.
        canvas.Add<LiveOpsSystemDemo>();
        const engine::Layout pageArea = engine::Fill(40, 180, 40, 420);
        auto& offers = canvas.Add<PlacementsPage>("OffersPage", pageArea);
        auto& debug = canvas.Add<DemoDebugPage>("DebugPage", pageArea);
        // Asked for after the LiveOpsSystemDemo node has been added. Null means there is no sample
        // inventory, and both the start index and the third tab below depend on that.
        InventoryDemo* inventory = LiveOpsSystemDemo::Inventory();
        // The last page first: the inventory in the samples' own run, else the debug page.
        auto& bar = canvas.Add<DemoNavigationBar>("NavigationBar", engine::Bottom(230, {1000, 150}), inventory ? 2 : 1);
        // The order of the AddTab calls must match the start index given to the bar, which counts
        // from zero: Offers is 0, Debug 1 and Items 2.
        bar.AddTab(offers, "emoji:\U0001F381", "Offers");
        bar.AddTab(debug, "emoji:\U0001F6E0", "Debug");
        if (inventory)
            bar.AddTab(canvas.Add<InventoryDebugPage>("InventoryPage", pageArea, *inventory), "emoji:\U0001F4E6",
                       "Items");
        if (!IsLiveOpsSamplesRun()) {
            auto& back = canvas.Add<ui::Button>("Back", theme::BlueButton, engine::Bottom(60, {520, 130}), "Menu");
            back.Clicked.Connect(*this, [] { engine::scenes::Load(GameConstants::SceneNameMainMenu); });
        }
        // Offers open over everything here, as in the menu.
        canvas.Add<ScreenHost>("OfferHost").AttachOffers();
        canvas.Add<IAPLoadingScreen>();
    }
};

}  // namespace

void RegisterLiveOpsSamplesScene() {
    if (!engine::app::IsDebug()) return;
    // Hands over a factory, so the scene and its nodes are built when the factory runs, not at
    // registration.
    engine::scenes::Register(SceneNameLiveOpsSamples, [] { return std::make_unique<LiveOpsSamplesScene>(); });
}

// ---- ShowOffersButton -----------------------------------------------------------

ShowOffersButton::ShowOffersButton(std::string placementName, const engine::Layout& layout)
    : Node("Show_" + placementName, layout),
      _placementName(std::move(placementName)),
      _button(Add<ui::Button>("Button", theme::GoldButton, engine::Fill(), _placementName)) {
    _button.Clicked.Connect(*this, [this] {
        // The service is looked up at each press rather than kept, so a press without it does
        // nothing. The null second argument passes no callback or object along with the placement.
        if (auto* popups = Service<OfferPopupService>()) popups->ShowOffers(_placementName, nullptr);
    });
}

// Subscribes first and then refreshes at once, because changes made while the button was disabled
// did not reach it. Without the service the button stays greyed until a later enable finds one.
void ShowOffersButton::OnEnable() {
    _offerService = Service<OfferService>();
    if (_offerService) _offersUpdated = _offerService->OnOffersUpdated.Connect(*this, [this] { Refresh(); });
    Refresh();
}

// Undoes OnEnable: the connection ends and the pointer is dropped, so no service pointer is held
// across a disabled spell. The next enable looks it up again.
void ShowOffersButton::OnDisable() {
    _offersUpdated.Disconnect();
    _offerService = nullptr;
}

// The null check must stay on the left, as PopupOffers is called through the pointer.
void ShowOffersButton::Refresh() { _button.SetInteractable(_offerService && !_offerService->PopupOffers().empty()); }

// ---- DemoDebugPage --------------------------------------------------------------

DemoDebugPage::DemoDebugPage(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _currentDate(Add<ui::Label>("CurrentDate", theme::Fitting(theme::OnDark, true), engine::TopStrip(0, 60))),
      _temporaryNoAdsText(
          Add<ui::Label>("TemporaryNoAds", theme::Fitting(theme::OnDark, true), engine::TopStrip(70, 60))),
      _userId(Add<ui::Label>("UserId", theme::Fitting(theme::OnDark, true), engine::TopStrip(140, 60))),
      _experimentsText(Add<ui::Label>("Experiments", theme::Fitting(theme::OnDark, true), engine::TopStrip(210, 60))) {
    auto& row = Add<ui::LayoutGroup>("Buttons", ui::LayoutGroup::Kind::Row, engine::TopStrip(300, 120), 20);
    row.SetAlignment({0.5f, 0.5f});
    // The helper is used only inside this constructor, so capturing the local row by reference is
    // enough. Each handler is connected with the row as its receiver.
    auto add = [&row](const char* name, const char* text, auto action) {
        row.Add<ui::Button>(name, theme::BlueButton, engine::Center({300, 120}), text).Clicked.Connect(row, action);
    };
    add("AddOneHour", "+1 hour", [] {
        if (auto* debug = Service<DebugService>()) debug->AddCheatHours(1);
    });
    // AddCheatHours counts in hours, so a day is 24. The date label needs no call from here, since
    // Update rewrites it.
    add("AddOneDay", "+1 day", [] {
        if (auto* debug = Service<DebugService>()) debug->AddCheatHours(24);
    });
    row.Add<ResetProfileButton>("ResetProfile", engine::Center({300, 120}));
    auto& second = Add<ui::LayoutGroup>("MoreButtons", ui::LayoutGroup::Kind::Row, engine::TopStrip(440, 120), 20);
    second.SetAlignment({0.5f, 0.5f});
    // Copies the label's text as shown, so without the debug service the clipboard gets the dash.
    second.Add<ui::Button>("UserIdButton", theme::BlueButton, engine::Center({300, 120}), "Copy id")
        .Clicked.Connect(second, [this] { engine::app::SetClipboardText(_userId.GetText()); });
    second.Add<ui::Button>("QuitGame", theme::RedButton, engine::Center({300, 120}), "Quit")
        .Clicked.Connect(second, [] { engine::app::Get().Quit(); });
}

// Reads the id and experiments once per enable; a change made while the page stays enabled shows
// at the next one.
void DemoDebugPage::OnEnable() { ShowProfile(); }

// Polls instead of subscribing, because both lines change as time passes. Without the ad-free
// service the second line reads as inactive with zero time left.
void DemoDebugPage::Update(float) {
    _currentDate.SetText(FormatAdminTime());
    auto* noAds = Service<NoAdsService>();
    _temporaryNoAdsText.SetText(fmt::format("Is Active: {0}; Time Left: {1}", noAds && noAds->IsNoAdsActive(),
                                            noAds ? noAds->GetNoAdsTimeLeft() : 0));
}

void DemoDebugPage::ShowProfile() {
    auto* debug = Service<DebugService>();
    _userId.SetText(debug ? debug->GetUserID() : std::string("-"));
    _experimentsText.SetText(debug ? debug->GetActiveExperiments() : std::string());
}

}  // namespace game
