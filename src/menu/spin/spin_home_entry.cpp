/*
 * Connects the spin service, the rail button and the spin dialog. The constructor refreshes the
 * cycle, links the signals and queues the dialog when a spin is claimable. A basic spin draws,
 * turns the wheel, grants and claims when it stops, then brings up the premium offer. A premium
 * spin draws, asks `GameManager::Pay` for the advert, grants, then turns its wheel. Both share
 * `_spinning`, which turns away presses while a wheel turns. Delayed callbacks hold an
 * `engine::Ref` to the entry and look the hub up again, since either may be gone by then.
 */
#include "menu/spin/spin_home_entry.h"

#include <sstream>

#include "engine/log.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/pay_button.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/pay_flow.h"
#include "menu/shell/screen_host.h"
#include "menu/spin/game_spin_manager.h"
#include "menu/spin/spin_button.h"
#include "menu/spin/spin_popup.h"
#include "menu/spin/spin_wheel_view.h"
#include "services/analytics/analytic_manager.h"

namespace game {

namespace {

constexpr const char* kPremiumPlacement = "spin_premium";

// Null while no hub is running, so callers ask again each time and test the result.
GameSpinManager* Spin() {
    auto* hub = GameManager::Instance();
    return hub ? &hub->SpinManager() : nullptr;
}

/// A drawn sector that the wheel can show and that carries a reward.
bool IsUsableDraw(int sector, const SpinRewardElement* element) {
    // The pointer is tested before `Reward` is read, and both spin handlers rely on this check
    // before they dereference the optional.
    return sector >= 0 && sector < SpinWheel::SectorCount && element && element->Reward.has_value();
}

void ReportSpinTap() {
    if (auto* hub = GameManager::Instance()) hub->GetAnalyticManager().UIInteract("spin_wheel", "spin", "", "");
}

/// "spin" answers the cycle; "spin wins N" sets its wins; "spin basic JSON"
/// and "spin premium JSON" replace a table, as the remote tuning would.
void RegisterSpinCommands() {
    namespace pt = engine::playtest;
    pt::RegisterCommand("spin", [](const std::string& args) -> engine::Json {
        GameSpinManager* spin = Spin();
        if (!spin) return pt::Fail("the hub is not running");
        std::istringstream in(args);
        std::string what;
        in >> what;
        if (what == "wins") {
            int n = 0;
            if (!(in >> n)) return pt::Fail("usage: spin wins N");
            spin->SetValue(n);
        } else if (what == "basic" || what == "premium") {
            std::string json;
            // `std::ws` skips the blank after the word, then the rest of the line is taken whole,
            // so JSON with spaces in it arrives in one piece.
            std::getline(in >> std::ws, json);
            (what == "basic" ? spin->SetRewardData(json) : spin->SetPremiumRewardData(json));
        } else if (!what.empty()) {
            return pt::Fail("usage: spin [wins N | basic JSON | premium JSON]");
        }
        // Reached by the bare command and after an accepted change, so the reply shows the
        // resulting state.
        const auto& p = spin->GetProgressData();
        return engine::Json::Object()
            .Set("number", p.Number)
            .Set("current", p.CurrentValue)
            .Set("target", p.TargetValue)
            .Set("started", p.IsStarted())
            .Set("claimable", p.IsClaimable());
    });
}

}  // namespace

void RegisterSpinHomeEntries() {
    static bool done = false;
    if (done) return;
    done = true;
    // The factory looks the hub up when the dialog is made, not at registration, and passes null
    // services when there is none.
    ScreenHost::Register<SpinPopup>([] {
        auto* hub = GameManager::Instance();
        return std::make_unique<SpinPopup>(hub ? &hub->SpinManager() : nullptr,
                                           hub ? &hub->GetAudioManager() : nullptr);
    });
    RegisterSpinCommands();
    HomeEntries::Register("spin", 20, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<SpinHomeEntry>(context);
    });
}

