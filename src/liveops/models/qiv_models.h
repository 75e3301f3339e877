/*
 * Declares configuration models as field lists. A class passes its list macro to SDK_MODEL_NAMED
 * with a text name and its base, or to SDK_RECORD when it has neither. F entries are values read
 * as members, such as Priority, while R entries are read through a call that can return null, such
 * as ShopSlotUI(). Small looks come first, and the three offer classes then refer to them, which
 * is where OfferDataOf and its subclasses pick them up. A type has to stand above the models that
 * name it, and the list macros ignore namespaces, so their names must stay unique.
 */
#pragma once
// The live-ops layer's models of the remote configuration: items and bundles,
// offer looks and placements, the shop's sections, slots and settings, and
// the league schema that nothing reads yet.
#include "liveops/models/config_models.h"

namespace game::QIV {

// clang-format off
#define GAME_NO_FIELDS(F, R, RS)
// clang-format on

namespace Items {
// AmountFormat is both a type and a field here. The Schema:: prefix keeps the type reachable once
// the member of the same name hides it inside the class.
class MyItem : public sdk::backend::Item {
// clang-format off
#define GAME_MY_ITEM_FIELDS(F, R, RS)              \
    F(sdk::backend::LocalizedString, CustomFormat) \
    F(sdk::backend::UnnyObject, Icon)              \
    F(Schema::AmountFormat, AmountFormat)
    // clang-format on
    SDK_MODEL_NAMED(MyItem, "QIV.Items.MyItem", sdk::backend::Item, GAME_MY_ITEM_FIELDS)
};
// Lists just the description; everything else about the store item comes from the back end's base
// class.
class MyStoreItem : public sdk::backend::StoreItem {
// clang-format off
#define GAME_MY_STORE_ITEM_FIELDS(F, R, RS)       \
    F(sdk::backend::LocalizedString, Description)
    // clang-format on
    SDK_MODEL_NAMED(MyStoreItem, "QIV.Items.MyStoreItem", sdk::backend::StoreItem, GAME_MY_STORE_ITEM_FIELDS)
};
}  // namespace Items

namespace Utils {
/// An item that stands for several items.
class MyItemBundle : public sdk::backend::BaseModel {
// clang-format off
#define GAME_BUNDLE_FIELDS(F, R, RS) \
    R(sdk::backend::Item, From)      \
    RS(sdk::backend::Item, To)
    // clang-format on
    SDK_MODEL_NAMED(MyItemBundle, "QIV.Utils.MyItemBundle", sdk::backend::BaseModel, GAME_BUNDLE_FIELDS)
};
}  // namespace Utils

// A plain record without a text name, held by value in ShopSettings::TemporaryNoAds.
// SecondsPerItem is an int, so widen it before multiplying by a count: 86400 seconds times 24856
// items is 2147558400, beyond the 2147483647 of a 32-bit int.
struct TemporaryNoAdInfo {
// clang-format off
#define GAME_TEMP_NO_ADS_FIELDS(F, R, RS) \
    R(Items::MyItem, Item)                \
    F(int, SecondsPerItem)
    // clang-format on
    SDK_RECORD(GAME_TEMP_NO_ADS_FIELDS)
};

// Ties a list of game events to a placement name. The button and banner settings list this type
// directly and popups list the derived one, so a field added here reaches all three.
class EventPlacement : public sdk::backend::BaseModel {
// clang-format off
#define GAME_EVENT_PLACEMENT_FIELDS(F, R, RS) \
    RS(sdk::backend::GameEvent, Events)       \
    F(std::string, PlacementName)
    // clang-format on
    SDK_MODEL_NAMED(EventPlacement, "QIV.EventPlacement", sdk::backend::BaseModel, GAME_EVENT_PLACEMENT_FIELDS)
};

// Adds showing limits that only popups carry. The field list states no ranges, so code that reads
// these numbers has to decide what zero or a negative value means.
class PopupEventPlacement : public EventPlacement {
// clang-format off
#define GAME_POPUP_PLACEMENT_FIELDS(F, R, RS) \
    F(Schema::FrequencyType, Frequency)       \
    F(int, Value)                             \
    F(int, MaxPopups)                         \
    F(int, SessionLimit)
    // clang-format on
    SDK_MODEL_NAMED(PopupEventPlacement, "QIV.PopupEventPlacement", EventPlacement, GAME_POPUP_PLACEMENT_FIELDS)
};

namespace Shop {
// Shop is opened early for this record alone, because RewardsUI stores it by value and needs the
// full type. The rest of Shop must wait until ViewUI is complete, since ShopSlotUI derives from
// it. The order is therefore ItemUI, RewardsUI, ViewUI, ShopSlotUI.
struct ItemUI {
// clang-format off
#define GAME_ITEM_UI_FIELDS(F, R, RS)       \
    F(sdk::backend::UnnyAsset, Asset)       \
    F(sdk::backend::LocalizedString, Text)  \
    F(sdk::backend::UnnyObject, Icon)       \
    F(sdk::backend::UnnyObject, Background)
    // clang-format on
    SDK_RECORD(GAME_ITEM_UI_FIELDS)
};
}  // namespace Shop

// Wraps the vector in a model so that ViewUI and ChooseOneSlotUI can refer to it. An ItemUI names
// no item, so its position in the vector is the only link to a particular reward that these models
// offer.
class RewardsUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_REWARDS_UI_FIELDS(F, R, RS) \
    F(std::vector<Shop::ItemUI>, UI)
    // clang-format on
    SDK_MODEL_NAMED(RewardsUI, "QIV.RewardsUI", sdk::backend::BaseModel, GAME_REWARDS_UI_FIELDS)
};

