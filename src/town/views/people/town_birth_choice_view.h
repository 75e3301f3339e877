#pragma once
// Paying hammers for a new townsperson: the bar of three candidates (the
// first one exclusive, paid with coins or an advert), the flight of the
// picked person into the person bar, and the dialog shown when the hammers
// run short. Presentation only: the town content decides costs and births.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/popup.h"
#include "services/ads/coin_rv_pay_option.h"
#include "town/objects/town_personal_data.h"

namespace game {

class DialogFrame;
class DockEdgeButton;
class PayButton;
class TownPerson;

/// One candidate: the requirement it was made for, its card and its pick
/// buttons (free; or coins and an advert for the exclusive one).
class TownBirthChoiceItem : public engine::Node {
public:
    /// Its buttons are "PickFree_<index>", "PickCoin_<index>" and "PickAd_<index>".
    TownBirthChoiceItem(int index, const engine::Layout& layout);
    void SetupView(const TownPersonData& record);
    /// Coins shown when the coin side is on, the advert when its side is on,
    /// the free button when neither is.
    void UpdatePayButtons(const CoinRVPayOption& option);
    void SetCoinPriceText(int price);
    TownPerson& Person() { return _townPerson; }
    TownPersonData PersonData;
    PayButton& FreeButton() { return _pickNormalButton; }
    PayButton& CoinButton() { return _pickCoinButton; }
    PayButton& AdButton() { return _pickAdButton; }

    engine::Signal<TownBirthChoiceItem&, GameItemType> PickCallback;

private:
    /// The word every pick button reads beside its price.
    static std::string PickWord();

    ui::Label& _titleText;
    TownPerson& _townPerson;
    PayButton& _pickNormalButton;
    PayButton& _pickCoinButton;
    PayButton& _pickAdButton;
};

/// The bar of three candidates over a dim shade. Hidden, it lets every touch
/// through; shown, it takes them all.
class TownBirthChoiceView : public engine::Node {
public:
    TownBirthChoiceView();
    ~TownBirthChoiceView() override;

    float ShowDuration = 0.15f, BarScaleDuration = 0.3f, ItemScaleDuration = 0.3f, ItemScaleInterval = 0.1f,
          HideDuration = 0.15f;

    /// Item k shows candidate k; the list holds at least three records.
    void SetupView(const std::vector<TownPersonData>& candidates);
    engine::Tween AnimateShow(bool canClose, bool canReshuffle);
    engine::Tween AnimateHide();
    void ImmediateHide();
    bool IsShown() const { return _shown; }
    void SetReshuffleCostText(int price);
    const std::vector<TownBirthChoiceItem*>& Items() const { return _items; }
    DockEdgeButton& CloseButton() { return _closeButton; }

    engine::Signal<> CloseCallback;
    engine::Signal<> ReshuffleCallback;
    /// When the show animation starts.
    engine::Signal<> ShowStartCallback;

private:
    ui::Image& _shade;
    engine::Node& _barRectTransform;
    ui::Label& _title;
    std::vector<TownBirthChoiceItem*> _items;
    ui::Button& _reshuffleButton;
    ui::Label& _reshuffleCostText;
    DockEdgeButton& _closeButton;
    engine::Node& _blink;
    engine::Tween _showSequence, _fade;
    bool _shown = false;
};

/// The flight of a picked candidate into the bar: a shine and a pop for a
/// paid pick, a short pause for a free one.
class TownBirthAnimator : public engine::Object {
public:
    TownBirthAnimator(engine::Node& parent, engine::Node& shine);
    float ShineFadeInDuration = 0.2f, PersonUpscale = 1.2f, PersonUpscaleDuration = 0.45f, PersonIdleDuration = 0.1f,
          PersonDownscaleDuration = 0.2f, ShineFadeOutDuration = 0.25f;
    void Initialize();
    /// The flight's tween and its flying card (owned by the parent; the
    /// caller destroys it on arrival). The new bar card is hidden until then.
    std::pair<engine::Tween, TownPerson*> AnimateBirth(TownPerson& refPerson, TownPerson& person, bool isHighlight);

private:
    engine::Ref<engine::Node> _parent, _shine;
};

/// "Not enough hammers": the play button leads to the next main level.
class NotEnoughHammerPopup : public Popup {
public:
    NotEnoughHammerPopup();
    void SetButtonText(int level);
    void SetButtonText(const std::string& text);
    const std::string& ButtonText() const;
    /// Speaks of another currency than hammers (an event's own births).
    void SetCurrency(const std::string& title, const std::string& text, const engine::Sprite& icon);
    L10NString ButtonTextFormatL10N{"UI/general.level_number", "Level {0}"};
    /// -1: no offer banner stands in this dialog.
    int GetBannerOfferId() const { return -1; }
    /// The close button: hides, then `CloseClickedCallback`.
    void OnCloseButtonClicekd();
    /// The play button: `ButtonClickedCallback` only; the dialog does not hide itself.
    void OnButtonClicked();

    engine::Signal<> CloseClickedCallback;
    engine::Signal<> ButtonClickedCallback;

protected:
    void OnPopupPreshow() override;

private:
    DialogFrame& _frame;
    ui::Button& _button;
    ui::Label& _buttonText;
};

}  // namespace game
