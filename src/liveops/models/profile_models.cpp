/*
 * Keeps the list of bought challenge months beside the macro-made purchase flags, loading it once
 * at construction and sending the whole list again after an addition.
 */
#include "liveops/models/profile_models.h"

#include <algorithm>

namespace game::Profile {

Purchases::Purchases(sdk::backend::StoredProfile* owner) : PurchasesFlags(owner) {
    engine::Json stored = Stored("DailyChallengeMonthArray");
    for (size_t i = 0; i < stored.Size(); ++i) _months.push_back(stored[i].AsString());
}

bool Purchases::AddDailyChallengeMonth(const std::string& month) {
    if (std::find(_months.begin(), _months.end(), month) != _months.end()) return false;
    _months.push_back(month);
    // SetValue is not used for the list, so its two steps, marking and reporting, are repeated by
    // hand here.
    _changed = true;
    if (_owner) {
        engine::Json list = engine::Json::Array();
        for (auto& m : _months) list.Push(m);
        _owner->Set(_path + ".DailyChallengeMonthArray", list);
    }
    return true;
}

}  // namespace game::Profile
