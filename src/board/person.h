#pragma once
// People on cards, witnesses and townspeople: gender, occupation and their
// display names, and the repository of first names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/l10n.h"

namespace board {

enum class Gender { None = 0, Male = 10, Female = 20 };

/// Occupations. The numbers are stored in portraits and town saves.
enum class Occupation {
    None = 0,
    Army = 10,
    Astronaut = 20,
    Chef = 30,
    Doctor = 40,
    Engineer = 50,
    Firefighter = 60,
    Nurse = 70,
    Police = 80,
    Farmer = 90,
    Barber = 100,
    Sailor = 110,
    Bartender = 120,
    Magician = 130,
    Waitress = 140,
    Waiter = 142,
    Athlete = 150,
    Bellboy = 160,
    Clown = 170,
    Hacker = 180,
    Judge = 190,
    Monk = 200,
    Nun = 210,
    Pilot = 220,
    Priest = 230,
    Scientist = 240,
    Steward = 250,
    Stewardess = 252,
    Butler = 260,
    Prisoner = 270,
    Pirate = 280,
    Artist = 290,
    CustService = 300,
    Detective = 310,
    Driver = 320,
    Janitor = 330,
    Journalist = 340,
    Mechanic = 350,
    Postman = 360,
    Singer = 370,
    Student = 380
};

/// The forty occupations (None excluded), in declaration order.
const std::vector<Occupation>& AllOccupations();
std::string_view OccupationName(Occupation occupation);  ///< "CustService"; empty for no member
std::optional<Occupation> ParseOccupation(std::string_view name);
std::string_view GenderName(Gender gender);  ///< "Male"; empty for no member
std::optional<Gender> ParseGender(std::string_view name);

/// Display names for the zoomed card and the town's labels.
struct GenderExtension {
    /// "PersonInfo/gender.male" (default "Male"), ".female"; None gives "UI/general.none".
    /// A number outside the members gives "PersonInfo/gender." and its digits.
    static std::string ToDisplayName(Gender gender);
};
struct OccupationExtension {
    /// Localised; Waitress reads "Maid/Waitress", Steward and Stewardess
    /// "Flight attendant", None the empty text.
    static std::string ToDisplayName(Occupation occupation);
    static L10NString ToL10NString(Occupation occupation);
};

/// The designers' first names. Draws never repeat a name and skip the
/// excluded ones; too few names are logged and made up.
class PersonNameRepo {
public:
    PersonNameRepo() = default;
    PersonNameRepo(std::vector<std::string> maleNames, std::vector<std::string> femaleNames)
        : _maleNames(std::move(maleNames)), _femaleNames(std::move(femaleNames)) {}
    /// Reads content/names/male.txt and female.txt (one name a line).
    static PersonNameRepo LoadFromContent();

    std::vector<std::string> GetMaleNames(int count, const std::vector<std::string>* excluded = nullptr) const;
    std::vector<std::string> GetFemaleNames(int count, const std::vector<std::string>* excluded = nullptr) const;
    /// The male draw followed by the female draw.
    std::vector<std::string> GetPersonNames(int maleCount, int femaleCount,
                                            const std::vector<std::string>* excludedMale,
                                            const std::vector<std::string>* excludedFemale) const;
    const std::vector<std::string>& MaleNames() const { return _maleNames; }
    const std::vector<std::string>& FemaleNames() const { return _femaleNames; }

private:
    static std::vector<std::string> Draw(const std::vector<std::string>& names, int count,
                                         const std::vector<std::string>* excluded);
    std::vector<std::string> _maleNames;
    std::vector<std::string> _femaleNames;
};

}  // namespace board
