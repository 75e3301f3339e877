/*
 * Draws portraits and names at random to make person records, and restores the look of saved ones.
 * The constructor sifts the portraits once into `_drawable`, and every later portrait draw reads
 * that list. MakeData sets id, portrait name and name, then CompleteData derives the rest from the
 * portrait name, so new and saved records take the same path. CreateChoicesData splits the open
 * requirements by occupation and serves its three picks from shared pools of portraits and names.
 */
#include "town/persons/town_person_factory.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/float_extension.h"
#include "hub/foundation/weighted_random.h"

namespace game {

namespace {

// One non-empty sprite in the full-body list is enough. CompleteData relies on this when its
// weighted draw comes up empty.
bool HasPicture(const board::PortraitConfig& c) {
    const board::PortraitPartConfig* body = c.GetPartConfig(board::PortraitPartType::FullBody);
    return body && std::any_of(body->Sprites.begin(), body->Sprites.end(),
                               [](const board::WeightedSprite& s) { return !s.sprite.empty(); });
}

// The list must not be empty, so callers test that first. The result refers into the list and must
// be copied while the list lives.
template <class T>
const T& Pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::random::Get().Range(0, static_cast<int>(list.size())))];
}

board::Gender RollGender() { return FloatExtension::Roll(0.5f) ? board::Gender::Male : board::Gender::Female; }

std::string NewId() {
    return RandomIdGenerator::GenerateUniqueId(TownPersonFactory::IdLength, TownPersonFactory::IdCharacters);
}

}  // namespace

TownPersonFactory::TownPersonFactory(board::PortraitRepo portraits, board::PersonNameRepo names)
    : _portraitRepo(std::move(portraits)), _nameRepo(std::move(names)) {
    const bool noMale = _nameRepo.MaleNames().empty(), noFemale = _nameRepo.FemaleNames().empty();
    if (noMale) engine::log::Error("Town persons: the male name list is empty: no man is drawn");
    if (noFemale) engine::log::Error("Town persons: the female name list is empty: no woman is drawn");
    // Runs over the member: the argument has been moved from, and `_drawable` must point at the
    // portraits the factory keeps.
    for (const auto& c : _portraitRepo.Configs()) {
        if (c.IsExcludeFromGen()) continue;
        if (!HasPicture(c)) {
            engine::log::Error(
                fmt::format("Town persons: portrait \"{}\" has no picture: never drawn", c.ConfigName()));
            continue;
        }
        if ((c.GetGender() == board::Gender::Male && noMale) || (c.GetGender() == board::Gender::Female && noFemale))
            continue;
        _drawable.push_back(&c);
    }
}

TownPersonFactory TownPersonFactory::LoadFromContent() {
    return TownPersonFactory(board::PortraitRepo::LoadFromContent(), board::PersonNameRepo::LoadFromContent());
}

// Of two portraits with the same name the earlier one wins. A portrait left out of `_drawable` is
// not found, so CompleteData replaces it.
const board::PortraitConfig* TownPersonFactory::GetPortraitConfig(const TownPersonData& data) const {
    for (const auto* c : _drawable)
        if (c->ConfigName() == data.PortraitName()) return c;
    return nullptr;
}

const board::PortraitConfig* TownPersonFactory::RandomPlainConfig(board::Gender gender) const {
    std::vector<const board::PortraitConfig*> list;
    for (const auto* c : _drawable)
        if (c->GetGender() == gender && c->GetOccupation() == board::Occupation::None) list.push_back(c);
    if (list.empty()) return nullptr;
    return Pick(list);
}

