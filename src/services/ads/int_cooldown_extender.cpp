/*
 * Adds seconds to the interstitial's cooldown whenever a rewarded video or resume advert ends.
 * `Initialize` subscribes to the end signals of the managers it is given, the handlers look up the
 * duration in the table that `SetRVExtendsData` last stored, and `Extend` passes it to the
 * interstitial manager. The lookup happens at the end of the advert, so a new table applies from
 * the next end on.
 */
#include "services/ads/int_cooldown_extender.h"

#include "hub/foundation/string_extension.h"
#include "services/ads/advert_managers.h"

namespace game {

void IntCooldownExtender::Initialize(IntAdManager* interstitial, RVAdManager* rewarded, AppOpenAdManager* appOpen) {
    _interstitial = interstitial;
    if (rewarded) rewarded->GlobalEndCallback.Connect(*this, [this](RVAdManager& m) { OnRVAdManagerEnd(m); });
    if (appOpen) appOpen->GlobalEndCallback.Connect(*this, [this](AppOpenAdManager& m) { OnAppOpenManagerEnd(m); });
}

void IntCooldownExtender::SetRVExtendsData(const std::string& text) {
    // Text that does not parse reads as an empty object; a parsed value of
    // another kind is not a table at all and changes nothing.
    std::string error;
    engine::Json parsed = engine::Json::Parse(text, &error);
    if (error.empty() && !parsed.IsObject()) return;  // "null" is a value too
    engine::Json table = StringExtension::ToJSONObject(text);
    std::vector<IntExtendData> list;
    table.ForEach([&](const std::string& key, const engine::Json& value) {
        list.emplace_back(key, static_cast<float>(value.AsInt()));
    });
    _rvExtendsData = std::move(list);
}

float IntCooldownExtender::GetExtendDuration(const std::string& placement) const {
    if (!_rvExtendsData || _rvExtendsData->empty()) return 0;
    auto find = [this](const std::string& name) -> const IntExtendData* {
        for (auto& entry : *_rvExtendsData)
            if (entry.Placement == name) return &entry;
        return nullptr;
    };
    const IntExtendData* entry = find(placement);
    // An entry found by its non-empty name never counts as empty, so {"shop": 0, "default": 20}
    // gives 0 for "shop" and 20 for an unlisted placement.
    if (!entry || entry->IsEmpty()) entry = find(ExtendDefName);
    if (!entry || entry->IsEmpty()) return 0;
    return entry->ExtendDuration;
}

void IntCooldownExtender::Extend(float seconds) {
    if (auto* interstitial = _interstitial.Get()) interstitial->AddCooldown(seconds);
}

void IntCooldownExtender::OnRVAdManagerEnd(RVAdManager& rewarded) {
    Extend(GetExtendDuration(rewarded.CurrentPlacement));
}

// Resume adverts use the default entry whatever placement they were shown for.
void IntCooldownExtender::OnAppOpenManagerEnd(AppOpenAdManager&) { Extend(GetExtendDuration(ExtendDefName)); }

}  // namespace game
