/*
 * Maps occupations and genders to names, localisation keys and display texts, and draws first
 * names from two content lists. The occupation functions scan one shared table, so a row there
 * settles parsing, naming and the key together. The name repository does not change when names are
 * drawn: each draw works on its own copy of a list and nothing drawn is remembered. A caller that
 * wants no repeats between draws passes the earlier names as excluded.
 */
#include "board/person.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/slot_data.h"
#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/random.h"

namespace board {

namespace {

// The name is both the text that is parsed and the default display text; keyEnd completes the
// localisation key. Key ends need not be unique: Steward and Stewardess share one.
struct OccupationRow {
    Occupation value;
    std::string_view name;
    std::string_view keyEnd;  // snake case of the name
};

// None has no row, so the functions that accept it handle it before or apart from the scan. The
// row order is the order AllOccupations returns.
constexpr OccupationRow kOccupations[] = {
    {Occupation::Army, "Army", "army"},
    {Occupation::Astronaut, "Astronaut", "astronaut"},
    {Occupation::Chef, "Chef", "chef"},
    {Occupation::Doctor, "Doctor", "doctor"},
    {Occupation::Engineer, "Engineer", "engineer"},
    {Occupation::Firefighter, "Firefighter", "firefighter"},
    {Occupation::Nurse, "Nurse", "nurse"},
    {Occupation::Police, "Police", "police"},
    {Occupation::Farmer, "Farmer", "farmer"},
    {Occupation::Barber, "Barber", "barber"},
    {Occupation::Sailor, "Sailor", "sailor"},
    {Occupation::Bartender, "Bartender", "bartender"},
    {Occupation::Magician, "Magician", "magician"},
    {Occupation::Waitress, "Waitress", "waitress"},
    {Occupation::Waiter, "Waiter", "waiter"},
    {Occupation::Athlete, "Athlete", "athlete"},
    {Occupation::Bellboy, "Bellboy", "bellboy"},
    {Occupation::Clown, "Clown", "clown"},
    {Occupation::Hacker, "Hacker", "hacker"},
    {Occupation::Judge, "Judge", "judge"},
    {Occupation::Monk, "Monk", "monk"},
    {Occupation::Nun, "Nun", "nun"},
    {Occupation::Pilot, "Pilot", "pilot"},
    {Occupation::Priest, "Priest", "priest"},
    {Occupation::Scientist, "Scientist", "scientist"},
    {Occupation::Steward, "Steward", "flight_attendant"},
    {Occupation::Stewardess, "Stewardess", "flight_attendant"},
    {Occupation::Butler, "Butler", "butler"},
    {Occupation::Prisoner, "Prisoner", "prisoner"},
    {Occupation::Pirate, "Pirate", "pirate"},
    {Occupation::Artist, "Artist", "artist"},
    {Occupation::CustService, "CustService", "cust_service"},
    {Occupation::Detective, "Detective", "detective"},
    {Occupation::Driver, "Driver", "driver"},
    {Occupation::Janitor, "Janitor", "janitor"},
    {Occupation::Journalist, "Journalist", "journalist"},
    {Occupation::Mechanic, "Mechanic", "mechanic"},
    {Occupation::Postman, "Postman", "postman"},
    {Occupation::Singer, "Singer", "singer"},
    {Occupation::Student, "Student", "student"},
};

constexpr engine::EnumName<Gender> kGenders[] = {
    {Gender::None, "None"}, {Gender::Male, "Male"}, {Gender::Female, "Female"}};

// Null covers None as well as a number that matches no member, so callers have to test the result.
const OccupationRow* FindRow(Occupation o) {
    for (const auto& row : kOccupations)
        if (row.value == o) return &row;
    return nullptr;
}

std::string RandomHex(int length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Each digit takes one draw, reduced to an index from 0 to 15: a draw of 27 gives 11, which is
    // 'b'.
    for (int i = 0; i < length; ++i) out += digits[engine::random::Get().Next() % 16];
    return out;
}

std::vector<std::string> ReadNameList(std::string_view name) {
    std::vector<std::string> names;
    std::string text;
    // A missing list is logged and comes back empty, so loading goes on and later draws fall back
    // on made-up names.
    if (!engine::assets::ReadText("names", name, text)) {
        engine::log::Error(fmt::format("Name list '{}' is missing", name));
        return names;
    }
    for (std::string_view line : SplitLines(text)) {
        // Trimming has to come before the tests, so that an indented # line still counts as a
        // comment and a line of blanks as empty.
        line = TrimChars(line, " \t");
        // The view points into the local text, so emplace_back has to copy the characters into a
        // string of their own.
        if (!line.empty() && line.front() != '#') names.emplace_back(line);
    }
    return names;
}

}  // namespace

const std::vector<Occupation>& AllOccupations() {
    // Built on the first call and kept for the rest of the run; the language guarantees a single
    // build even when threads meet here. Callers may keep the reference.
    static const std::vector<Occupation> all = [] {
        std::vector<Occupation> v;
        for (const auto& row : kOccupations) v.push_back(row.value);
        return v;
    }();
    return all;
}

// The returned view points at literals, so it needs no copy to outlive the call.
std::string_view OccupationName(Occupation occupation) {
    if (occupation == Occupation::None) return "None";
    const auto* row = FindRow(occupation);
    return row ? row->name : std::string_view{};
}

// Names match exactly, case included: "Chef" parses, "chef" does not. An empty optional means an
// unknown name, which is different from the valid answer Occupation::None.
std::optional<Occupation> ParseOccupation(std::string_view name) {
    if (name == "None") return Occupation::None;
    for (const auto& row : kOccupations)
        if (row.name == name) return row.value;
    return std::nullopt;
}

std::string_view GenderName(Gender gender) { return engine::NameOf(kGenders, gender); }

std::optional<Gender> ParseGender(std::string_view name) { return engine::ParseName(kGenders, name); }

std::string GenderExtension::ToDisplayName(Gender gender) {
    switch (gender) {
        case Gender::None:
            return L10NString("UI/general.none", "None").LocalizedValue();
        case Gender::Male:
            return L10NString("PersonInfo/gender.male", "Male").LocalizedValue();
        case Gender::Female:
            return L10NString("PersonInfo/gender.female", "Female").LocalizedValue();
    }
    // Reached by a number outside the three members, as a cast can produce: 7 asks for
    // "PersonInfo/gender.7" with "7" as the default text.
    const std::string digits = std::to_string(static_cast<int>(gender));
    return L10NString("PersonInfo/gender." + digits, digits).LocalizedValue();
}

std::string OccupationExtension::ToDisplayName(Occupation occupation) {
    switch (occupation) {
        case Occupation::None:
            return {};
        // Two entries are localised separately and joined. ToL10NString gives just the waitress
        // entry, so the two functions differ for this value.
        case Occupation::Waitress:
            return L10NString("PersonInfo/occupation.maid", "Maid").LocalizedValue() + "/" +
                   L10NString("PersonInfo/occupation.waitress", "Waitress").LocalizedValue();
        case Occupation::Steward:
        case Occupation::Stewardess:
            return L10NString("PersonInfo/occupation.flight_attendant", "Flight attendant").LocalizedValue();
        case Occupation::CustService:
            return L10NString("PersonInfo/occupation.cust_service", "Customer service").LocalizedValue();
        default:
            break;
    }
    return ToL10NString(occupation).LocalizedValue();
}

L10NString OccupationExtension::ToL10NString(Occupation occupation) {
    if (occupation == Occupation::None) return L10NString();
    // These values return before the table is used because their default text differs from the row
    // name: the table would offer "CustService" where "Customer service" is wanted. An ordinary
    // row such as Chef gives the key "PersonInfo/occupation.chef" with "Chef" as default.
    if (occupation == Occupation::Steward || occupation == Occupation::Stewardess)
        return L10NString("PersonInfo/occupation.flight_attendant", "Flight attendant");
    if (occupation == Occupation::CustService)
        return L10NString("PersonInfo/occupation.cust_service", "Customer service");
    const auto* row = FindRow(occupation);
    if (!row) return L10NString();
    return L10NString("PersonInfo/occupation." + std::string(row->keyEnd), std::string(row->name));
}

PersonNameRepo PersonNameRepo::LoadFromContent() {
    // The male list comes first; both parameters have the same type, so swapped arguments would
    // still compile.
    return PersonNameRepo(ReadNameList("male"), ReadNameList("female"));
}

// Filters a copy of the list, shuffles it and keeps the front, so no entry is taken twice and no
// re-rolling is needed. The source list stays whole for the next draw.
std::vector<std::string> PersonNameRepo::Draw(const std::vector<std::string>& names, int count,
                                              const std::vector<std::string>* excluded) {
    if (count <= 0) return {};
    std::vector<std::string> pool = names;
    if (excluded)
        std::erase_if(pool, [excluded](const std::string& n) {
            return std::find(excluded->begin(), excluded->end(), n) != excluded->end();
        });
    // A shortage replaces the whole draw, not just the missing part: with three names left and a
    // count of five, five hex strings come back and the three real names go unused.
    if (static_cast<int>(pool.size()) < count) {
        engine::log::Error(
            fmt::format("Not enough candidate name available! Need: {}, Available: {}", count, pool.size()));
        std::vector<std::string> made;
        for (int i = 0; i < count; ++i) made.push_back(RandomHex(5));
        return made;
    }
    engine::random::Get().Shuffle(pool);
    // The pool holds at least count names here, so resizing only cuts and cannot add empty ones.
    pool.resize(static_cast<size_t>(count));
    return pool;
}

std::vector<std::string> PersonNameRepo::GetMaleNames(int count, const std::vector<std::string>* excluded) const {
    return Draw(_maleNames, count, excluded);
}

std::vector<std::string> PersonNameRepo::GetFemaleNames(int count, const std::vector<std::string>* excluded) const {
    return Draw(_femaleNames, count, excluded);
}

// The position tells the gender: counts of 2 and 3 put male names at 0 and 1, female names at 2 to
// 4. Each exclusion list applies to its own draw only, and a count of zero or less adds nothing.
std::vector<std::string> PersonNameRepo::GetPersonNames(int maleCount, int femaleCount,
                                                        const std::vector<std::string>* excludedMale,
                                                        const std::vector<std::string>* excludedFemale) const {
    auto out = GetMaleNames(maleCount, excludedMale);
    auto female = GetFemaleNames(femaleCount, excludedFemale);
    out.insert(out.end(), female.begin(), female.end());
    return out;
}

}  // namespace board