TownPersonData& TownPersonFactory::CompleteData(TownPersonData& data) const {
    if (data.IsEmpty()) return data;
    const board::PortraitConfig* config = GetPortraitConfig(data);
    if (!config) {
        // If the rolled gender has no plain portrait, both genders are tried in turn; if neither
        // has one, the record goes back unchanged. The new name is written into the record, so
        // completing it again finds this portrait instead of rolling another.
        config = RandomPlainConfig(RollGender());
        if (!config) config = RandomPlainConfig(board::Gender::Male);
        if (!config) config = RandomPlainConfig(board::Gender::Female);
        if (!config) return data;
        data.SetPortraitName(config->ConfigName());
    }
    const board::PortraitModel model = config->GetRandomPortraitModel();
    if (const auto* bg = model.GetPartModel(board::PortraitPartType::Background)) {
        data.BackgroundColor[0] = bg->TintColor.r;
        data.BackgroundColor[1] = bg->TintColor.g;
        data.BackgroundColor[2] = bg->TintColor.b;
        data.BackgroundColor[3] = bg->TintColor.a;
    }
    if (const auto* body = model.GetPartModel(board::PortraitPartType::FullBody)) data.PortraitSprite = body->Sprite;
    // A weighted draw may still land on an empty entry of a part's list.
    if (data.PortraitSprite.empty()) {
        // An override of GetPortraitConfig must return portraits with a full-body part, because
        // `part` is read without a null test. The loop does not stop at a hit, so the last
        // non-empty sprite stays: from "", a, b it is b.
        const auto* part = config->GetPartConfig(board::PortraitPartType::FullBody);
        for (const auto& s : part->Sprites)
            if (!s.sprite.empty()) data.PortraitSprite = s.sprite;
    }
    data.SetGender(config->GetGender());
    data.SetOccupation(config->GetOccupation());
    return data;
}

TownPersonData TownPersonFactory::MakeData(const board::PortraitConfig& config, std::string name) const {
    TownPersonData data(NewId(), config.ConfigName(), std::move(name));
    CompleteData(data);
    return data;
}

// The gender is rolled first, so men and women come at even odds whatever
// the number of portraits of each.
TownPersonData TownPersonFactory::CreateRandomData() const {
    return CreateData(BuildingPersonReq({}, RollGender(), board::Occupation::None));
}

TownPersonData TownPersonFactory::CreateData(const BuildingPersonReq& req) const {
    const board::Gender gender = req.Gender == board::Gender::None ? RollGender() : req.Gender;
    std::vector<const board::PortraitConfig*> list;
    for (const auto* c : _drawable)
        if ((req.Gender == board::Gender::None || c->GetGender() == gender) && c->GetOccupation() == req.Occupation)
            list.push_back(c);
    if (list.empty()) return TownPersonData();
    const board::PortraitConfig* config = Pick(list);
    auto names = config->GetGender() == board::Gender::Male ? _nameRepo.GetMaleNames(1) : _nameRepo.GetFemaleNames(1);
    return MakeData(*config, names.empty() ? std::string() : names.front());
}

// One shuffle here makes the first fit from the front a random draw, so GetConfigFromPool can
// search in order.
TownPersonFactory::Pool TownPersonFactory::MakePool(bool withOccupation) const {
    Pool pool;
    for (const auto* c : _drawable)
        if ((c->GetOccupation() != board::Occupation::None) == withOccupation) pool.free.push_back(c);
    engine::random::Get().Shuffle(pool.free);
    return pool;
}

// Moves the portrait it hands out to `taken`, so choices from one pool differ while free portraits
// fit. After that the earliest taken fit is used again: with a single fitting portrait, two
// requests for it both get that one.
const board::PortraitConfig* TownPersonFactory::GetConfigFromPool(Pool& pool, const BuildingPersonReq& req) const {
    board::Gender target = req.Gender;
    if (req.IsNoReq()) target = RollGender();
    auto fits = [&](const board::PortraitConfig* c) {
        return c->GetOccupation() == req.Occupation && (target == board::Gender::None || c->GetGender() == target);
    };
    auto it = std::find_if(pool.free.begin(), pool.free.end(), fits);
    if (it != pool.free.end()) {
        const board::PortraitConfig* c = *it;
        pool.free.erase(it);
        pool.taken.push_back(c);
        return c;
    }
    auto again = std::find_if(pool.taken.begin(), pool.taken.end(), fits);
    return again == pool.taken.end() ? nullptr : *again;
}