/// The common look of a view of a store item.
class ViewUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_VIEW_UI_FIELDS(F, R, RS)               \
    R(QIV::RewardsUI, RewardsUI)                    \
    F(std::string, Name)                            \
    F(sdk::backend::UnnyAsset, Asset)               \
    F(sdk::backend::UnnyObject, Background)         \
    F(sdk::backend::UnnyObject, Button)             \
    F(sdk::backend::UnnyObject, InnerBackground)    \
    F(sdk::backend::UnnyObject, CooldownBackground)
    // clang-format on
    SDK_MODEL_NAMED(ViewUI, "QIV.ViewUI", sdk::backend::BaseModel, GAME_VIEW_UI_FIELDS)
};

// OfferTLO reaches this type as OfferBadge() but OfferChooseOne as OfferBadgeUI(), so template
// code over both kinds cannot use one accessor name. OfferCO has no badge.
class OfferBadgeUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_OFFER_BADGE_FIELDS(F, R, RS)      \
    F(sdk::backend::LocalizedString, SubTitle) \
    F(sdk::backend::UnnyObject, Background)    \
    F(sdk::backend::LocalizedString, Title)
    // clang-format on
    SDK_MODEL_NAMED(OfferBadgeUI, "QIV.OfferBadgeUI", sdk::backend::BaseModel, GAME_OFFER_BADGE_FIELDS)
};

namespace Shop {
// A type of its own so that a slot reference cannot be given a banner or popup look.
// TLOData::GetShopSlotAssetName reads the Asset inherited from ViewUI.
class ShopSlotUI : public ViewUI {
    // GAME_NO_FIELDS ignores its three arguments and expands to nothing, so the class adds only
    // its type and text name to ViewUI.
    SDK_MODEL_NAMED(ShopSlotUI, "QIV.Shop.ShopSlotUI", ViewUI, GAME_NO_FIELDS)
};
// No model in this header refers to a badge; its Type field says which slot type it belongs to.
// Nothing in the list makes Type unique, so a search by type may meet two matches.
class BadgeInfo : public sdk::backend::BaseModel {
// clang-format off
#define GAME_BADGE_INFO_FIELDS(F, R, RS)    \
    F(sdk::backend::UnnyObject, Background) \
    F(sdk::backend::SlotType, Type)         \
    F(sdk::backend::LocalizedString, Text)
    // clang-format on
    SDK_MODEL_NAMED(BadgeInfo, "QIV.Shop.BadgeInfo", sdk::backend::BaseModel, GAME_BADGE_INFO_FIELDS)
};
// Holds only titles and backgrounds. The currencies and ad-free items of the shop are in
// ShopSettings, so the look can change without touching them.
class ShopUISettings : public sdk::backend::BaseModel {
// clang-format off
#define GAME_SHOP_UI_SETTINGS_FIELDS(F, R, RS)           \
    F(sdk::backend::LocalizedString, OffersSectionTitle) \
    F(sdk::backend::LocalizedString, ShopTitle)          \
    F(sdk::backend::UnnyObject, HeaderBackground)        \
    F(sdk::backend::UnnyObject, SectionBackground)
    // clang-format on
    SDK_MODEL_NAMED(ShopUISettings, "QIV.Shop.ShopUISettings", sdk::backend::BaseModel, GAME_SHOP_UI_SETTINGS_FIELDS)
};
// Both currency lists have the same element type, so the compiler will not notice if they are
// swapped, and an item may appear in both.
class ShopSettings : public sdk::backend::BaseModel {
// clang-format off
#define GAME_SHOP_SETTINGS_FIELDS(F, R, RS)           \
    RS(Items::MyItem, HardCurrencies)                 \
    RS(Items::MyItem, SoftCurrencies)                 \
    F(std::vector<TemporaryNoAdInfo>, TemporaryNoAds)
    // clang-format on
    SDK_MODEL_NAMED(ShopSettings, "QIV.Shop.ShopSettings", sdk::backend::BaseModel, GAME_SHOP_SETTINGS_FIELDS)
};
// The flag exists only on this derived type. Code that holds a plain Page has to get to the
// MyShopSection before it can honour HideSection.
class MyShopSection : public sdk::backend::Page {
// clang-format off
#define GAME_SHOP_SECTION_FIELDS(F, R, RS) \
    F(bool, HideSection)
    // clang-format on
    SDK_MODEL_NAMED(MyShopSection, "QIV.Shop.MyShopSection", sdk::backend::Page, GAME_SHOP_SECTION_FIELDS)
};
// Uses the same look type as OfferTLO, so a change to ShopSlotUI affects ordinary slots and
// time-limited offers alike. SlotUI() needs a null check before its Asset is read.
class MyShopSlot : public sdk::backend::Slot {
// clang-format off
#define GAME_SHOP_SLOT_FIELDS(F, R, RS) \
    R(Shop::ShopSlotUI, SlotUI)         \
    F(bool, ShowNotificationIcon)
    // clang-format on
    SDK_MODEL_NAMED(MyShopSlot, "QIV.Shop.MyShopSlot", sdk::backend::Slot, GAME_SHOP_SLOT_FIELDS)
};
}  // namespace Shop

