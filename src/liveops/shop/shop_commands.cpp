/*
 * Lets a playtest script read the shop and buy from it. The one command finds the registered shop
 * through the service, then either builds a JSON report from the live nodes, moves the list, or
 * brings a card into view and taps its button. The report is read from what the views show, not
 * from the store's data, and a purchase goes through a screen tap, so a covered button fails here
 * as it would for a player.
 */
#include "liveops/shop/shop_commands.h"

#include <algorithm>
#include <cstdlib>

#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/countdown_label.h"
#include "liveops/shop/buy_button.h"
#include "liveops/shop/remote_shop.h"
#include "liveops/shop/shop_badges.h"
#include "liveops/shop/shop_window.h"
#include "liveops/shop/slot_view.h"
#include "liveops/shop/timer_view.h"

namespace game {

namespace {
namespace playtest = engine::playtest;

// Null as well when the registered shop is some other IRemoteShop, since the commands need the
// window that RemoteShop exposes. Availability is not asked, so a shop can be reported while the
// service calls it unavailable.
RemoteShop* CurrentShop() {
    if (!LiveOpsSystem::IsInitialized()) return nullptr;
    auto* service = LiveOpsSystem::Find<RemoteShopService>();
    return service ? dynamic_cast<RemoteShop*>(service->RemoteShop()) : nullptr;
}

// Parts of the card that are not showing come back as empty strings, so text left over in a hidden
// label is not reported as if it were on screen.
engine::Json SlotAnswer(SlotView& slot) {
    BuyButton& buy = slot.GetBuyButton();
    engine::Json j = engine::Json::Object();
    j.Set("id", slot.GetName());
    j.Set("name", slot.SlotName().GetPlainText());
    j.Set("count", slot.Count().IsActiveSelf() ? slot.Count().GetPlainText() : std::string());
    j.Set("price", buy.PriceText().GetPlainText());
    j.Set("live", buy.IsInteractable());
    // Asks the whole tree, not just the label, because the hint can also be hidden by a parent.
    j.Set("hint", buy.HintText().IsActiveInTree() ? buy.HintText().GetPlainText() : std::string());
    j.Set("wait", buy.Timer().IsTimerActive() ? buy.Timer().TimerText().GetPlainText() : std::string());
    j.Set("countdown", slot.Timer().IsTimerActive() ? slot.Timer().TimerText().GetPlainText() : std::string());
    j.Set("badge", slot.SlotBadge().IsActiveSelf() ? slot.SlotBadge().GetText() : std::string());
    j.Set("offerBadge", slot.OfferBadge().IsActiveSelf());
    return j;
}

// Relies on the order in which the window lays out its content: a header, if there is one, comes
// directly before its section. A header opens an entry, and the next child that is not a header
// supplies the cards and closes it.
engine::Json ShopAnswer(RemoteShop& shop) {
    engine::Json answer = engine::Json::Object();
    answer.Set("open", shop.IsShopOpen());
    ShopWindow& window = shop.Window();
    answer.Set("ready", window.IsContentVisible());
    answer.Set("title", window.Header().GetPlainText());
    answer.Set("scroll", window.Scroll().GetNormalizedPosition());
    engine::Json sections = engine::Json::Array();
    engine::Json section;
    // The sections whose cards are all in the list's window: where a scroll has
    // landed. Measured on the screen, as the player sees them.
    playtest::Driver* driver = playtest::GetDriver();
    // Without a driver there is no screen to measure on, so world rectangles stand in, for the
    // list and the cards alike.
    auto rectOf = [driver](const engine::Node& node) {
        return driver ? driver->ScreenRect(node) : node.GetWorldRect();
    };
    const engine::Rect view = rectOf(window.Scroll());
    std::string title, inView;
    for (engine::Node* child : window.ContentChildren()) {
        if (!child->IsActiveSelf()) continue;
        if (auto* header = dynamic_cast<ShopSectionHeader*>(child)) {
            section = engine::Json::Object();
            section.Set("title", header->GetTitle());
            title = header->GetTitle();
            continue;
        }
        // Fully in view: every card of the section inside the list's window.
        bool whole = child->ChildCount() > 0;
        for (auto& card : child->Children()) {
            const engine::Rect r = rectOf(*card);
            // Checks the vertical extent only, with one unit of slack for rounding. With a view
            // from 100 to 900, a card from 99.5 to 400 passes and one from 98 to 400 does not.
            whole = whole && r.y >= view.y - 1 && r.y + r.h <= view.y + view.h + 1;
        }
        if (whole) inView += (inView.empty() ? "" : ", ") + title;
        // A section without a header still gets an entry, with an empty title.
        if (section.IsNull()) section = engine::Json::Object().Set("title", "");
        engine::Json slots = engine::Json::Array();
        for (auto& card : child->Children())
            if (auto* slot = dynamic_cast<SlotView*>(card.get()); slot && !slot->IsDestroying())
                slots.Push(SlotAnswer(*slot));
        section.Set("slots", slots);
        sections.Push(section);
        section = engine::Json();
    }
    answer.Set("sections", sections);
    answer.Set("inView", inView);
    return answer;
}

// Matches the visible name or the node's name, and the first hit wins when two cards share one.
// Cards already being destroyed are passed over, as a refresh may have just replaced them.
SlotView* FindSlot(RemoteShop& shop, const std::string& name) {
    std::vector<SlotView*> slots;
    shop.Window().CollectAll(slots, false);
    for (SlotView* slot : slots)
        if ((slot->SlotName().GetPlainText() == name || slot->GetName() == name) && !slot->IsDestroying()) return slot;
    return nullptr;
}
}  // namespace

void RegisterShopCommands() {
    playtest::RegisterCommand("shop", [](const std::string& args) -> engine::Json {
        RemoteShop* shop = CurrentShop();
        if (!shop) return playtest::Fail("no shop is registered in this scene");
        if (args.empty()) return ShopAnswer(*shop);
        if (args.rfind("scroll", 0) == 0) {
            ui::ScrollView& list = shop->Window().Scroll();
            // Six is the length of "scroll". "scroll 0.25" parses the rest as 0.25, "scroll 3" is
            // clamped to 1, and text that is no number reads as 0, the top. Plain "scroll" changes
            // nothing and just reports.
            if (args.size() > 6) {
                list.StopMovement();
                list.SetNormalizedPosition(std::clamp(std::strtof(args.c_str() + 6, nullptr), 0.f, 1.f));
                if (playtest::Driver* driver = playtest::GetDriver()) driver->RunFrames(2);
            }
            return engine::Json::Object().Set("scroll", list.GetNormalizedPosition());
        }
        if (args.rfind("buy ", 0) != 0) return playtest::Fail("shop takes nothing, scroll [POSITION], or buy NAME");
        std::string name = args.substr(4);
        // Quotes are optional: buy "Big Pack" and buy Big Pack look for the same card. The size
        // test keeps a lone quote from counting as both the opening and the closing one.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        SlotView* slot = FindSlot(*shop, name);
        if (!slot) return playtest::Fail("no card named \"" + name + "\" in the open shop");
        playtest::Driver* driver = playtest::GetDriver();
        if (!driver) return playtest::Fail("no driver");
        shop->Window().Scroll().StopMovement();
        shop->Window().Scroll().ScrollTo(*slot, 0.5f);
        // The frames let the scroll take effect before the button's reach and place on screen are
        // measured.
        driver->RunFrames(2);
        ui::Button& button = slot->GetBuyButton().GetButton();
        if (!driver->IsReachable(button)) return playtest::Fail("the buy button of \"" + name + "\" cannot be reached");
        const engine::Rect r = driver->ScreenRect(button);
        // The centre of the button: for a rectangle at 100, 200 of 80 by 40 the tap lands at 140,
        // 220.
        driver->TapAt({r.x + r.w / 2, r.y + r.h / 2});
        return engine::Json::Object().Set("pressed", name);
    });
}

}  // namespace game