SpinHomeEntry::SpinHomeEntry(HomeEntryContext& context)
    : _context(context),
      _button(context.AddRailSlot(HomeRail::Right).Add<SpinButton>()),
      _popup(context.Host.Get<SpinPopup>()) {
    GameSpinManager& spin = context.Hub.SpinManager();
    // The cycle is started, retargeted or stopped before anything reads it.
    spin.RefreshSpinData();
    // Linked after the refresh above, so that call cannot reach `RefreshButton`; the button is
    // first drawn by a later signal or by `OnHomeActive`.
    spin.ValueChangedCallback.Connect(*this, [this](const SpinProgressData&, int) { RefreshButton(); });
    spin.RefreshChangedCallback.Connect(*this, [this](const SpinProgressData&) { RefreshButton(); });
    _button.ImmediateHide();
    _button.ButtonClickedCallback.Connect(*this, [this] {
        if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        // Texts, bar and sectors are filled first: the dialog's preshow step resets its groups and
        // wheels but reads no progress.
        _popup.UpdateViewByCurrentData();
        _context.Host.Show<SpinPopup>();
    });
    _popup.CloseClickedCallback.Connect(*this, [this] {
        // After at least one counted win, closing the dialog reminds the player how many are left;
        // at 0 no balloon appears.
        if (auto* s = Spin(); s && s->GetProgressData().CurrentValue > 0) ShowBalloon();
    });
    _popup.SpinClickedCallback.Connect(*this, [this] { OnSpinPopupSpinClicked(); });
    _popup.SpinPremiumClickedCallback.Connect(*this, [this] { OnSpinPopupPremiumSpinClicked(); });
    _popup.SpinPremiumRejectedCallback.Connect(*this, [this] { OnSpinPopupPremiumSpinRejected(); });
    _popup.ShowStateChangedCallback.Connect(*this, [](Popup&, bool was, bool is) {
        // Lets through the step from hidden to shown alone, so closing the dialog reports no view.
        if (was || !is) return;
        auto* hub = GameManager::Instance();
        if (hub && hub->SpinManager().GetProgressData().IsStarted())
            hub->GetAnalyticManager().ViewSpin(hub->SpinManager().GetProgressData());
    });
    // What the dialog offers, for scripts: "spin_popup".
    engine::playtest::RegisterCommand(*this, "spin_popup", [this](const std::string&) -> engine::Json {
        ui::Button* close = _popup.CloseButton();
        // A button counts as offered when it is both visible in the tree and open to presses.
        return engine::Json::Object()
            .Set("shown", _popup.IsShow())
            .Set("close", close && close->IsActiveInTree() && close->IsInteractable())
            .Set("spin", _popup.SpinButton().IsActiveInTree() && _popup.SpinButton().IsInteractable())
            .Set("premium", _popup.PremiumSpinButton().IsActiveInTree() && _popup.PremiumSpinButton().IsInteractable())
            .Set("reject",
                 _popup.PremiumRejectButton().IsActiveInTree() && _popup.PremiumRejectButton().IsInteractable())
            .Set("basic_turning", _popup.BasicWheel().IsIdle() && _popup.BasicWheel().IsTurning())
            .Set("basic_rotation", _popup.BasicWheel().Disc().GetRotation())
            .Set("premium_rotation", _popup.PremiumWheel().Disc().GetRotation())
            .Set("counters", _popup.AnyCounterShown());
    });
    // Tested after the refresh, so a cycle claimed earlier is already replaced and does not queue
    // the dialog. The press handler above plays no part in a queued opening, so the view is filled
    // here.
    if (spin.GetProgressData().IsClaimable()) {
        _popup.UpdateViewByCurrentData();
        context.Queue.push_back(engine::Ref<Popup>(_popup));
    }
}

void SpinHomeEntry::OnHomeActive(bool active) {
    if (!active) return;
    RefreshButton();
    // Cleared after the refresh, which reads the flag to decide on the balloon.
    _isFirstActive = false;
}

void SpinHomeEntry::RefreshButton() {
    GameSpinManager* spin = Spin();
    if (!spin) return;
    const bool started = spin->GetProgressData().IsStarted();
    _button.SetPresent(started);
    if (!started) return;
    _button.UpdateViewByCurrentData(spin);
    // The balloon comes unasked until the first activation is over, and only while the level
    // equals the minimum: with a minimum of 8, level 9 shows none.
    if (_isFirstActive && _context.Hub.MainLevelManager().LevelNumber() == spin->MinLevelReq()) ShowBalloon();
}

void SpinHomeEntry::ShowBalloon() {
    GameSpinManager* spin = Spin();
    if (!spin) return;
    _button.SetBalloonText(spin->GetProgressData().GetTargetRemaining());
    _button.AnimateShowBalloon();
}