namespace Offers {
// Only OfferTLO refers to a banner, which is why HasBannerUI tests the reference in TLOData and
// returns a fixed false for the other two kinds.
class BannerUI : public ViewUI {
    SDK_MODEL_NAMED(BannerUI, "QIV.Offers.BannerUI", ViewUI, GAME_NO_FIELDS)
};
// Extends the common look with a header background. OfferTLO::PopupUI() leads here, and HasPopupUI
// is false when that reference is null.
class TLOPopupUI : public ViewUI {
// clang-format off
#define GAME_TLO_POPUP_FIELDS(F, R, RS)           \
    F(sdk::backend::UnnyObject, HeaderBackground)
    // clang-format on
    SDK_MODEL_NAMED(TLOPopupUI, "QIV.Offers.TLOPopupUI", ViewUI, GAME_TLO_POPUP_FIELDS)
};
// All three offer kinds expose this type through an accessor named ButtonUI. OfferDataOf calls
// that name on its template argument and returns this type, so renaming it or changing its type in
// one offer breaks the build for that kind. It does not derive from ViewUI, although Name, Asset
// and Background look the same.
class OfferButtonUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_OFFER_BUTTON_FIELDS(F, R, RS)       \
    F(sdk::backend::LocalizedString, TimerTitle) \
    F(sdk::backend::UnnyObject, Icon)            \
    F(sdk::backend::UnnyObject, Background)      \
    F(std::string, Name)                         \
    F(sdk::backend::UnnyAsset, Asset)            \
    F(sdk::backend::UnnyObject, TimerBackground)
    // clang-format on
    SDK_MODEL_NAMED(OfferButtonUI, "QIV.Offers.OfferButtonUI", sdk::backend::BaseModel, GAME_OFFER_BUTTON_FIELDS)
};
// Keeps separate background and button art for active and inactive slots, which the single set in
// ViewUI cannot express. It has no link to ViewUI, so a field added there does not appear here.
class COPopupUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_CO_POPUP_FIELDS(F, R, RS)                  \
    F(sdk::backend::UnnyObject, InactiveSlotBackground) \
    F(sdk::backend::UnnyObject, InactiveSlotButton)     \
    F(sdk::backend::UnnyObject, ActiveSlotBackground)   \
    F(sdk::backend::UnnyObject, ActiveSlotButton)       \
    F(sdk::backend::UnnyObject, Arrow)                  \
    F(std::string, Name)                                \
    F(sdk::backend::UnnyAsset, Asset)                   \
    F(sdk::backend::UnnyObject, PopupBackground)        \
    F(sdk::backend::UnnyObject, HeaderForeground)       \
    F(sdk::backend::UnnyObject, HeaderBackground)
    // clang-format on
    SDK_MODEL_NAMED(COPopupUI, "QIV.Offers.COPopupUI", sdk::backend::BaseModel, GAME_CO_POPUP_FIELDS)
};
// Unrelated to Shop::ShopSlotUI despite the similar name. That is why COData and TLOData each have
// their own GetShopSlotAssetName, with equal bodies over different types.
class COShopSlotUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_CO_SHOP_SLOT_FIELDS(F, R, RS)  \
    F(sdk::backend::UnnyObject, Foreground) \
    F(std::string, Name)                    \
    F(sdk::backend::UnnyAsset, Asset)       \
    F(sdk::backend::UnnyObject, Button)     \
    F(sdk::backend::UnnyObject, Background)
    // clang-format on
    SDK_MODEL_NAMED(COShopSlotUI, "QIV.Offers.COShopSlotUI", sdk::backend::BaseModel, GAME_CO_SHOP_SLOT_FIELDS)
};
// The look of a single alternative. The QIV:: prefix is needed because the accessor RewardsUI
// hides the class name inside this class.
class ChooseOneSlotUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_CHOOSE_ONE_SLOT_FIELDS(F, R, RS)    \
    R(QIV::RewardsUI, RewardsUI)                 \
    F(sdk::backend::LocalizedString, BadgeTitle)
    // clang-format on
    SDK_MODEL_NAMED(ChooseOneSlotUI, "QIV.Offers.ChooseOneSlotUI", sdk::backend::BaseModel, GAME_CHOOSE_ONE_SLOT_FIELDS)
};
// The number of SlotsUI entries is not tied to the number of items in the offer, so check an index
// against the list before using it.
class ChooseOnePopupUI : public sdk::backend::BaseModel {
// clang-format off
#define GAME_CHOOSE_ONE_POPUP_FIELDS(F, R, RS) \
    RS(Offers::ChooseOneSlotUI, SlotsUI)       \
    F(std::string, Name)                       \
    F(sdk::backend::UnnyAsset, Asset)
    // clang-format on
    SDK_MODEL_NAMED(ChooseOnePopupUI, "QIV.Offers.ChooseOnePopupUI", sdk::backend::BaseModel,
                    GAME_CHOOSE_ONE_POPUP_FIELDS)
};
// Lists the popup form of a placement, so each entry has its own frequency and limits rather than
// one set for all popups.
class OfferPopupSettings : public sdk::backend::BaseModel {
// clang-format off
#define GAME_POPUP_SETTINGS_FIELDS(F, R, RS)      \
    RS(QIV::PopupEventPlacement, EventPlacements)
    // clang-format on
    SDK_MODEL_NAMED(OfferPopupSettings, "QIV.Offers.OfferPopupSettings", sdk::backend::BaseModel,
                    GAME_POPUP_SETTINGS_FIELDS)
};
// The field list below also serves OfferBannerSettings; a field added for buttons appears on
// banners too.
class OfferButtonSettings : public sdk::backend::BaseModel {
// clang-format off
#define GAME_PLACEMENT_SETTINGS_FIELDS(F, R, RS) \
    RS(QIV::EventPlacement, EventPlacements)
    // clang-format on
    SDK_MODEL_NAMED(OfferButtonSettings, "QIV.Offers.OfferButtonSettings", sdk::backend::BaseModel,
                    GAME_PLACEMENT_SETTINGS_FIELDS)
};
// Has the same fields as the button settings but a separate type and text name, so the two can be
// configured apart. Give it a list of its own before adding a field meant for banners alone.
class OfferBannerSettings : public sdk::backend::BaseModel {
    SDK_MODEL_NAMED(OfferBannerSettings, "QIV.Offers.OfferBannerSettings", sdk::backend::BaseModel,
                    GAME_PLACEMENT_SETTINGS_FIELDS)
};
/// A time-limited single offer.
class OfferTLO : public sdk::backend::GameOffer {
// clang-format off
#define GAME_OFFER_TLO_FIELDS(F, R, RS) \
    R(Shop::ShopSlotUI, ShopSlotUI)     \
    R(Offers::TLOPopupUI, PopupUI)      \
    R(Offers::OfferButtonUI, ButtonUI)  \
    R(QIV::OfferBadgeUI, OfferBadge)    \
    R(Offers::BannerUI, BannerUI)       \
    F(int, Priority)
    // clang-format on
    SDK_MODEL_NAMED(OfferTLO, "QIV.Offers.OfferTLO", sdk::backend::GameOffer, GAME_OFFER_TLO_FIELDS)
};
/// A chain of store items bought one after another.
class OfferCO : public sdk::backend::GameOfferGroup {
// clang-format off
#define GAME_OFFER_CO_FIELDS(F, R, RS)                 \
    R(Offers::OfferButtonUI, ButtonUI)                 \
    R(Offers::COPopupUI, PopupUI)                      \
    R(Offers::COShopSlotUI, ShopSlotUI)                \
    F(sdk::backend::LocalizedString, PopupDescription) \
    F(int, Priority)                                   \
    F(sdk::backend::LocalizedString, ShopDescription)
    // clang-format on
    SDK_MODEL_NAMED(OfferCO, "QIV.Offers.OfferCO", sdk::backend::GameOfferGroup, GAME_OFFER_CO_FIELDS)
};
/// Alternatives of which the player buys one.
class OfferChooseOne : public sdk::backend::GameOfferGroup {
// clang-format off
#define GAME_OFFER_CHOOSE_ONE_FIELDS(F, R, RS)         \
    R(Offers::OfferButtonUI, ButtonUI)                 \
    R(Offers::ChooseOnePopupUI, PopupUI)               \
    R(QIV::OfferBadgeUI, OfferBadgeUI)                 \
    F(int, Priority)                                   \
    F(sdk::backend::LocalizedString, PopupDescription) \
    F(bool, UnlockAllLastItem)
    // clang-format on
    SDK_MODEL_NAMED(OfferChooseOne, "QIV.Offers.OfferChooseOne", sdk::backend::GameOfferGroup,
                    GAME_OFFER_CHOOSE_ONE_FIELDS)
};
}  // namespace Offers

}  // namespace game::QIV

