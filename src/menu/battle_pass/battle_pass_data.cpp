/*
 * Loads the pass definitions, keeps the player's points and claims, and saves them after each
 * change made through the manager's setters. Definitions live in PassesData and progress in the
 * personal-data record; only the pass name joins the two. LoadEditorData has to fill the list
 * before UpdateBalancyConfigs can have an effect, because remote models change passes already in
 * the list and add none.
 */
#include "menu/battle_pass/battle_pass_data.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/log.h"
#include "hub/foundation/string_extension.h"
#include "liveops/models/config_models.h"
#include "liveops/models/data_editor.h"

namespace game {

namespace {
// Keeps an index in the list at most once. Setting a member again or removing an absent one
// changes nothing, and an erase leaves the order of the rest.
void SetMember(std::vector<int>& set, int index, bool value) {
    auto it = std::find(set.begin(), set.end(), index);
    if (value && it == set.end()) set.push_back(index);
    if (!value && it != set.end()) set.erase(it);
}
bool HasMember(const std::vector<int>& set, int index) { return std::find(set.begin(), set.end(), index) != set.end(); }
engine::Json ToArray(const std::vector<int>& set) {
    auto a = engine::Json::Array();
    for (int v : set) a.Push(v);
    return a;
}
// Replaces the old set and adds through SetMember, so repeats in a saved array collapse: [2, 0, 2]
// is read as 2, 0.
void FromArray(const engine::Json& a, std::vector<int>& set) {
    set.clear();
    a.ForEach([&](const std::string&, const engine::Json& v) { SetMember(set, v.AsInt(), true); });
}
}  // namespace

void BattlePassData::UpdateData(const Models::BattlePass& model) {
    UpdateData(model.Name, model.IsEnabled, model.StartDateTimeStr, model.EndDateTimeStr);
}

void BattlePassData::UpdateData(const std::string& name, bool isEnabled, const std::string& start,
                                const std::string& end) {
    // A model for another pass must not move this one's window. Past this check only the switch
    // and the dates change; steps and sprite keep their loaded values.
    if (name != PassName) {
        engine::log::Error("Battle pass update data error! `Name` mismatched!");
        return;
    }
    UpdateWindow(isEnabled, start, end);
}

// Points stop at 0: 30 points and a value of -50 give 0, not -20.
void PlayerProgress::AddPoint(int value) { Point = std::max(Point + value, 0); }
void PlayerProgress::SetPoint(int value) { Point = std::max(value, 0); }
void PlayerProgress::SetIsBasicClaimed(int index, bool value) { SetMember(ClaimedBasicMap, index, value); }
bool PlayerProgress::IsBasicClaimed(int index) const { return HasMember(ClaimedBasicMap, index); }
void PlayerProgress::SetIsPremiumClaimed(int index, bool value) { SetMember(ClaimedPremiumMap, index, value); }
bool PlayerProgress::IsPremiumClaimed(int index) const { return HasMember(ClaimedPremiumMap, index); }

engine::Json PlayerProgress::ToJSON() const {
    auto j = engine::Json::Object();
    j.Set(KeyName, Name);
    j.Set(KeyIsPremium, IsPremium);
    j.Set(KeyPoint, Point);
    j.Set(KeyClaimedBasic, ToArray(ClaimedBasicMap));
    j.Set(KeyClaimedPremium, ToArray(ClaimedPremiumMap));
    return j;
}

void PlayerProgress::Deserialize(const engine::Json& json) {
    json.Get(KeyName, Name);
    json.Get(KeyIsPremium, IsPremium);
    json.Get(KeyPoint, Point);
    // FromArray clears its set first, so the key is tested here: an absent key keeps the claims
    // held, while a present but empty array removes them.
    if (json.Has(KeyClaimedBasic)) FromArray(json[KeyClaimedBasic], ClaimedBasicMap);
    if (json.Has(KeyClaimedPremium)) FromArray(json[KeyClaimedPremium], ClaimedPremiumMap);
}

std::string BattlePassPersonalData::Serialize() const {
    auto a = engine::Json::Array();
    for (auto& [name, progress] : ProgressMap) a.Push(progress.ToJSON());
    return a.Dump();
}

// Merges into the map by name. An element for a known pass updates that entry, a new name creates
// one, and a later element with the same name is applied over the earlier one.
void BattlePassPersonalData::Deserialize(const std::string& text) {
    StringExtension::ToJSONArray(text).ForEach([&](const std::string&, const engine::Json& e) {
        if (e.Has(PlayerProgress::KeyName)) SafeGetProgress(e[PlayerProgress::KeyName].AsString()).Deserialize(e);
    });
}

// Finds or creates, so even a plain question about an unknown pass adds an entry with 0 points.
// The new entry is not saved here.
PlayerProgress& BattlePassPersonalData::SafeGetProgress(const std::string& name) {
    if (auto* p = ProgressMap.Find(name)) return *p;
    PlayerProgress fresh;
    // The name has to be inside the progress as well as in the map's key: Serialize writes only
    // the values, and Deserialize finds the entry again by this field.
    fresh.Name = name;
    return ProgressMap.Set(name, std::move(fresh));
}

bool GameBattlePassManager::LoadEditorData() {
    engine::Json j;
    // Read before the clear, so a failed read leaves the earlier definitions in place. After a
    // successful one the list is rebuilt, and pointers from GetPassData no longer hold.
    if (!engine::assets::ReadJson("meta", "battle_pass", j)) return false;
    PassesData.clear();
    j["passes"].ForEach([&](const std::string&, const engine::Json& p) {
        BattlePassData pass;
        pass.PassName = p["name"].AsString();
        pass.IsEnabled = p["enabled"].AsBool();
        pass.StartDateTimeStr = p["start"].AsString();
        pass.EndDateTimeStr = p["end"].AsString();
        pass.PointSprite = p["point_sprite"].AsString();
        p["steps"].ForEach([&](const std::string&, const engine::Json& s) {
            // The order follows ElementData's fields: free reward, premium reward, points needed.
            pass.ElementsData.push_back({GameItem(s["basic"]), GameItem(s["premium"]), s["points"].AsInt()});
        });
        PassesData.push_back(std::move(pass));
    });
    return true;
}

// The pointer looks into PassesData and is null for an unknown name; with equal names the first
// pass wins.
const BattlePassData* GameBattlePassManager::GetPassData(const std::string& name) const {
    for (auto& p : PassesData)
        if (p.PassName == name) return &p;
    return nullptr;
}

// Gives the live entry of the shared record. A change made directly through the reference reaches
// the file only with a later SaveProgress.
PlayerProgress& GameBattlePassManager::SafeGetProgress(const std::string& name) {
    return PersonalDataManager::Instance().GetPersonalData<BattlePassPersonalData>().SafeGetProgress(name);
}

void GameBattlePassManager::SetPoint(const std::string& name, int value) {
    SafeGetProgress(name).SetPoint(value);
    SaveProgress();
}

void GameBattlePassManager::SetIsPremium(const std::string& name, bool value) {
    SafeGetProgress(name).SetIsPremium(value);
    SaveProgress();
}

void GameBattlePassManager::SetIsBasicClaimed(const std::string& name, int index, bool value) {
    SafeGetProgress(name).SetIsBasicClaimed(index, value);
    SaveProgress();
}

void GameBattlePassManager::SetIsPremiumClaimed(const std::string& name, int index, bool value) {
    SafeGetProgress(name).SetIsPremiumClaimed(index, value);
    SaveProgress();
}

void GameBattlePassManager::SaveProgress() {
    PersonalDataManager::Instance().SavePersonalData<BattlePassPersonalData>();
}

void GameBattlePassManager::UpdateBalancyConfigs(bool smartObjectsReady) {
    if (!smartObjectsReady) return;
    auto* config = DataEditor::Get<Config::BattlePassConfig>();
    if (!config || !config->unnyIdBattlePasses) return;
    for (auto* model : config->BattlePasses()) {
        if (!model) continue;
        // The search does not stop at the first match, so local passes with the same name all get
        // the window. A model that matches none is ignored.
        for (auto& pass : PassesData)
            if (pass.PassName == model->Name) pass.UpdateData(*model);
    }
}

}  // namespace game
