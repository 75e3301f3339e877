#pragma once
// The player's two profile objects on the back end and their data blocks. A
// setter that changes a value marks its block changed and reports the new
// value to the stored profile under "<Block>.<Property>"; an equal value
// reports nothing. The stored profile saves on its own schedule, or at once
// when asked (`LiveOpsBackend::ForceSave`).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"
#include "sdk/liveops_backend.h"

namespace game::Profile {

/// Base of a data block: knows its stored profile and its path there.
class BaseData {
public:
    BaseData(sdk::backend::StoredProfile* owner, std::string path) : _owner(owner), _path(std::move(path)) {}
    bool IsChanged() const { return _changed; }

protected:
    template <class T>
    void SetValue(T& field, const T& value, const char* property) {
        if (field == value) return;
        field = value;
        _changed = true;
        if (_owner) _owner->Set(_path + "." + property, engine::Json(value));
    }
    engine::Json Stored(const char* property) const {
        return _owner ? _owner->Get(_path + "." + property) : engine::Json();
    }
    sdk::backend::StoredProfile* _owner;
    std::string _path;
    bool _changed = false;
};

#define GAME_BLOCK_MEMBER(type, Name, field) type field{};
#define GAME_BLOCK_ACCESS(type, Name, field) \
    type Name() const { return field; }      \
    void Set##Name(type value) { SetValue(field, value, #Name); }
#define GAME_BLOCK_LOAD(type, Name, field) field = Read(Stored(#Name), field);

/// A block type from one field list of (type, property, stored field), kept under `Path`.
// clang-format off
#define GAME_PROFILE_BLOCK(Block, Path, FIELDS)                                                        \
    class Block : public BaseData {                                                                    \
    public:                                                                                            \
        explicit Block(sdk::backend::StoredProfile* owner) : BaseData(owner, Path) {                   \
            FIELDS(GAME_BLOCK_LOAD)                                                                    \
        }                                                                                              \
        FIELDS(GAME_BLOCK_ACCESS)                                                                      \
                                                                                                       \
    private:                                                                                           \
        static int Read(const engine::Json& j, int v) { return j.AsInt(v); }                           \
        static int64_t Read(const engine::Json& j, int64_t v) { return j.AsInt64(v); }                 \
        static bool Read(const engine::Json& j, bool v) { return j.AsBool(v); }                        \
        static std::string Read(const engine::Json& j, const std::string& v) { return j.AsString(v); } \
        FIELDS(GAME_BLOCK_MEMBER)                                                                      \
    };
// clang-format on

// clang-format off
#define GAME_ADS_DATA_FIELDS(X)                            \
    X(int, RVCount_Story, rVCount_Story)                   \
    X(int, RVCount_DailyChallenge, rVCount_DailyChallenge) \
    X(int, RVCount_TownUpgrade, rVCount_TownUpgrade)       \
    X(int, RVCount_SelectPerson, rVCount_SelectPerson)     \
    X(int, RVCount_PlusHeart, rVCount_PlusHeart)
// clang-format on
GAME_PROFILE_BLOCK(AdsData, "AdsData", GAME_ADS_DATA_FIELDS)

// clang-format off
#define GAME_GAME_DATA_FIELDS(X)                               \
    X(int, FailCount_DailyChallenge, failCount_DailyChallenge) \
    X(int, FailCount_Story, failCount_Story)
// clang-format on
GAME_PROFILE_BLOCK(GameData, "GameData", GAME_GAME_DATA_FIELDS)

// clang-format off
#define GAME_INTERNAL_PAYMENTS_FIELDS(X)                 \
    X(int64_t, NoAdsExpireDate, noAdsExpireDate)         \
    X(int64_t, NoAdsExpireTimeLeft, noAdsExpireTimeLeft)
// clang-format on
GAME_PROFILE_BLOCK(InternalPayments, "InternalPayments", GAME_INTERNAL_PAYMENTS_FIELDS)

// clang-format off
#define GAME_TESTING_FIELDS(X)       \
    X(std::string, Variant, variant)
// clang-format on
GAME_PROFILE_BLOCK(Testing, "Testing", GAME_TESTING_FIELDS)

// clang-format off
#define GAME_PURCHASES_FIELDS(X)                                                              \
    X(bool, WasStarterPackPurchased, wasStarterPackPurchased)                                 \
    X(bool, IsPurchased_UnlockCurrentMonthChallenge, isPurchased_UnlockCurrentMonthChallenge) \
    X(bool, WasInvestigatorPackPurchased, wasInvestigatorPackPurchased)
// clang-format on
GAME_PROFILE_BLOCK(PurchasesFlags, "Purchases", GAME_PURCHASES_FIELDS)

/// The purchase flags plus the months whose daily-challenge pass was bought.
class Purchases : public PurchasesFlags {
public:
    explicit Purchases(sdk::backend::StoredProfile* owner);
    const std::vector<std::string>& DailyChallengeMonthArray() const { return _months; }
    /// Adds a month text unless present; true when it was added (and reported).
    bool AddDailyChallengeMonth(const std::string& month);

private:
    std::vector<std::string> _months;
};

/// Base of a profile root: the stored profile that its blocks write to.
class ParentBaseData {
public:
    explicit ParentBaseData(sdk::backend::StoredProfile* stored) : _stored(stored) {}
    sdk::backend::StoredProfile* Stored() const { return _stored; }

private:
    sdk::backend::StoredProfile* _stored;
};

/// The player profile ("Profile").
class PlayerProfile : public ParentBaseData {
public:
    explicit PlayerProfile(sdk::backend::StoredProfile* stored)
        : ParentBaseData(stored), _ads(stored), _testing(stored), _purchases(stored), _game(stored) {}
    AdsData& GetAdsData() { return _ads; }
    Testing& GetTesting() { return _testing; }
    Purchases& GetPurchases() { return _purchases; }
    GameData& GetGameData() { return _game; }

private:
    AdsData _ads;
    Testing _testing;
    Purchases _purchases;
    GameData _game;
};

/// The package's internal profile ("InternalProfile").
class InternalProfile : public ParentBaseData {
public:
    explicit InternalProfile(sdk::backend::StoredProfile* stored) : ParentBaseData(stored), _payments(stored) {}
    InternalPayments& GetInternalPayments() { return _payments; }

private:
    InternalPayments _payments;
};

}  // namespace game::Profile
