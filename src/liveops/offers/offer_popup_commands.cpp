/*
 * Lets a playtest script read and work the offer popups through one text command. With no argument
 * it answers a JSON snapshot built by Answer, which adds the details of the popup's kind through
 * the matching Describe. The other arguments switch the popups on or off, open one by offer id, or
 * press a buy or close button. Presses are taps at a button's place on screen, sent only if the
 * button can be reached, so a script is held to what a player could press.
 */
#include "liveops/offers/offer_popup_commands.h"

#include <memory>

#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "liveops/live_ops_system.h"
#include "liveops/offers/choose_one_popup.h"
#include "liveops/offers/co_popup.h"
#include "liveops/offers/co_popup_slot.h"
#include "liveops/offers/offer_popups.h"
#include "liveops/offers/tlo_popup.h"
#include "liveops/shop/buy_button.h"
#include "liveops/shop/slot_view.h"
#include "liveops/shop/timer_view.h"
#include "menu/shell/screen_host.h"

namespace game {

namespace {
namespace playtest = engine::playtest;

// How often the popups a script opened have called back.
int& ScriptCallbacks() {
    // The count runs for the whole process and is never reset, so a script should compare two
    // readings rather than expect a fixed number.
    static int count = 0;
    return count;
}

// Null until live-ops is up; callers check for it.
OfferPopupService* Service() {
    return LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<OfferPopupService>() : nullptr;
}

// Null both when nothing is open and when the open popup is not a BaseOfferPopup, so the commands
// treat the two cases alike.
BaseOfferPopup* Current() {
    auto* service = Service();
    return service ? dynamic_cast<BaseOfferPopup*>(service->CurrentPopup()) : nullptr;
}

// Returns a fresh object, so the callers below can chain their own fields for a slot onto the
// price and the live state.
engine::Json ButtonAnswer(BuyButton& buy) {
    return engine::Json::Object().Set("price", buy.PriceText().GetPlainText()).Set("live", buy.IsInteractable());
}

void Describe(TLOPopup& popup, engine::Json& answer) {
    answer.Set("kind", "tlo");
    // A hidden pill answers an empty string, so text left over in its label is not mistaken for a
    // limit on show.
    answer.Set("limit", popup.LimitPill().IsActiveSelf() ? popup.LimitText().GetPlainText() : std::string());
    answer.Set("countdown", popup.GetSlotView().Timer().IsTimerActive());
    answer.Set("button", ButtonAnswer(popup.GetSlotView().GetBuyButton()));
}

void Describe(ChooseOnePopup& popup, engine::Json& answer) {
    answer.Set("kind", "choose_one");
    engine::Json slots = engine::Json::Array();
    // Only the slots on show are listed. Their names serve as ids, the same ones FindBuyButton
    // compares for "buy".
    for (int i = 0; i < popup.ShownSlots(); ++i)
        slots.Push(ButtonAnswer(popup.Slot(i).GetBuyButton())
                       .Set("id", popup.Slot(i).GetName())
                       .Set("badge", popup.Slot(i).BadgeContainer().IsActiveSelf()
                                         ? popup.Slot(i).BadgeTitle().GetPlainText()
                                         : std::string()));
    answer.Set("slots", slots);
    answer.Set("unlockAll", popup.UnlockAll().IsActiveSelf());
}

void Describe(COPopup& popup, engine::Json& answer) {
    answer.Set("kind", "chain");
    answer.Set("counter", popup.Counter().GetPlainText());
    engine::Json slots = engine::Json::Array();
    int shakes = 0;
    for (COPopupSlotView* slot : popup.Slots()) {
        // Adds up the shakes of all slots, including hidden ones, into one number for the popup.
        shakes += slot->ShakeTrigger().Shakes();
        slots.Push(ButtonAnswer(slot->GetBuyButton())
                       .Set("id", slot->GetName())
                       .Set("cell", slot->GridIndex())
                       .Set("locked", slot->LockIcon().IsActiveSelf())
                       .Set("shown", slot->IsActiveSelf()));
    }
    answer.Set("slots", slots);
    answer.Set("arrows", static_cast<int>(popup.Arrows().size()));
    answer.Set("shakes", shakes);
}

// The first three fields are always present. The offer, its title and the details of its kind
// follow only when "open" is true, so a script should test that first.
engine::Json Answer() {
    engine::Json answer = engine::Json::Object();
    auto* service = Service();
    answer.Set("busy", service && service->IsBusy());
    answer.Set("callbacks", ScriptCallbacks());
    BaseOfferPopup* popup = Current();
    answer.Set("open", popup != nullptr);
    if (!popup) return answer;
    answer.Set("offer", popup->GetOfferData() ? popup->GetOfferData()->GetOfferUnnyId() : std::string());
    answer.Set("title", popup->Frame().GetTitle().GetPlainText());
    if (auto* tlo = dynamic_cast<TLOPopup*>(popup)) Describe(*tlo, answer);
    if (auto* one = dynamic_cast<ChooseOnePopup*>(popup)) Describe(*one, answer);
    if (auto* co = dynamic_cast<COPopup*>(popup)) Describe(*co, answer);
    return answer;
}

/// The buy button of store item `id` in the open popup ("" for a limited-time offer's card).
BuyButton* FindBuyButton(BaseOfferPopup& popup, const std::string& id) {
    // The limited-time popup has a single card, so the id is not looked at here.
    if (auto* tlo = dynamic_cast<TLOPopup*>(&popup)) return &tlo->GetSlotView().GetBuyButton();
    if (auto* one = dynamic_cast<ChooseOnePopup*>(&popup)) {
        for (int i = 0; i < one->ShownSlots(); ++i)
            if (one->Slot(i).GetName() == id) return &one->Slot(i).GetBuyButton();
        return one->UnlockAll().IsActiveSelf() ? &one->UnlockAllButton() : nullptr;
    }
    if (auto* co = dynamic_cast<COPopup*>(&popup))
        for (COPopupSlotView* slot : co->Slots())
            if (slot->GetName() == id) return &slot->GetBuyButton();
    return nullptr;
}
}  // namespace

// The argument text is matched from the top: empty, "on" or "off", the prefixes "show " and "buy",
// then "close". Anything else falls through to the usage message at the end.
void RegisterOfferPopupCommands() {
    playtest::RegisterCommand("offers", [](const std::string& args) -> engine::Json {
        if (args.empty()) return Answer();
        if (args == "off" || args == "on") {
            // Off: the scene's host leaves the service, which then refuses
            // every request at once; later scenes' hosts do not offer themselves.
            ScreenHost::SetOfferPopupsEnabled(args == "on");
            if (auto* service = Service()) {
                if (args == "off") {
                    // Open offers are closed while the service still has its container; only then
                    // is the container taken away.
                    service->CloseAllOffers();
                    service->SetOfferPopupContainer(nullptr);
                } else if (auto* scene = engine::scenes::Current()) {
                    // Switching on again has to reach the hosts already in the scene, so each is
                    // asked to attach itself.
                    std::vector<ScreenHost*> hosts;
                    scene->CollectAll(hosts, false);
                    for (ScreenHost* host : hosts) host->AttachOffers();
                }
            }
            return engine::Json::Object().Set("offers", args);
        }
        playtest::Driver* driver = playtest::GetDriver();
        if (args.rfind("show ", 0) == 0) {
            // For "show starter", substr(5) leaves "starter". The callback also runs when the
            // popup is refused, so "callbacks" can rise while "shown" is false.
            const bool shown = OfferPopups::Show(args.substr(5), "playtest", [] { ++ScriptCallbacks(); });
            // Two frames pass before the answer, but "shown" keeps the result from before them.
            if (driver) driver->RunFrames(2);
            return engine::Json::Object().Set("shown", shown);
        }
        if (args.rfind("buy", 0) == 0) {
            BaseOfferPopup* popup = Current();
            if (!popup) return playtest::Fail("no offer popup is open");
            // "buy gems" has 8 characters and gives "gems"; a bare "buy" has 3 and gives an empty
            // id.
            const std::string id = args.size() > 4 ? args.substr(4) : std::string();
            BuyButton* buy = FindBuyButton(*popup, id);
            if (!buy || !driver) return playtest::Fail("no buy button \"" + id + "\" in the open popup");
            // A covered or off-screen button fails here with a message, instead of the tap landing
            // on something else.
            if (!driver->IsReachable(buy->GetButton())) return playtest::Fail("the buy button cannot be reached");
            const engine::Rect r = driver->ScreenRect(buy->GetButton());
            // The tap goes to the middle: a button at x 100 with width 80 is tapped at x 140.
            driver->TapAt({r.x + r.w / 2, r.y + r.h / 2});
            return engine::Json::Object().Set("pressed", id);
        }
        // Closes the popup the way a player would, through its close button and not through the
        // service, so a blocked button shows up as a failure.
        if (args == "close") {
            BaseOfferPopup* popup = Current();
            if (!popup || !driver) return playtest::Fail("no offer popup is open");
            if (!driver->IsReachable(popup->CloseButton())) return playtest::Fail("the close button cannot be reached");
            const engine::Rect r = driver->ScreenRect(popup->CloseButton());
            driver->TapAt({r.x + r.w / 2, r.y + r.h / 2});
            return engine::Json::Object().Set("pressed", "close");
        }
        return playtest::Fail("offers takes nothing, on, off, show ID, buy [STORE ITEM] or close");
    });
}

}  // namespace game