void SpinHomeEntry::OnSpinPopupSpinClicked() {
    GameSpinManager* spin = Spin();
    if (!spin || _spinning || !spin->GetProgressData().IsClaimable()) return;
    const auto [sector, element] = spin->SpinRewardData().GetRandomElement();
    if (!IsUsableDraw(sector, element)) {
        // Nothing to land on: nothing is granted and the player can leave.
        engine::log::Error("Spin: the basic draw gave sector " + std::to_string(sector) +
                           " with no reward to show; nothing is granted");
        _popup.ShowCloseButton(true);
        _popup.SetButtonsInteractable(true);
        return;
    }
    // Copied by value: the table behind `element` can be replaced while the wheel turns.
    const GameItem reward = *element->Reward;
    _spinning = true;
    _popup.SetButtonsInteractable(false);
    engine::Ref<SpinHomeEntry> self(this);
    _popup.AnimateSpin(false, sector).OnComplete([self, sector, reward] {
        SpinHomeEntry* me = self.Get();
        auto* hub = GameManager::Instance();
        if (!me || !hub) return;
        // Cloned ahead of the grant, so `AnimateReward` can count up from the old amounts.
        std::vector<GameItem> before = hub->InventoryManager().GetClonedGameItems();
        std::vector<GameItem> items{reward};
        hub->ProcessGameItems(items);
        GameSpinManager& s = hub->SpinManager();
        // Reported before the refresh, while the progress still describes the cycle being claimed.
        hub->GetAnalyticManager().ClaimSpinReward(false, s.GetProgressData(), reward);
        // The claim time has to be set before the refresh, since a refresh replaces a cycle that
        // is claimed.
        s.GetProgressData().ClaimEpoch =
            static_cast<int32_t>(DateTimeExtension::ToEpoch(DateTimeExtension::GetGameNow()));
        s.RefreshSpinData();
        // The flag drops here, but the buttons stay off until the reward has landed and the offer
        // starts to come up.
        me->_spinning = false;
        auto seq = engine::Sequence(me->_popup);
        seq.Append(me->_popup.AnimateReward(before, reward, false, sector));
        seq.AppendInterval(1);
        seq.AppendCallback([self] {
            if (SpinHomeEntry* m = self.Get()) {
                m->_popup.AnimateShowPremium();
                m->_popup.SetButtonsInteractable(true);
            }
        });
    });
    ReportSpinTap();
}

void SpinHomeEntry::OnSpinPopupPremiumSpinClicked() {
    GameSpinManager* spin = Spin();
    auto* hub = GameManager::Instance();
    if (!spin || !hub || _spinning) return;
    // Drawn before the advert: the advert pays for this very reward.
    const auto [sector, element] = spin->PremiumRewardData().GetRandomElement();
    if (!IsUsableDraw(sector, element)) {
        engine::log::Error("Spin: the premium draw gave sector " + std::to_string(sector) +
                           " with no reward to show; nothing is granted");
        _popup.ShowCloseButton(true);
        return;
    }
    const GameItem reward = *element->Reward;
    PayRequest request;
    request.side = PaySide::Advert;
    request.placement = kPremiumPlacement;
    request.rewards = {reward};
    engine::Ref<SpinHomeEntry> self(this);
    hub->Pay(
        request,
        [self, sector, reward] {
            // Granted as soon as the advert pays: the wheel only shows it.
            auto* h = GameManager::Instance();
            if (!h) return;
            std::vector<GameItem> before = h->InventoryManager().GetClonedGameItems();
            std::vector<GameItem> items{reward};
            h->ProcessGameItems(items);
            h->GetAnalyticManager().ClaimSpinReward(true, h->SpinManager().GetProgressData(), reward);
            // The grant above needs the hub alone; the entry is tested last because it matters
            // only for showing the wheel.
            if (SpinHomeEntry* me = self.Get()) me->DoSpinPremium(sector, reward, before);
        },
        *this);
    ReportSpinTap();
}

void SpinHomeEntry::DoSpinPremium(int sector, const GameItem& reward, const std::vector<GameItem>& inventories) {
    _spinning = true;
    _popup.SetButtonsInteractable(false);
    engine::Ref<SpinHomeEntry> self(this);
    // `inventories` refers to a local of the caller that ends before the wheel stops, so the
    // callback carries its own copy.
    _popup.AnimateSpin(true, sector).OnComplete([self, sector, reward, inventories] {
        SpinHomeEntry* me = self.Get();
        if (!me) return;
        auto seq = engine::Sequence(me->_popup);
        seq.Append(me->_popup.AnimateReward(inventories, reward, true, sector));
        seq.AppendInterval(2);
        seq.AppendCallback([self] {
            if (SpinHomeEntry* m = self.Get()) {
                // Unlike in the basic spin, the flag stays up through the whole reward scene. The
                // buttons remain off as the dialog hides; `OnPopupPreshow` enables them at the
                // next opening.
                m->_spinning = false;
                m->_popup.AnimateHide();
            }
        });
    });
}

void SpinHomeEntry::OnSpinPopupPremiumSpinRejected() {
    if (_spinning) return;
    if (GameSpinManager* spin = Spin()) spin->RefreshSpinData();
    // Switched off before the hide, so a second press during the animation does nothing.
    _popup.SetButtonsInteractable(false);
    _popup.AnimateHide();
}

}  // namespace game