namespace game::TS {
namespace Leagues {
// Id is plain text and not a reference to an item model, so a wrong id is not caught by the type.
class Reward : public sdk::backend::BaseModel {
// clang-format off
#define GAME_TS_REWARD_FIELDS(F, R, RS) \
    F(std::string, Id)                  \
    F(int, Amount)
    // clang-format on
    SDK_MODEL_NAMED(Reward, "TS.Leagues.Reward", sdk::backend::BaseModel, GAME_TS_REWARD_FIELDS)
};
// No field holds the rank itself, so only the position within LeagueLevel::RankRewards can tell
// one rank from another.
class RankRewards : public sdk::backend::BaseModel {
// clang-format off
#define GAME_TS_RANK_REWARDS_FIELDS(F, R, RS) \
    RS(Leagues::Reward, Rewards)
    // clang-format on
    SDK_MODEL_NAMED(RankRewards, "TS.Leagues.RankRewards", sdk::backend::BaseModel, GAME_TS_RANK_REWARDS_FIELDS)
};
// The score bounds do not say whether their ends are included. With levels 0 to 100 and 100 to
// 200, a score of 100 fits both if they are, so readers must agree on one rule.
class LeagueLevel : public sdk::backend::BaseModel {
// clang-format off
#define GAME_TS_LEAGUE_LEVEL_FIELDS(F, R, RS) \
    RS(Leagues::RankRewards, RankRewards)     \
    F(std::string, Name)                      \
    F(int, MinimumScore)                      \
    F(int, MaximumScore)                      \
    F(float, TargetWinRatio)
    // clang-format on
    SDK_MODEL_NAMED(LeagueLevel, "TS.Leagues.LeagueLevel", sdk::backend::BaseModel, GAME_TS_LEAGUE_LEVEL_FIELDS)
};
}  // namespace Leagues
// The text name has no "TS." prefix, unlike the Leagues models above, so it cannot be derived from
// the namespace. Duration and AutoUpdateInterval are bare ints whose unit is not stated.
class TS_LeaguesConfig : public sdk::backend::BaseModel {
// clang-format off
#define GAME_TS_LEAGUES_CONFIG_FIELDS(F, R, RS) \
    RS(TS::Leagues::LeagueLevel, Leagues)       \
    F(int, NumberOfBots)                        \
    F(bool, IsEnabled)                          \
    F(int, Duration)                            \
    F(int, PromoteCount)                        \
    F(int, AutoUpdateInterval)
    // clang-format on
    SDK_MODEL_NAMED(TS_LeaguesConfig, "TS_LeaguesConfig", sdk::backend::BaseModel, GAME_TS_LEAGUES_CONFIG_FIELDS)
};
}  // namespace game::TS
