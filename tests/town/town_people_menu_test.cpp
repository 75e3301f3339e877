// The town's people on the town screen: a payment that arrives after the
// player moved on gives no birth, moving to another town closes the choice,
// and auto-fill's flight survives taps and opens the model choice only for
// the building it filled; a card in flight cannot be lifted; a tapped card
// wobbles.
#include "engine/files.h"
#include "engine/input.h"
#include "engine/json.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "hub/foundation/personal_data.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/menu_fixture.h"
#include "menu/shell/main_menu_content_manager.h"
#include "town/objects/town.h"
#include "town/rules/game_town_manager.h"
#include "town/tutorial/town_tutorial_manager.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
#include "town/views/people/town_person_dragger.h"
#include "town/views/town_camera_manager.h"
#include "town/views/town_manager.h"
#include "town/views/town_view.h"

using namespace menutest;
using game::GameItemType;
using game::MainMenuContentType;

namespace {

class TownPeopleTest : public MenuTest {
protected:
    void Open(bool autoFill = false) {
        StartHub();
        hub->MainLevelManager().SetLevelNumber(4);
        OpenMenu();
        if (autoFill) {
            // The tuning arrives with the hub's start; the town copies it when the menu is made.
            hub->TownManager().SetIsAutoFill(true);
            OpenMenu();
        }
        hub->InventoryManager().AddItem(GameItemType::Hammer, 10);
        menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
        Seconds(0.5f);
    }
    game::TownManager& Town() { return menu->Town(); }
    int Hammers() { return hub->InventoryManager().GetItemQuantity(GameItemType::Hammer); }
    game::TownBirthChoiceItem& Item(int k) { return *Town().BirthChoiceView().Items()[static_cast<size_t>(k)]; }
    game::TownLotView& Lot(const std::string& id) {
        return *dynamic_cast<game::TownLotView*>(Town().LatestTown()->Find("Lot_" + id));
    }
    game::TownPersonDragger::State DragState() {
        return dynamic_cast<game::TownPersonDragger*>(Town().Find("TownPersonDragger"))->CurrentState();
    }
    /// A finger pressed on the card and moved well up, as a lift out of the bar
    /// (the engine's screen points rise upwards); left held.
    void PressAndLift(game::TownPerson& card) {
        const engine::Vec2 at = engine::scenes::Current()->GetCamera().WorldToScreen(card.GetWorldRect().Center());
        engine::input::PushTouchDown(0, at);
        app.Step(1.f / 64);
        for (int i = 1; i <= 3; ++i) {
            engine::input::PushTouchMove(0, at + engine::Vec2{0, 40.f * static_cast<float>(i)});
            app.Step(1.f / 64);
        }
        _lift = at + engine::Vec2{0, 120};
    }
    void Release() {
        engine::input::PushTouchUp(0, _lift);
        app.Step(1.f / 64);
        app.Step(1.f / 64);
    }
    /// Cards still flying over the town (a birth's or a return's stand-in).
    int FlyingCards() {
        int n = 0;
        for (const auto& child : Town().Find("PersonFlyLayer")->Children())
            if (dynamic_cast<game::TownPerson*>(child.get()) && child->GetName() != "DragPerson" &&
                !child->IsDestroying())
                ++n;
        return n;
    }
    engine::Vec2 _lift;
};

TEST_F(TownPeopleTest, AnAdvertThatPaysAfterAMoveToTheNextTownGivesNoBirth) {
    Open();
    game::TownView& first = *Town().FocusTown();
    const int hammers = Hammers();
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    ASSERT_TRUE(Town().BirthChoiceView().IsShown());
    Town().OnBirthChoicePicked(Item(0), GameItemType::Ads);
    // While the advert runs the player moves on: the choice closes at once.
    Town().NavigateNextTown();
    EXPECT_FALSE(Town().BirthChoiceView().IsShown());
    Seconds(10);
    EXPECT_NE(Town().FocusTown(), &first);
    EXPECT_TRUE(Town().Persons().empty());
    EXPECT_EQ(first.GetTown().BirthCount(), 0);
    EXPECT_EQ(Hammers(), hammers);

    // Back home the same advert pick does give the person, once.
    Town().NavigatePrevTown();
    Seconds(1);
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    Town().OnBirthChoicePicked(Item(0), GameItemType::Ads);
    Town().OnBirthChoicePicked(Item(0), GameItemType::Ads);
    Seconds(10);
    EXPECT_EQ(Town().Persons().size(), 1u);
    EXPECT_EQ(first.GetTown().BirthCount(), 1);
    EXPECT_EQ(Hammers(), hammers - 1);
}

TEST_F(TownPeopleTest, ABornCardCannotBeTakenUntilItLandsAndASavedPersonKeepsItsRecord) {
    Open();
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    const game::TownPersonData picked = Item(1).PersonData;
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    ASSERT_EQ(Town().Persons().size(), 1u);
    game::TownPerson& card = *Town().Persons().front();
    EXPECT_TRUE(card.IsInFlight());
    Seconds(1.5f);
    EXPECT_FALSE(card.IsInFlight());
    const auto& saved = game::PersonalDataManager::Instance().GetPersonalData<game::TownPersonalData>().PersonsData();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->ID(), picked.ID());
    EXPECT_EQ(saved[0]->PortraitName(), picked.PortraitName());
    EXPECT_EQ(saved[0]->PersonName(), picked.PersonName());

