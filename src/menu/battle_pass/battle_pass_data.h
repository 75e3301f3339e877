#pragma once
// Battle passes: each pass's definition, and the player's points and claimed
// rewards in it ("BattlePass.dat"). No screen and no rules of its own.
#include <optional>
#include <string>
#include <vector>

#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/ordered_map.h"
#include "hub/foundation/personal_data.h"
#include "menu/event_window.h"

namespace game {
namespace Models {
class BattlePass;
}

/// A pass's definition, active within its `EventWindow`.
class BattlePassData : public EventWindow {
public:
    /// A reward step: the free and premium rewards and the points that reach it.
    struct ElementData {
        GameItem BasicReward, PremiumReward;
        int PointNeeded = 0;
    };

    std::string PassName;
    std::string PointSprite;
    std::vector<ElementData> ElementsData;

    void UpdateData(const Models::BattlePass& model);
    void UpdateData(const std::string& name, bool isEnabled, const std::string& start, const std::string& end);
};

/// The player's progress in one pass. JSON {"name", "is_premium", "point",
/// "basic_map", "premium_map"}; reading takes the keys present.
class PlayerProgress {
public:
    static constexpr const char* KeyName = "name";
    static constexpr const char* KeyIsPremium = "is_premium";
    static constexpr const char* KeyPoint = "point";
    static constexpr const char* KeyClaimedBasic = "basic_map";
    static constexpr const char* KeyClaimedPremium = "premium_map";

    std::string Name;
    bool IsPremium = false;
    int Point = 0;
    std::vector<int> ClaimedBasicMap, ClaimedPremiumMap;  // sets kept in claim order

    void SetName(std::string name) { Name = std::move(name); }
    void SetIsPremium(bool value) { IsPremium = value; }
    void AddPoint(int value);
    void SetPoint(int value);
    void SetIsBasicClaimed(int index, bool value);
    bool IsBasicClaimed(int index) const;
    void SetIsPremiumClaimed(int index, bool value);
    bool IsPremiumClaimed(int index) const;
    engine::Json ToJSON() const;
    std::string Serialize() const { return ToJSON().Dump(); }
    void Deserialize(const engine::Json& json);
};

/// "BattlePass.dat": a JSON array of progresses; elements without "name" are
/// skipped and progresses the text does not name stay.
class BattlePassPersonalData : public BasePersonalData {
public:
    OrderedMap<std::string, PlayerProgress> ProgressMap;

    std::string FileName() const override { return "BattlePass.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;
    PlayerProgress& SafeGetProgress(const std::string& name);
};

/// The pass service. Every setter saves the whole record. Nothing in the game
/// holds one yet. Main thread only.
class GameBattlePassManager {
public:
    std::vector<BattlePassData> PassesData;

    /// The pass definitions from "meta/battle_pass"; false when missing.
    bool LoadEditorData();
    const BattlePassData* GetPassData(const std::string& name) const;
    PlayerProgress& SafeGetProgress(const std::string& name);
    PlayerProgress SafeGetCloneProgress(const std::string& name) { return SafeGetProgress(name); }
    int GetPoint(const std::string& name) { return SafeGetProgress(name).Point; }
    void SetPoint(const std::string& name, int value);
    void AddPoint(const std::string& name, int value) { SetPoint(name, GetPoint(name) + value); }
    bool IsPremium(const std::string& name) { return SafeGetProgress(name).IsPremium; }
    void SetIsPremium(const std::string& name, bool value);
    bool IsBasicClaimed(const std::string& name, int index) { return SafeGetProgress(name).IsBasicClaimed(index); }
    void SetIsBasicClaimed(const std::string& name, int index, bool value);
    bool IsPremiumClaimed(const std::string& name, int index) { return SafeGetProgress(name).IsPremiumClaimed(index); }
    void SetIsPremiumClaimed(const std::string& name, int index, bool value);
    void SaveProgress();
    /// Applies the remote passes once the back end's objects are ready.
    void UpdateBalancyConfigs(bool smartObjectsReady);
};

}  // namespace game
