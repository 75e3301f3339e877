#pragma once
// Turning broken ingots back into ingots on the event town's screen: the
// button with its hint, count badge and cooldown, and the dialog that asks
// for an advert and shows the mended ingots flying into their counter. The
// rule (how many, how often) is the event town content's.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"

namespace game {

class AudioManager;
class CurrencyView;
class DialogFrame;
class PayButton;
class SpawnExplodeSpawner;

/// The reclaim button. `UpdateButtonView` hides it while no broken ingot is
/// held; otherwise it shows the count badge (above one) and either the claim
/// label or, while a cooldown runs, the time left, counted down once a
/// second of real time while the button is shown.
class ReclaimIngotButton : public engine::Node {
public:
    ReclaimIngotButton(std::string name, const engine::Layout& layout);
    void UpdateButtonView(int ingotCount, int64_t reclaimCooldown);
    void SetBalloonActive(bool value);
    void Tick();
    int64_t Cooldown() const { return _reclaimCooldown; }
    bool IsCoolingDown() const;
    bool IsBalloonShown() const;
    bool IsNotifShown() const;
    ui::Button& GetButton() { return _button; }

    engine::Signal<> ButtonClickedCallback;

    void OnEnable() override;
    void OnDisable() override;

private:
    ui::Button& _button;
    engine::Node& _balloonGO;
    engine::Node& _notifGO;
    ui::Label& _notifText;
    engine::Node& _claimTextGO;
    engine::Node& _cooldownGO;
    ui::Label& _cooldownText;
    engine::Tween _tickTween;
    int64_t _reclaimCooldown = 0;
};

/// The reclaim dialog. `SetData` before each show. The reclaim button raises
/// `ReclaimCallback` (the owner pays and grants); the close button raises
/// `CloseCallback` and hides the dialog.
class ReclaimIngotPopup : public Popup {
public:
    static constexpr int MaxFlyingIngots = 20;
    explicit ReclaimIngotPopup(AudioManager* sounds = nullptr);
    void SetData(int brokenIngotCount, int reclaimCount);
    void SetButtonsInteractable(bool value);
    /// Shows the ingot counter at `initIngotQty`, flies up to 20 ingots into
    /// it counting to the full total, waits 0.5 s and hides the counter.
    engine::Tween AnimateReclaimIngot(int initIngotQty, int ingotReward);
    CurrencyView& IngotView() { return _ingotView; }
    PayButton& ReclaimButton() { return _reclaimButton; }
    ui::Button& CloseButton();
    const std::string& ReclaimText() const { return _reclaimText; }

    engine::Signal<> CloseCallback;
    engine::Signal<> ReclaimCallback;

protected:
    void OnPopupPreshow() override;

private:
    AudioManager* _sounds;
    DialogFrame& _frame;
    ui::Image& _brokenIngotImage;
    ui::Label& _countText;
    ui::Label& _descText;
    PayButton& _reclaimButton;
    CurrencyView& _ingotView;
    SpawnExplodeSpawner& _ingotExploder;
    L10NString _reclaimL10N{"UI/reclaim_ingot_popup.reclaim_button", "Reclaim {0}"};
    std::string _reclaimText;
    engine::Tween _reclaimTween;
};

}  // namespace game
