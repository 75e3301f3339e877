/*
 * Gives a card its person: a current portrait, a second portrait for the opened side, and names.
 * Both portraits are resolved at set-up, so opening the card merges an already drawn look into the
 * current one instead of drawing again. Saving writes the drawn looks as JSON, and restoring
 * accepts them only when the configuration names agree.
 */
#include "board/slot_card.h"

#include "engine/log.h"

namespace board {

void SlotCard::SetSlotCardDataVars(const SlotCardData& data, const PortraitRepo* repo) {
    SetSlotId(data.Id);
    SetDataString(data.DataString);
    _fixedClosedName = data.FixedClosedName;
    _fixedOpenedName = data.FixedOpenedName;
    _closedPortraitText = data.ClosedPortraitModel;
    _openedPortraitText = data.OpenedPortraitModel;
    // Without a repository only the texts are kept, and ToData hands them back unchanged.
    if (repo) {
        if (auto model = repo->ResolveModel(data.ClosedPortraitModel))
            ApplyPortraitModel(model);
        else if (!data.ClosedPortraitModel.empty())
            engine::log::Error("Unknown portrait '" + data.ClosedPortraitModel + "' [" + data.Id + "]");
        // Assigned even when nothing resolves, which drops an opened look from earlier data.
        _openedPortraitModel = repo->ResolveModel(data.OpenedPortraitModel);
    }
}

// A drawn portrait is written as model JSON rather than its configuration name, so reading it back
// repeats the same look instead of making a new draw.
SlotCardData SlotCard::ToData() const {
    return SlotCardData(SlotId(), DataString(), _fixedClosedName, _fixedOpenedName,
                        _portrait ? _portrait->ToJSON().Dump() : _closedPortraitText,
                        _openedPortraitModel ? _openedPortraitModel->ToJSON().Dump() : _openedPortraitText);
}

void SlotCard::ApplyPortraitModel(const std::optional<PortraitModel>& model) {
    if (!model) {
        engine::log::Error("Part model is null!");
        return;
    }
    if (!_portrait) {
        _portrait = model;
        return;
    }
    // Parts the model does not carry stay as they were.
    _portrait->ConfigName = model->ConfigName;
    _portrait->PersonGender = model->PersonGender;
    _portrait->PersonOccupation = model->PersonOccupation;
    // Parts are matched by type: a model with only a FullBody replaces that part and keeps the
    // card's Background.
    for (const auto& part : model->PartModels) {
        bool replaced = false;
        for (auto& own : _portrait->PartModels)
            if (own.PartType == part.PartType) {
                own = part;
                replaced = true;
                break;
            }
        if (!replaced) _portrait->PartModels.push_back(part);
    }
}

// Empty for no portrait, no FullBody part, or a part without a sprite; callers can't tell these
// apart.
std::string SlotCard::FullBodySprite() const {
    if (!_portrait) return {};
    const auto* part = _portrait->GetPartModel(PortraitPartType::FullBody);
    return part ? part->Sprite : std::string();
}

engine::Json SlotCard::PersonToJSON() const {
    auto person = engine::Json::Object();
    person.Set("name", _personName);
    if (_portrait) person.Set("portrait", _portrait->ToJSON());
    if (_openedPortraitModel) person.Set("opened_portrait", _openedPortraitModel->ToJSON());
    return person;
}

bool SlotCard::RestorePerson(const engine::Json& person) {
    if (!person.IsObject()) return false;
    const auto portrait = PortraitModel::FromJSON(person["portrait"]);
    const std::string ownKind = _portrait ? _portrait->ConfigName : std::string();
    // Checked before anything changes, so a refused save leaves the card untouched. Two missing
    // portraits compare equal as empty names and pass. The name compared is the current one, which
    // ApplyOpenedPerson may have replaced.
    if ((portrait ? portrait->ConfigName : std::string()) != ownKind) return false;
    if (portrait) ApplyPortraitModel(portrait);
    if (auto opened = PortraitModel::FromJSON(person["opened_portrait"]);
        opened && _openedPortraitModel && opened->ConfigName == _openedPortraitModel->ConfigName)
        _openedPortraitModel = opened;
    std::string name;
    if (person.Get("name", name) && !name.empty()) SetPersonName(name);
    return true;
}

void SlotCard::ApplyOpenedPerson() {
    // A model without parts changes nothing here, but a fixed opened name still applies below.
    if (_openedPortraitModel && _openedPortraitModel->HasPartModels()) {
        ApplyPortraitModel(_openedPortraitModel);
        SetJobPatternActive(PersonOccupation() != Occupation::None);
    }
    if (!_fixedOpenedName.empty()) SetPersonName(_fixedOpenedName);
}

void SlotCard::InternalSetStateTo(SlotState state) {
    // Cleared is included because a card can be set straight to it; repeating the merge gives the
    // same look.
    if (state == SlotState::Opened || state == SlotState::Cleared) ApplyOpenedPerson();
}

engine::Tween SlotCard::InternalAnimateChangeState(SlotState from, SlotState to) {
    // The person is swapped before the base builds its animation, so the new face is in place from
    // the start.
    if (to == SlotState::Opened) ApplyOpenedPerson();
    return Slot::InternalAnimateChangeState(from, to);
}

}  // namespace board