    // The next run reads the file afresh: the person comes back as they were born.
    game::PersonalDataManager::ResetInstance();
    OpenMenu();
    menu->ContentManager().SetActiveContent(MainMenuContentType::Town);
    Seconds(0.5f);
    ASSERT_EQ(Town().Persons().size(), 1u);
    const game::TownPerson& back = *Town().Persons().front();
    EXPECT_EQ(back.ID(), picked.ID());
    EXPECT_EQ(back.ToData().PortraitName(), picked.PortraitName());
    EXPECT_EQ(back.Gender(), picked.Gender());
    EXPECT_EQ(back.Occupation(), picked.Occupation());
}

// Memory files that note, at each file saved (renamed into place) or line
// appended (the analytics), the town's record if it was the file saved and
// the hammers the preferences hold on disk just then.
class WatchedFiles : public engine::FileSystem {
public:
    struct Save {
        std::string record;  // the town's record, when it was the file saved
        int hammers;
    };
    std::vector<Save> saves;
    bool Read(const std::string& p, std::string& out) override { return _in->Read(p, out); }
    bool Write(const std::string& p, std::string_view d) override { return _in->Write(p, d); }
    bool Sync(const std::string& p) override { return _in->Sync(p); }
    bool Rename(const std::string& from, const std::string& to) override {
        if (!_in->Rename(from, to)) return false;
        Note(to);
        return true;
    }
    bool Remove(const std::string& p) override { return _in->Remove(p); }
    bool Exists(const std::string& p) override { return _in->Exists(p); }
    bool MakeDirs(const std::string& p) override { return _in->MakeDirs(p); }
    std::vector<std::string> List(const std::string& f) override { return _in->List(f); }
    long long Size(const std::string& p) override { return _in->Size(p); }
    bool Append(const std::string& p, std::string_view d) override {
        if (!_in->Append(p, d)) return false;
        Note("");
        return true;
    }

private:
    std::unique_ptr<engine::FileSystem> _in = engine::MakeMemoryFileSystem();
    void Note(const std::string& file) {
        std::string record, prefs;
        if (file == "TownPersonalData.dat") _in->Read(file, record);
        _in->Read("preferences.json", prefs);
        saves.push_back({record, engine::Json::Parse(prefs)["PrefKey_Item_Hammer"].AsInt(-1)});
    }
};

// A kill may fall between any two writes of a birth: the write that follows
// the town's record holding the person (or the end of the birth) finds its
// hammers spent on disk, not a second later.
TEST_F(TownPeopleTest, ABirthsRecordIsFollowedAtOnceByItsPrice) {
    auto owned = std::make_unique<WatchedFiles>();
    WatchedFiles& files = *owned;
    engine::files::Set(std::move(owned));
    Open();
    engine::prefs::Flush();
    const int hammers = Hammers();
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    const std::string id = Item(1).PersonData.ID();
    files.saves.clear();
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    std::string prefs;
    ASSERT_TRUE(engine::files::Get().Read("preferences.json", prefs));
    files.saves.push_back({"", engine::Json::Parse(prefs)["PrefKey_Item_Hammer"].AsInt(-1)});
    int withPerson = 0;
    for (size_t i = 0; i + 1 < files.saves.size(); ++i) {
        if (files.saves[i].record.find(id) == std::string::npos) continue;
        ++withPerson;
        EXPECT_EQ(files.saves[i + 1].hammers, hammers - 1) << "after save " << i;
    }
    EXPECT_GT(withPerson, 0);
}

TEST_F(TownPeopleTest, AutoFillLandsThroughTapsAndOpensTheChoiceOnlyForTheFilledLot) {
    Open(true);
    std::vector<std::string> opened;
    engine::Object listener;
    Town().BuildingFilledCallback.Connect(
        listener, [&](game::TownLotView& lot) { opened.push_back(lot.GetBuilding().BuildingId()); });
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    // Taps during the flight: on the sky, then on a closed lot.
    Seconds(0.1f);
    Town().CameraManager().SelectAt({-100000, -100000});
    Town().CameraManager().SelectAt(Lot("bakery").GetWorldRect().Center());
    Seconds(2);
    EXPECT_TRUE(Town().Persons().empty());
    game::Building& cottage = Lot("cottage").GetBuilding();
    EXPECT_TRUE(cottage.IsAllPersonFilled());
    EXPECT_FALSE(cottage.IsBuilt());
    EXPECT_EQ(opened, std::vector<std::string>{"cottage"});

    // The next person goes to a building of the next step, which is not full yet: nothing opens.
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    Seconds(2);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(Town().LotBalloon().IsShow());
}

