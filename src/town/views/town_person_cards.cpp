// The person factory's cards: a record, a random person or a person for a
// requirement, made into a card on screen. They live with the views, as the
// factory's records are rules that know no screen.
#include "engine/node.h"
#include "town/persons/town_person_factory.h"
#include "town/views/people/town_person.h"

namespace game {

TownPerson& TownPersonFactory::CreatePerson(const TownPersonData& data, engine::Node& parent, std::string name) const {
    return CreatePersonCard(parent, data, std::move(name));
}

TownPerson* TownPersonFactory::CreateRandomPerson(engine::Node& parent) const {
    return CreatePerson(BuildingPersonReq::CreateNoReq(), parent);
}

TownPerson* TownPersonFactory::CreatePerson(const BuildingPersonReq& req, engine::Node& parent) const {
    const TownPersonData data = req.IsNoReq() ? CreateRandomData() : CreateData(req);
    // No fitting portrait leaves a record without a picture.
    if (data.PortraitSprite.empty()) return nullptr;
    return &CreatePerson(data, parent);
}

}  // namespace game
