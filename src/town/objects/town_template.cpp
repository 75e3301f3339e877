/*
 * Builds the town templates from the "towns" content and checks them against the rules the game's
 * towns must keep. LoadTownTemplates is the entry: it reads the JSON, has ParseTownTemplates turn
 * it into structs, then logs what CheckTownTemplates finds. The two stages treat mistakes
 * differently: parsing leaves out an entry it cannot use, while checking only describes problems
 * and changes nothing. Order matters throughout, since the checks judge the first town, the last
 * town, the first building and the first models by their position.
 */
#include "town/objects/town_template.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/portrait_data.h"
#include "engine/assets.h"
#include "engine/content_memo.h"
#include "engine/json.h"
#include "engine/log.h"
#include "hub/foundation/color_extension.h"

namespace game {

namespace {

L10NString ReadL10N(const engine::Json& j) { return {j["key"].AsString(), j["text"].AsString()}; }

LotPlace ReadPlace(const engine::Json& j) {
    LotPlace place;
    place.X = static_cast<float>(j["x"].AsDouble());
    // A row outside the range is moved to the nearest valid one: with three rows, 5 becomes 2 and
    // -1 becomes 0.
    place.Row = std::clamp(j["row"].AsInt(), 0, LotPlace::RowCount - 1);
    return place;
}

engine::Color ReadColor(const engine::Json& j, engine::Color fallback) {
    // The fallback stands in when ReadJsonColor yields no colour, so each colour of a look can be
    // left out by itself.
    return ColorExtension::ReadJsonColor(j).value_or(fallback);
}

// A requirement names its gender and occupation by their enumeration names;
// an unknown name is a mistake of the content, not "any".
bool ReadReq(const engine::Json& j, BuildingPersonReq& req, const std::string& where) {
    // Both start as None, so a key left out means "any"; only a key that is present but not
    // recognised makes the requirement fail.
    board::Gender gender = board::Gender::None;
    board::Occupation occupation = board::Occupation::None;
    if (j.Has("gender")) {
        auto g = board::ParseGender(j["gender"].AsString());
        if (!g) {
            engine::log::Error(fmt::format("Towns: {}: unknown gender \"{}\"", where, j["gender"].AsString()));
            return false;
        }
        gender = *g;
    }
    if (j.Has("occupation")) {
        auto o = board::ParseOccupation(j["occupation"].AsString());
        if (!o) {
            engine::log::Error(fmt::format("Towns: {}: unknown occupation \"{}\"", where, j["occupation"].AsString()));
            return false;
        }
        occupation = *o;
    }
    // The default label goes in first and is replaced only when the content brings its own, so a
    // requirement read here has a label either way. `req` is written only after both names are
    // accepted.
    req = BuildingPersonReq(BuildingPersonReq::DefaultLabel(gender, occupation), gender, occupation);
    // A designer may name the slot in words of the building ("Head cook").
    if (j.Has("label")) req.SetLabelL10N(ReadL10N(j["label"]));
    return true;
}

// Fills `b` step by step and returns false when the building must be dropped. On false `b` may be
// half filled, so the caller must discard it.
bool ReadBuilding(const engine::Json& j, BuildingTemplate& b, const std::string& townId) {
    b.BuildingId = j["id"].AsString();
    // Names the building in log lines as "town/building". The message for an empty id uses the
    // town alone, since the second half would be blank.
    const std::string where = fmt::format("{}/{}", townId, b.BuildingId);
    if (b.BuildingId.empty()) {
        engine::log::Error(fmt::format("Towns: {}: a building without an id is left out", townId));
        return false;
    }
    b.BuildingNameL10N = ReadL10N(j["name"]);
    b.BuildStep = j["step"].AsInt();
    b.Place = ReadPlace(j);
    j["models"].ForEach([&](const std::string&, const engine::Json& m) {
        // The values follow the member order of BuildingModelData: name, icon, exclusive, rating.
        // Reordering that struct's members would mix them up here.
        b.Models.push_back({m["name"].AsString(), m["icon"].AsString(), m["exclusive"].AsBool(), m["rating"].AsInt()});
    });
    if (b.Models.empty()) {
        engine::log::Error(fmt::format("Towns: {}: a building without models is left out", where));
        return false;
    }
    // One bad requirement drops the whole building instead of leaving it with a slot too few. The
    // loop still goes on, so all bad requirements of the building are logged in one run.
    bool ok = true;
    j["reqs"].ForEach([&](const std::string&, const engine::Json& r) {
        BuildingPersonReq req;
        if (ReadReq(r, req, where))
            b.PersonReqs.push_back(std::move(req));
        else
            ok = false;
    });
    return ok;
}

}  // namespace

// The occupation hides the gender: a slot that asks for both shows only the occupation's name, and
// the gender is still enforced through the requirement's fields.
L10NString BuildingPersonReq::DefaultLabel(board::Gender gender, board::Occupation occupation) {
    if (occupation != board::Occupation::None) return board::OccupationExtension::ToL10NString(occupation);
    if (gender == board::Gender::Male) return {"PersonInfo/gender.male", "Male"};
    if (gender == board::Gender::Female) return {"PersonInfo/gender.female", "Female"};
    return {"UI/town.req_anyone", "Anyone"};
}

// Starts from the full score and takes off 100 for a missing occupation and 10 for a missing
// gender, so an occupation always outweighs a gender. Gender only gives 110 - 100 = 10; occupation
// only gives 110 - 10 = 100.
int BuildingPersonReq::GetReqPriority() const {
    return 110 - (Occupation == board::Occupation::None ? 100 : 0) - (Gender == board::Gender::None ? 10 : 0);
}

std::string BuildingPersonReq::ToString() const {
    return fmt::format("{}:{}:{}", _label.Value, Gender == board::Gender::None ? "None" : board::GenderName(Gender),
                       Occupation == board::Occupation::None ? "None" : board::OccupationName(Occupation));
}

// Keeps the towns in content order, which CheckTownTemplates depends on. A town that loses all its
// buildings to errors still stays in the list, and the check then reports it as having none.
std::vector<TownTemplate> ParseTownTemplates(const engine::Json& json) {
    std::vector<TownTemplate> towns;
    json["towns"].ForEach([&](const std::string&, const engine::Json& j) {
        TownTemplate t;
        t.TownId = j["id"].AsString();
        if (t.TownId.empty()) {
            engine::log::Error("Towns: a town without an id is left out");
            // Returns from the lambda only, so reading goes on with the next town.
            return;
        }
        t.TownNameL10N = ReadL10N(j["name"]);
        t.IsPlaceholder = j["placeholder"].AsBool();
        const engine::Json look = j["look"];
        // The order is that of TownLook's members: top of the sky, bottom of the sky, near hill,
        // far hill.
        t.Look = {ReadColor(look["sky_top"], {0.34f, 0.71f, 0.94f, 1}),
                  ReadColor(look["sky_bottom"], {0.77f, 0.91f, 0.98f, 1}),
                  ReadColor(look["hill"], {0.47f, 0.77f, 0.33f, 1}),
                  ReadColor(look["hill_far"], {0.62f, 0.85f, 0.45f, 1})};
        t.BackgroundTexture = look["background"].AsString();
        t.RayTexture = look["ray"].AsString();
        j["buildings"].ForEach([&](const std::string&, const engine::Json& bj) {
            BuildingTemplate b;
            // A building that fails is dropped alone; its town and the other buildings remain.
            if (ReadBuilding(bj, b, t.TownId)) t.Buildings.push_back(std::move(b));
        });
        j["props"].ForEach([&](const std::string&, const engine::Json& pj) {
            BuildingExtraPropTemplate p;
            p.Sprite = pj["sprite"].AsString();
            p.Place = ReadPlace(pj);
            // The fallback repeats the default of BuildingExtraPropTemplate::Size, because this
            // assignment overwrites that default. Change both together.
            p.Size = static_cast<float>(pj["size"].AsDouble(150));
            pj["after"].ForEach(
                [&](const std::string&, const engine::Json& id) { p.BuildingReqs.push_back(id.AsString()); });
            t.Props.push_back(std::move(p));
        });
        towns.push_back(std::move(t));
    });
    return towns;
}

std::vector<TownTemplate> LoadTownTemplates() {
    // Read at every return to the menu: parsed and checked once while the
    // towns and the portraits they are checked against stay the same.
    static engine::assets::ContentMemo<std::vector<TownTemplate>> memo;
    // Portraits are listed as a source although the parsing does not use them: the check inside
    // does, so it has to run again when they change.
    return memo.Get({{"meta", "towns"}, {"portraits", "portraits"}}, [] {
        engine::Json json;
        if (!engine::assets::ReadJson("meta", "towns", json)) {
            engine::log::Error("Towns: meta/towns is missing");
            // The empty list is the memo's result too, so callers get no towns rather than an
            // exception.
            return std::vector<TownTemplate>{};
        }
        auto towns = ParseTownTemplates(json);
        // The 0 turns the star check off: the sum of best ratings is never below 0. Problems are
        // logged and the towns are returned all the same.
        for (const std::string& problem : CheckTownTemplates(towns, board::PortraitRepo::LoadFromContent(), 0))
            engine::log::Error("Towns: " + problem);
        return towns;
    });
}

namespace {

// Tells whether at least one portrait that may be generated meets the requirement. Gender None
// accepts either, but the occupation must be equal even when it is None: "male, no occupation"
// needs a male portrait without an occupation, and a male one that has an occupation does not
// count.
bool PortraitExists(const board::PortraitRepo& portraits, const BuildingPersonReq& req) {
    return std::any_of(portraits.Configs().begin(), portraits.Configs().end(), [&](const board::PortraitConfig& c) {
        if (c.IsExcludeFromGen()) return false;
        if (req.Gender != board::Gender::None && c.GetGender() != req.Gender) return false;
        // A slot without an occupation is filled from the portraits without one.
        return c.GetOccupation() == req.Occupation;
    });
}

// Adds one line per problem to `problems` and carries on, so a single run shows all that is wrong
// with a building.
void CheckBuilding(const BuildingTemplate& b, const std::string& where, const board::PortraitRepo& portraits,
                   std::vector<std::string>& problems) {
    const auto& m = b.Models;
    // The test for an empty list comes first and guards the access to m[0].
    if (m.empty() || m[0].ModelName != BuildingModelData::DefaultName || m[0].TownRating != 0)
        problems.push_back(where + ": the first model is not \"default\" rated 0");
    // Four models are the default plus three buildable ones. The count in the message leaves the
    // default out, and an empty list is handled apart because 0 - 1 would wrap to a huge unsigned
    // number.
    if (m.size() != 4) {
        problems.push_back(fmt::format("{}: {} buildable models, not 3", where, m.empty() ? 0 : m.size() - 1));
    } else {
        // Reached only with exactly four models, which makes the indexes 1 to 3 valid.
        if (!m[1].IsExclusive || m[2].IsExclusive || m[3].IsExclusive)
            problems.push_back(where + ": the exclusive model is not the first buildable one, or not alone");
        for (size_t i = 1; i < m.size(); ++i) {
            if (m[i].TownRating <= 0) problems.push_back(where + ": a buildable model is rated 0");
            // A tie is a problem as well. Ratings 0, 5, 3, 4 pass; 0, 5, 5, 4 are reported, since
            // the exclusive model at index 1 must be strictly the best.
            if (i > 1 && m[i].TownRating >= m[1].TownRating)
                problems.push_back(where + ": the exclusive model is not the best");
        }
    }
    for (const auto& model : m)
        if (model.IconSprite.empty()) problems.push_back(where + "/" + model.ModelName + ": no icon");
    if (b.PersonReqs.empty()) problems.push_back(where + ": no requirement");
    if (static_cast<int>(b.PersonReqs.size()) > BuildingTemplate::MaxPersonReqs)
        problems.push_back(fmt::format("{}: {} requirements, a balloon holds {}", where, b.PersonReqs.size(),
                                       BuildingTemplate::MaxPersonReqs));
    for (const auto& req : b.PersonReqs)
        if (!PortraitExists(portraits, req)) problems.push_back(where + ": no portrait for " + req.ToString());
}

}  // namespace

std::vector<std::string> CheckTownTemplates(const std::vector<TownTemplate>& towns,
                                            const board::PortraitRepo& portraits, int lastStoryStars) {
    std::vector<std::string> problems;
    // back() may not be called on an empty list, so emptiness is tested first; an empty list is
    // reported here and again as having no town to build.
    if (towns.empty() || !towns.back().IsPlaceholder)
        problems.push_back(fmt::format("the last town is not a placeholder"));
    int64_t bestStars = 0;  // ratings read from content may be any size
    int realTowns = 0;
    for (size_t i = 0; i < towns.size(); ++i) {
        const TownTemplate& t = towns[i];
        if (t.IsPlaceholder) {
            // A placeholder never completes, so any town after it stays locked.
            if (i + 1 != towns.size()) problems.push_back(t.TownId + ": a placeholder before the last town");
            // Placeholders skip the building checks and add no stars.
            continue;
        }
        ++realTowns;
        if (t.Buildings.empty()) problems.push_back(t.TownId + ": no buildings");
        for (const auto& b : t.Buildings) {
            CheckBuilding(b, t.TownId + "/" + b.BuildingId, portraits, problems);
            // A building counts once, with its best model. Starting from 0 means negative ratings
            // cannot lower the total: ratings 0, 5, 3, 4 add 5.
            int best = 0;
            for (const auto& model : b.Models) best = std::max(best, model.TownRating);
            bestStars += best;
        }
    }
    if (realTowns == 0) problems.push_back(fmt::format("no town to build"));
    // The tutorial rules apply only when the first town is a real one with buildings, which also
    // makes buildings[0] and begin() + 1 valid.
    if (realTowns > 0 && !towns[0].IsPlaceholder && !towns[0].Buildings.empty()) {
        const auto& buildings = towns[0].Buildings;
        const BuildingTemplate& first = buildings[0];
        // Every other building must have a higher step than the first. Steps 1, 2, 2 pass and 1,
        // 1, 2 fail; a town with a single building passes, as there is nothing to compare.
        const bool alone = std::none_of(buildings.begin() + 1, buildings.end(),
                                        [&](const BuildingTemplate& b) { return b.BuildStep <= first.BuildStep; });
        if (!alone) problems.push_back(fmt::format("the tutorial's building is not alone on the lowest step"));
        if (first.PersonReqs.size() != 1)
            problems.push_back(fmt::format("the tutorial's building has not exactly one requirement"));
    }
    // Reaching the need exactly is enough: with 12 stars needed, a total of 12 passes and 11 is
    // reported.
    if (bestStars < lastStoryStars)
        problems.push_back(
            fmt::format("the towns' best ratings give {} stars, the last story needs {}", bestStars, lastStoryStars));
    return problems;
}

}  // namespace game
