#pragma once
// What the main town's content and the New-Year town's content share on
// screen: the people views (the person bar, the add-person button, the lot
// and building balloons, the birth choice and the card that follows a drag),
// the lot or building a tap opened a balloon on, dragging a person from the
// bar into a balloon slot and taking one back, and the link to the camera's
// taps. Each content keeps what differs: its town, its prices and dialogs,
// its guide and what a tap on a lot or a building does.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/game_item.h"
#include "town/objects/town_personal_data.h"

namespace game {

class AddPersonButton;
class Building;
class CoinRVPayOption;
class ITAAddiProvider;
enum class PaySide;
class TownBalloon;
class TownBirthAnimator;
class TownBirthChoiceItem;
class TownBirthChoiceView;
class TownCameraManager;
class TownLotView;
class TownPerson;
class TownPersonBar;
class TownPersonBarTab;
class TownPersonDragger;
class TownPersonReturner;
class TownPersonSlot;
class TownView;

/// The base of a town content. The content builds its screen, calls
/// `BuildPeopleViewsOn` with the node they stand on while it is made, and
/// `LinkPeopleViews` once in its set-up before its own wiring. It answers
/// which town the balloons belong to (`BalloonTown`), and what a drop, a
/// birth pick or a balloon's clear button does.
class TownContentBase : public engine::Node {
public:
    ~TownContentBase() override;

    TownPersonBar& PersonBar() { return *_personBar; }
    AddPersonButton& GetAddPersonButton() { return *_addPersonButton; }
    TownBalloon& LotBalloon() { return *_lotBalloon; }
    TownBalloon& BuildingBalloon() { return *_buildingBalloon; }
    TownBirthChoiceView& BirthChoiceView() { return *_birthChoiceView; }

    /// The lot or building whose balloon a tap opened; cleared as its balloon hides.
    TownLotView* FocusLot() const { return _focusLot.Get(); }
    Building* FocusBuilding() const { return _focusBuilding; }
    engine::Signal<TownLotView&> LotSelectedCallback;
    engine::Signal<Building&> BuildingSelectedCallback;
    /// The not-enough dialog's play button: the menu starts the next main level.
    engine::Signal<> RequestPlayMainCallback;

    virtual TownCameraManager& CameraManager() = 0;
    virtual void SaveTown() = 0;
    virtual void OnAddPersonButtonClicked() = 0;
    virtual void OnBirthChoicePicked(TownBirthChoiceItem& item, GameItemType costType) = 0;
    virtual void OnLotBalloonClearSlotClicked(int slot) = 0;
    void HideAllBalloons();
    /// A bar tab switched on shows only the cards it lets through.
    void FilterPersons(TownPersonBarTab& tab, bool isActive);
    /// Takes the person's card out of the bar (the first of that id).
    virtual void RemovePerson(const TownPersonData& record);

protected:
    explicit TownContentBase(std::string name);
    /// The hub's button feedback, with its sound or without (nothing without a hub).
    static void Feedback();
    static void SilentFeedback();
    /// The live-ops adapter outlives the menu: a content going away stops it
    /// asking the content for analytics data.
    static void ReleaseAddiProvider(const ITAAddiProvider& provider);

    void BuildPeopleViewsOn(engine::Node& screen);
    void LinkPeopleViews();

    /// The town whose lots the balloons open on; null while there is none.
    virtual TownView* BalloonTown() const = 0;
    /// Whether a placed person shows the X that takes them back to the bar.
    virtual bool CanClearSlots() const { return true; }
    /// A drop filled a slot of the building (before the town is saved).
    virtual void OnPersonDropped(Building&) {}
    /// A card of the bar was tapped, not dragged (it has wobbled already).
    virtual void OnPersonTapped(TownPerson&) {}
    /// The bar changed: the lots' notices may have.
    virtual void RefreshLotNotifs() = 0;
    /// Makes the person's card at the end of the bar.
    virtual TownPerson& AddPersonCard(const TownPersonData& record);

