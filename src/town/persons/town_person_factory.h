#pragma once
// Makes the town's people as records: the three birth choices offered for a
// new person, and the look, gender and occupation of a saved person, which
// keeps only an id, a portrait name and a name.
#include <string>
#include <vector>

#include "board/person.h"
#include "board/portrait_data.h"
#include "town/objects/town_personal_data.h"
#include "town/objects/town_template.h"

namespace engine {
class Node;
}

namespace game {

class TownPerson;

/// Draws from the portraits that can be drawn (a generation portrait whose
/// full-body part has a picture) and from the name lists. Portraits without
/// a picture, and portraits of a gender whose name list is empty, are found
/// when the factory is made, logged and never drawn, so no person shows an
/// empty picture. Main thread only; draws come from the engine generator.
class TownPersonFactory {
public:
    static constexpr int IdLength = 8;
    static constexpr const char* IdCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    TownPersonFactory(board::PortraitRepo portraits, board::PersonNameRepo names);
    static TownPersonFactory LoadFromContent();
    virtual ~TownPersonFactory() = default;
    // The drawable list points into the portraits it holds: a move keeps them
    // where they are, a copy would not.
    TownPersonFactory(TownPersonFactory&&) = default;
    TownPersonFactory(const TownPersonFactory&) = delete;
    TownPersonFactory& operator=(const TownPersonFactory&) = delete;

    /// Chance that a standard choice takes a requirement with an occupation.
    float OccupationShowPct = 0.1f;

    /// Three completed records, the exclusive choice first. `reqs` holds the
    /// requirements the bar's persons do not meet yet (a no requirement when
    /// nothing is left); `possibleOccReqs` the town's occupation requirements
    /// up to its current step. Fewer come back only when no portrait at all fits.
    virtual std::vector<TownPersonData> CreateChoicesData(const std::vector<BuildingPersonReq>& reqs,
                                                          const std::vector<BuildingPersonReq>& possibleOccReqs);
    /// Fills gender, occupation and look from the portrait name; a name that
    /// finds no portrait takes one of a random gender without occupation. The
    /// empty record stays as it is.
    TownPersonData& CompleteData(TownPersonData& data) const;
    /// The drawable portrait of exactly that name, or null.
    virtual const board::PortraitConfig* GetPortraitConfig(const TownPersonData& data) const;
    TownPersonData CreateRandomData() const;
    TownPersonData CreateData(const BuildingPersonReq& req) const;

    /// A new card under `parent` showing the record; the caller places it.
    TownPerson& CreatePerson(const TownPersonData& data, engine::Node& parent, std::string name = "PersonCard") const;
    /// A card of a new random person (either gender, no occupation); null
    /// when no portrait fits, so no card shows an empty picture.
    TownPerson* CreateRandomPerson(engine::Node& parent) const;
    /// A card of a new person who meets `req` (a random person for a no
    /// requirement); null when no portrait fits.
    TownPerson* CreatePerson(const BuildingPersonReq& req, engine::Node& parent) const;

    /// The portraits that can be drawn.
    const std::vector<const board::PortraitConfig*>& Drawable() const { return _drawable; }

private:
    struct Pool {
        std::vector<const board::PortraitConfig*> free, taken;
    };
    Pool MakePool(bool withOccupation) const;
    const board::PortraitConfig* GetConfigFromPool(Pool& pool, const BuildingPersonReq& req) const;
    BuildingPersonReq GetStandardPersonReq(const std::vector<BuildingPersonReq>& noOcc,
                                           const std::vector<BuildingPersonReq>& occ) const;
    BuildingPersonReq GetExclusivePersonReq(const std::vector<BuildingPersonReq>& noOcc,
                                            const std::vector<BuildingPersonReq>& occ,
                                            const std::vector<BuildingPersonReq>& possibleOccReqs) const;
    /// A shuffled drawable portrait of the gender without occupation, or null.
    const board::PortraitConfig* RandomPlainConfig(board::Gender gender) const;
    TownPersonData MakeData(const board::PortraitConfig& config, std::string name) const;
    /// Takes the first name left of the config's gender off its list ("" when none is left).
    static std::string GetNameFromPool(const board::PortraitConfig& config, std::vector<std::string>& maleNames,
                                       std::vector<std::string>& femaleNames);

    board::PortraitRepo _portraitRepo;
    board::PersonNameRepo _nameRepo;
    std::vector<const board::PortraitConfig*> _drawable;
};

}  // namespace game
