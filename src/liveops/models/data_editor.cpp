#include "liveops/models/data_editor.h"

namespace game::DataEditor {

void RegisterTypes(sdk::backend::ModelTypes& types) {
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
    types.Add<Economy::DailyChallenge>();
    types.Add<QIV::Items::MyItem>();
    types.Add<QIV::Items::MyStoreItem>();
    types.Add<QIV::Utils::MyItemBundle>();
    types.Add<QIV::EventPlacement>();
    types.Add<QIV::PopupEventPlacement>();
    types.Add<QIV::RewardsUI>();
    types.Add<QIV::OfferBadgeUI>();
    types.Add<QIV::Shop::ShopSlotUI>();
    types.Add<QIV::Shop::BadgeInfo>();
    types.Add<QIV::Shop::ShopUISettings>();
    types.Add<QIV::Shop::ShopSettings>();
    types.Add<QIV::Shop::MyShopSection>();
    types.Add<QIV::Shop::MyShopSlot>();
    types.Add<QIV::Offers::BannerUI>();
    types.Add<QIV::Offers::TLOPopupUI>();
    types.Add<QIV::Offers::OfferButtonUI>();
    types.Add<QIV::Offers::COPopupUI>();
    types.Add<QIV::Offers::COShopSlotUI>();
    types.Add<QIV::Offers::ChooseOneSlotUI>();
    types.Add<QIV::Offers::ChooseOnePopupUI>();
    types.Add<QIV::Offers::OfferPopupSettings>();
    types.Add<QIV::Offers::OfferButtonSettings>();
    types.Add<QIV::Offers::OfferBannerSettings>();
    types.Add<QIV::Offers::OfferTLO>();
    types.Add<QIV::Offers::OfferCO>();
    types.Add<QIV::Offers::OfferChooseOne>();
    types.Add<TS::Leagues::Reward>();
    types.Add<TS::Leagues::RankRewards>();
    types.Add<TS::Leagues::LeagueLevel>();
    types.Add<TS::TS_LeaguesConfig>();
}

}  // namespace game::DataEditor