    /// The cards waiting in the bar, in bar order, without those on their way out.
    std::vector<TownPerson*> LivePersonCards() const;
    std::vector<TownPersonData> PersonRecords() const;
    void ClearPersonCards();
    void RenamePersonCards();
    bool IsFocusLotOfBalloonTown() const;
    /// Opens the lot balloon over the lot at `anchor` (from the balloon's middle).
    engine::Tween ShowLotBalloon(TownLotView& lot, engine::Vec2 anchor, bool canClearSlots);
    /// The focus lot's person in `slot` goes back to the bar, flying there.
    void ReturnSlotPersonToBar(int slot);

    /// Opens the birth choice on the cached candidates, drawn with `draw`
    /// when fewer than three are cached; false, logged under `who`, when no
    /// three can be drawn.
    bool OpenBirthChoice(const std::function<std::vector<TownPersonData>()>& draw, std::string_view who);
    /// Whether the candidate is still among those offered (a late payment asks).
    bool IsBirthChoiceOffered(const TownPersonData& record) const;
    /// The choice's card showing the candidate, where a birth's flight starts; null when gone.
    TownPerson* BirthChoiceCard(const TownPersonData& record) const;
    /// The add-person button's price, pulsing while `held` pays it.
    void ShowBirthCost(int cost, int held);
    /// How a birth choice's pick is paid for `costType` (coins, an advert or
    /// nothing), and what it costs: the same in both towns.
    struct BirthPick {
        PaySide side{};
        GameItem cost;
    };
    static BirthPick BirthPickOf(const CoinRVPayOption& option, GameItemType costType);
    /// A person as the playtest answers show it: id, portrait, name, gender, occupation.
    static engine::Json PersonAnswer(const TownPersonData& d);

    bool OnTownPersonDraggerSelectPerson(TownPerson& person);
    void OnTownPersonDraggerIdle();
    /// A tap lifts the card a little and lets it wobble back: it can be
    /// picked up, but only by a drag.
    void OnTownPersonDraggerTap(TownPerson& person);
    void OnTownPersonDraggerDrag(engine::Vec2 position);
    void OnTownPersonDraggerStartDrag(TownPerson& person, engine::Vec2 position);
    void OnTownPersonDraggerEnterSlot(TownPersonSlot& slot);
    void OnTownPersonDraggerExitSlot(TownPersonSlot& slot);
    void OnTownPersonDraggerEndDrag(TownPerson* person, TownPersonSlot* slot);

    /// Attaches or detaches the camera's tap callbacks, once each way.
    void LinkCamera(bool link);
    virtual void OnCameraSelectNothing() = 0;
    virtual void OnCameraSelectTown(TownView*) { OnCameraSelectNothing(); }
    virtual void OnCameraSelectTownLot(TownLotView* lot) = 0;
    virtual void OnCameraManagerSelectBuilding(Building* building) = 0;

    std::vector<engine::Ref<TownPerson>> _personCards;
    std::vector<TownPersonData> _townPersonChoices;
    TownPersonBar* _personBar = nullptr;
    AddPersonButton* _addPersonButton = nullptr;
    TownBalloon* _lotBalloon = nullptr;
    TownBalloon* _buildingBalloon = nullptr;
    TownBirthChoiceView* _birthChoiceView = nullptr;
    TownPersonDragger* _townPersonDragger = nullptr;
    TownPerson* _dummyDragPerson = nullptr;
    engine::Node* _flyLayer = nullptr;
    std::unique_ptr<TownBirthAnimator> _birthAnimator;
    std::unique_ptr<TownPersonReturner> _personReturner;
    engine::Tween _birthTween, _tapWobble;
    engine::Ref<TownPerson> _wobblingCard;
    engine::Ref<TownLotView> _focusLot;
    Building* _focusBuilding = nullptr;
    bool _isTownCamLinked = false;
};

}  // namespace game
