#pragma once
// The back end's own model types, which the game's generated models extend:
// items, store items with prices and rewards, game events with their schedule
// and condition, offers and offer groups, store pages and slots, segments and
// conditional templates.
#include "sdk/model.h"

namespace sdk::backend {

/// An inventory item.
class Item : public BaseModel {
// clang-format off
#define SDK_ITEM_FIELDS(F, R, RS) \
    F(LocalizedString, Name)
    // clang-format on
    SDK_MODEL(Item, BaseModel, SDK_ITEM_FIELDS)
};

/// An item with a count, in a price or a reward.
struct ItemWithAmount {
// clang-format off
#define SDK_ITEM_AMOUNT_FIELDS(F, R, RS) \
    R(backend::Item, Item)               \
    F(int, Count)
    // clang-format on
    SDK_RECORD(SDK_ITEM_AMOUNT_FIELDS)
};

struct Reward {
// clang-format off
#define SDK_REWARD_FIELDS(F, R, RS)                \
    F(std::vector<backend::ItemWithAmount>, Items)
    // clang-format on
    SDK_RECORD(SDK_REWARD_FIELDS)
};

enum class PriceType : int { Hard = 0, Soft = 1, Ads = 2 };

/// What a store item costs: store money (a product), items, or watched adverts.
struct Price {
// clang-format off
#define SDK_PRICE_FIELDS(F, R, RS)                 \
    F(backend::PriceType, Type)                    \
    F(std::vector<backend::ItemWithAmount>, Items) \
    F(backend::UnnyProduct, Product)               \
    F(int, Ads)
    // clang-format on
    SDK_RECORD(SDK_PRICE_FIELDS)
};

/// Something sold: a price and a reward.
class StoreItem : public BaseModel {
// clang-format off
#define SDK_STORE_ITEM_FIELDS(F, R, RS) \
    F(LocalizedString, Name)            \
    F(UnnyObject, Sprite)               \
    F(backend::Price, Price)            \
    F(backend::Reward, Reward)          \
    F(float, Multiplier)
    // clang-format on
    SDK_MODEL(StoreItem, BaseModel, SDK_STORE_ITEM_FIELDS)

public:
    /// Nothing to pay: soft price without items, or an advert price of no adverts.
    bool IsFree() const;
};

/// When an event runs. "standing": always; "dated": from `Start` to `End`
/// ("dd/MM/yyyy HH:mm:ss", UTC of the back end's clock); "repeating": windows
/// of `Duration` seconds every `Period` seconds from `Start`.
struct Schedule {
// clang-format off
#define SDK_SCHEDULE_FIELDS(F, R, RS) \
    F(std::string, Kind)              \
    F(std::string, Start)             \
    F(std::string, End)               \
    F(int64_t, Period)                \
    F(int64_t, Duration)
    // clang-format on
    SDK_RECORD(SDK_SCHEDULE_FIELDS)
};

/// Who an event or template applies to. Empty parts always hold. `ProfileKey`
/// names a profile value ("Profile.GameData.FailCount_Story") that must be at
/// least `ProfileMin`.
struct Condition {
// clang-format off
#define SDK_CONDITION_FIELDS(F, R, RS) \
    F(int, MinLevel)                   \
    F(int, MaxLevel)                   \
    F(std::string, Segment)            \
    F(std::string, ProfileKey)         \
    F(int, ProfileMin)
    // clang-format on
    SDK_RECORD(SDK_CONDITION_FIELDS)
};

class GameOffer;
class GameOfferGroup;

/// A live-ops event: a window in time that activates its offers.
class GameEvent : public BaseModel {
// clang-format off
#define SDK_GAME_EVENT_FIELDS(F, R, RS)      \
    F(LocalizedString, Name)                 \
    F(backend::Schedule, Schedule)           \
    F(backend::Condition, Condition)         \
    RS(backend::GameOffer, Offers)           \
    RS(backend::GameOfferGroup, OfferGroups)
    // clang-format on
    SDK_MODEL(GameEvent, BaseModel, SDK_GAME_EVENT_FIELDS)
};

/// A single offer. `Duration` seconds per activation (0: while its event runs),
/// `Limit` purchases per activation (0: no limit), `ReactivationDelay` seconds
/// after it ends before it may start again (negative: never after being bought out).
class GameOffer : public BaseModel {
// clang-format off
#define SDK_GAME_OFFER_FIELDS(F, R, RS) \
    F(LocalizedString, Name)            \
    F(LocalizedString, Description)     \
    F(UnnyObject, Sprite)               \
    R(backend::StoreItem, StoreItem)    \
    F(int64_t, Duration)                \
    F(int, Limit)                       \
    F(int64_t, ReactivationDelay)
    // clang-format on
    SDK_MODEL(GameOffer, BaseModel, SDK_GAME_OFFER_FIELDS)
};

/// Store items sold together: in order (`BuyInOrder`, a chain) or as a choice
/// (`Limit` 1). The group ends when `Limit` items are bought (0: all of them).
class GameOfferGroup : public BaseModel {
// clang-format off
#define SDK_GAME_OFFER_GROUP_FIELDS(F, R, RS) \
    F(LocalizedString, Name)                  \
    RS(backend::StoreItem, StoreItems)        \
    F(int64_t, Duration)                      \
    F(int, Limit)                             \
    F(int64_t, ReactivationDelay)             \
    F(bool, BuyInOrder)
    // clang-format on
    SDK_MODEL(GameOfferGroup, BaseModel, SDK_GAME_OFFER_GROUP_FIELDS)
};

enum class SlotType : int { Default = 0, Popular = 1, Best = 2, New = 3, Great = 4, Limited = 5, Once = 6, Free = 7 };

/// One slot of a store page. `Limit` purchases per cycle of `CycleSeconds`
/// (0: no limit; a cycle of 0 never ends).
class Slot : public BaseModel {
// clang-format off
#define SDK_SLOT_FIELDS(F, R, RS)    \
    R(backend::StoreItem, StoreItem) \
    F(backend::SlotType, Type)       \
    F(int, Limit)                    \
    F(int64_t, CycleSeconds)
    // clang-format on
    SDK_MODEL(Slot, BaseModel, SDK_SLOT_FIELDS)
};

/// A page of the default store.
class Page : public BaseModel {
// clang-format off
#define SDK_PAGE_FIELDS(F, R, RS) \
    F(LocalizedString, Name)      \
    RS(backend::Slot, Slots)
    // clang-format on
    SDK_MODEL(Page, BaseModel, SDK_PAGE_FIELDS)
};

/// The default store: its pages in order (stored as "GameStore").
class GameStoreBase : public BaseModel {
// clang-format off
#define SDK_GAME_STORE_FIELDS(F, R, RS) \
    RS(backend::Page, Pages)
    // clang-format on
    SDK_MODEL_NAMED(GameStoreBase, "GameStore", BaseModel, SDK_GAME_STORE_FIELDS)
};

/// A segment of players. A player is in it when `Everyone` is set, when any
/// profile flag of `ProfileFlags` is true, or when any store item of
/// `PurchasedStoreItems` was ever bought.
class SegmentOption : public BaseModel {
// clang-format off
#define SDK_SEGMENT_FIELDS(F, R, RS)            \
    F(std::string, Name)                        \
    F(bool, Everyone)                           \
    F(std::vector<std::string>, ProfileFlags)   \
    RS(backend::StoreItem, PurchasedStoreItems)
    // clang-format on
    SDK_MODEL(SegmentOption, BaseModel, SDK_SEGMENT_FIELDS)
};

/// A configuration model with a condition and a priority: of several models of
/// one type, the one with the highest priority whose condition holds applies.
class ConditionalTemplate : public BaseModel {
// clang-format off
#define SDK_CONDITIONAL_FIELDS(F, R, RS) \
    F(int, Priority)                     \
    F(backend::Condition, Condition)
    // clang-format on
    SDK_MODEL(ConditionalTemplate, BaseModel, SDK_CONDITIONAL_FIELDS)
};

}  // namespace sdk::backend
