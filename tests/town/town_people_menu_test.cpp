// The town's people on the town screen: a payment that arrives after the
// player moved on gives no birth, moving to another town closes the choice,
// and auto-fill's flight survives taps and opens the model choice only for
// the building it filled.
#include "hub/foundation/personal_data.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/menu_fixture.h"
#include "menu/shell/main_menu_content_manager.h"
#include "town/objects/town.h"
#include "town/rules/game_town_manager.h"
#include "town/views/people/town_balloon.h"
#include "town/views/people/town_birth_choice_view.h"
#include "town/views/people/town_person.h"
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
    const auto& saved = game::PersonalDataManager::Instance().GetPersonalData<game::TownPersonalData>().PersonsData;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->ID(), picked.ID());
    EXPECT_EQ(saved[0]->PortraitName(), picked.PortraitName());
    EXPECT_EQ(saved[0]->PersonName(), picked.PersonName());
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

}  // namespace