// With both lists filled, `OccupationShowPct` decides between them: at 0.1, with three plain and
// two occupation requirements, each occupation one comes up about 5% of the time and each plain
// one about 30%. With only one list filled, that list is used without a roll.
BuildingPersonReq TownPersonFactory::GetStandardPersonReq(const std::vector<BuildingPersonReq>& noOcc,
                                                          const std::vector<BuildingPersonReq>& occ) const {
    if (noOcc.empty() && !occ.empty()) return Pick(occ);
    if (!occ.empty() && FloatExtension::Roll(OccupationShowPct)) return Pick(occ);
    return noOcc.empty() ? BuildingPersonReq::CreateNoReq() : Pick(noOcc);
}

// An open occupation requirement comes first. Failing that, the gender of a plain requirement is
// joined with the occupation and label of a possible one. The possible requirements are used alone
// only when nothing is open.
BuildingPersonReq TownPersonFactory::GetExclusivePersonReq(
    const std::vector<BuildingPersonReq>& noOcc, const std::vector<BuildingPersonReq>& occ,
    const std::vector<BuildingPersonReq>& possibleOccReqs) const {
    if (!occ.empty()) return Pick(occ);
    if (!noOcc.empty()) {
        if (possibleOccReqs.empty()) return Pick(noOcc);
        // Pairs are drawn blind, so one may ask for a gender that no portrait of that occupation
        // has. The limit of twenty ends the search when no pair fits, and a plain requirement is
        // used instead.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const BuildingPersonReq& n = Pick(noOcc);
            const BuildingPersonReq& o = Pick(possibleOccReqs);
            const bool exists = std::any_of(_drawable.begin(), _drawable.end(), [&](const board::PortraitConfig* c) {
                return c->GetOccupation() != board::Occupation::None &&
                       (n.Gender == board::Gender::None || n.Gender == c->GetGender()) &&
                       (o.Occupation == board::Occupation::None || o.Occupation == c->GetOccupation());
            });
            if (exists) return BuildingPersonReq(o.LabelL10N(), n.Gender, o.Occupation);
        }
        return Pick(noOcc);
    }
    return possibleOccReqs.empty() ? BuildingPersonReq::CreateNoReq() : Pick(possibleOccReqs);
}

std::string TownPersonFactory::GetNameFromPool(const board::PortraitConfig& config, std::vector<std::string>& maleNames,
                                               std::vector<std::string>& femaleNames) {
    auto& names = config.GetGender() == board::Gender::Male ? maleNames : femaleNames;
    if (names.empty()) return {};
    std::string name = std::move(names.front());
    names.erase(names.begin());
    return name;
}

std::vector<TownPersonData> TownPersonFactory::CreateChoicesData(
    const std::vector<BuildingPersonReq>& reqs, const std::vector<BuildingPersonReq>& possibleOccReqs) {
    std::vector<BuildingPersonReq> noOcc, occ;
    for (const auto& r : reqs) (r.Occupation == board::Occupation::None ? noOcc : occ).push_back(r);
    // Three names of each gender cover the case where all three choices are of one gender, since
    // each choice takes one name off its list.
    std::vector<std::string> male = _nameRepo.GetMaleNames(3), female = _nameRepo.GetFemaleNames(3);
    Pool standard = MakePool(false), withOcc = MakePool(true);
    auto make = [&](const BuildingPersonReq& req, std::vector<TownPersonData>& out, bool front) {
        Pool& pool = req.Occupation != board::Occupation::None ? withOcc : standard;
        const board::PortraitConfig* config = GetConfigFromPool(pool, req);
        if (!config) {
            engine::log::Error("Town persons: no portrait fits " + req.ToString());
            return;
        }
        TownPersonData data = MakeData(*config, GetNameFromPool(*config, male, female));
        data.SetReqLabel(req.LabelL10N());
        out.insert(front ? out.begin() : out.end(), std::move(data));
    };
    std::vector<TownPersonData> out;
    // The standard choices are made first and so have first call on the pools. The exclusive one
    // is made last but inserted at the front, giving the order exclusive, standard, standard.
    for (int i = 0; i < 2; ++i) make(GetStandardPersonReq(noOcc, occ), out, false);
    make(GetExclusivePersonReq(noOcc, occ, possibleOccReqs), out, true);
    return out;
}

}  // namespace game
