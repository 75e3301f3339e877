/*
 * Lists the model classes the back end should know, in one function that fills the type table it
 * is given. It covers the models of config_models.h as well as the QIV and TS ones. A new model
 * class needs a line here besides its own declaration.
 */
#include "liveops/models/data_editor.h"

namespace game::DataEditor {

// The caller owns the table; this only adds to it and keeps no state.
void RegisterTypes(sdk::backend::ModelTypes& types) {
    // The SDK types that the field lists mention, GameEvent, StoreItem and Reward, are not added
    // here.
    types.Add<Models::CoinRVPayOption>();
    types.Add<Models::EventCalendar>();
    types.Add<Models::BattlePass>();
    types.Add<Config::Game>();
    types.Add<Config::MainLevel>();
    types.Add<Config::Booster>();
    types.Add<Config::Witness>();
    types.Add<Config::LevelQuest>();
    types.Add<Config::Story>();
    types.Add<Config::DailyChallenge>();
    types.Add<Config::EscapeRoom>();
    types.Add<Config::Town>();
    types.Add<Config::Energy>();
    types.Add<Config::PiggyBank>();
    types.Add<Config::Spin>();
    types.Add<Config::DailyReward>();
    types.Add<Config::League>();
    types.Add<Config::Combo>();
    types.Add<Config::EventCalendarConfig>();
    types.Add<Config::BattlePassConfig>();
    types.Add<Config::Ads::InterOpen>();
    types.Add<Config::Ads::Interstitial>();
    types.Add<Config::Ads::RV>();
    // A different type from Config::DailyChallenge above, so both lines are needed.
    types.Add<Economy::DailyChallenge>();
    // The leading game:: is required: data_editor.h declares a QIV namespace inside DataEditor,
    // and a bare QIV::Items here would find that one, which has no MyItem type.
    types.Add<game::QIV::Items::MyItem>();
    types.Add<game::QIV::Items::MyStoreItem>();
    types.Add<game::QIV::Utils::MyItemBundle>();
    types.Add<game::QIV::EventPlacement>();
    types.Add<game::QIV::PopupEventPlacement>();
    types.Add<game::QIV::RewardsUI>();
    types.Add<game::QIV::OfferBadgeUI>();
    types.Add<game::QIV::Shop::ShopSlotUI>();
    types.Add<game::QIV::Shop::BadgeInfo>();
    types.Add<game::QIV::Shop::ShopUISettings>();
    types.Add<game::QIV::Shop::ShopSettings>();
    types.Add<game::QIV::Shop::MyShopSection>();
    types.Add<game::QIV::Shop::MyShopSlot>();
    types.Add<game::QIV::Offers::BannerUI>();
    types.Add<game::QIV::Offers::TLOPopupUI>();
    types.Add<game::QIV::Offers::OfferButtonUI>();
    types.Add<game::QIV::Offers::COPopupUI>();
    types.Add<game::QIV::Offers::COShopSlotUI>();
    types.Add<game::QIV::Offers::ChooseOneSlotUI>();
    types.Add<game::QIV::Offers::ChooseOnePopupUI>();
    types.Add<game::QIV::Offers::OfferPopupSettings>();
    types.Add<game::QIV::Offers::OfferButtonSettings>();
    types.Add<game::QIV::Offers::OfferBannerSettings>();
    types.Add<game::QIV::Offers::OfferTLO>();
    types.Add<game::QIV::Offers::OfferCO>();
    types.Add<game::QIV::Offers::OfferChooseOne>();
    types.Add<TS::Leagues::Reward>();
    types.Add<TS::Leagues::RankRewards>();
    types.Add<TS::Leagues::LeagueLevel>();
    types.Add<TS::TS_LeaguesConfig>();
}

}  // namespace game::DataEditor