// Places the landed bar card in a cottage slot it fits and opens the cottage's
// balloon; answers the slot.
int PlaceInCottage(game::TownManager& town, game::TownPerson& card, game::Building& cottage) {
    cottage.LazyInitializePersonsData();
    int slot = 0;
    while (!card.IsReqValid(cottage.PersonReqs()[static_cast<size_t>(slot)])) ++slot;
    town.FillPersonToBuildingSlot(card, cottage, slot, true);
    return slot;
}

TEST_F(TownPeopleTest, ACardInFlightCannotBeLiftedUntilItLands) {
    using State = game::TownPersonDragger::State;
    Open();
    // The guide's masks would take the finger, and it lets nobody out of a slot.
    Town().TutorialManager().Halt();
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    game::TownPerson& born = *Town().Persons().front();
    ASSERT_TRUE(born.IsInFlight());
    // The finger on the card's place in the bar while the birth still flies there.
    PressAndLift(born);
    EXPECT_EQ(DragState(), State::Idle);
    Release();
    Seconds(1.5f);
    ASSERT_FALSE(born.IsInFlight());
    PressAndLift(born);
    EXPECT_EQ(DragState(), State::Dragging) << "landed, the same gesture lifts it";
    Release();
    Seconds(0.5f);

    // A person taken back out of a slot flies home the same way.
    game::TownLotView& lot = Lot("cottage");
    const int slot = PlaceInCottage(Town(), born, lot.GetBuilding());
    Town().AnimateShowLotBalloon(lot, false);
    Seconds(0.5f);
    Town().OnLotBalloonClearSlotClicked(slot);
    ASSERT_EQ(Town().Persons().size(), 1u);
    game::TownPerson& back = *Town().Persons().front();
    ASSERT_TRUE(back.IsInFlight());
    PressAndLift(back);
    EXPECT_EQ(DragState(), State::Idle);
    Release();
    Seconds(1);
    ASSERT_FALSE(back.IsInFlight());
    PressAndLift(back);
    EXPECT_EQ(DragState(), State::Dragging);
    Release();
}

TEST_F(TownPeopleTest, ATappedCardWobblesAndComesToRestWherePlacedNobody) {
    Open();
    Town().TutorialManager().Halt();
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    Seconds(1.5f);
    game::TownPerson& card = *Town().Persons().front();
    const engine::Vec2 at = engine::scenes::Current()->GetCamera().WorldToScreen(card.GetWorldRect().Center());
    auto tap = [&] {
        engine::input::PushTouchDown(0, at);
        app.Step(1.f / 64);
        engine::input::PushTouchUp(0, at);
        app.Step(1.f / 64);
    };
    tap();
    Seconds(0.1f);
    EXPECT_NE(card.GetRotation(), 0.f) << "the tap shows at once";
    // A second tap mid-wobble starts it over; either way the card comes to rest upright.
    tap();
    Seconds(1);
    EXPECT_EQ(card.GetRotation(), 0.f);
    EXPECT_EQ(card.GetScale().x, 1.f);
    EXPECT_EQ(Town().Persons().size(), 1u);
    EXPECT_EQ(DragState(), game::TownPersonDragger::State::Idle);
}

TEST_F(TownPeopleTest, ACardGoneDuringItsFlightTakesItsStandInAlong) {
    Open();
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    Town().Persons().front()->DestroyPerson();
    EXPECT_EQ(FlyingCards(), 1);
    Seconds(1.5f);
    EXPECT_EQ(FlyingCards(), 0);
    EXPECT_TRUE(Town().Persons().empty());

    // The same for a person on the way back from a slot.
    Town().TutorialManager().Halt();
    Town().OnAddPersonButtonClicked();
    Seconds(1.5f);
    Town().OnBirthChoicePicked(Item(1), GameItemType::None);
    Seconds(1.5f);
    game::TownLotView& lot = Lot("cottage");
    const int slot = PlaceInCottage(Town(), *Town().Persons().front(), lot.GetBuilding());
    Town().AnimateShowLotBalloon(lot, false);
    Seconds(0.5f);
    Town().OnLotBalloonClearSlotClicked(slot);
    ASSERT_EQ(FlyingCards(), 1);
    Town().Persons().front()->DestroyPerson();
    Seconds(1);
    EXPECT_EQ(FlyingCards(), 0);
    EXPECT_TRUE(Town().Persons().empty());
}

}  // namespace
