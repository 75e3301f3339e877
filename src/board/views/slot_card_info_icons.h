#pragma once
// The strip of small icons a person card can carry: the person's gender,
// whether they have an occupation, and whether they lie.
#include "board/person.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"

namespace board {

/// Five icons side by side (male, female, genderless, occupation, liar), of
/// which `UpdateIcons` shows those that fit the person; the shown ones close
/// up and stay centred in the strip.
class SlotCardInfoIcons : public engine::Node {
public:
    SlotCardInfoIcons(std::string name, const engine::Layout& layout);
    void UpdateIcons(Gender gender, Occupation occupation, bool isLiar);
    ui::Image& MaleGO() { return _maleGO; }
    ui::Image& FemaleGO() { return _femaleGO; }
    ui::Image& GenderlessGO() { return _genderlessGO; }
    ui::Image& OccupationGO() { return _occupationGO; }
    ui::Image& LiarGO() { return _liarGO; }

private:
    void Arrange();
    ui::Image& _maleGO;
    ui::Image& _femaleGO;
    ui::Image& _genderlessGO;
    ui::Image& _occupationGO;
    ui::Image& _liarGO;
};

}  // namespace board
