/*
 * Holds what the escape-room mechanisms share: the answer and result texts set by `Init`, the
 * reporting of a result through `Finish`, and the factory that picks the class for a kind.
 */
#include "play/escape/base_mechanism_system.h"

#include "engine/log.h"
#include "play/escape/mechanism_rules.h"
#include "play/escape/mechanism_systems.h"

namespace play {

BaseMechanismSystem::BaseMechanismSystem(std::string name, board::MechanismType type)
    : Node(std::move(name), engine::Fill()), MechanismType(type) {}

void BaseMechanismSystem::Init(ScoutMechanismManager* manager, std::string answer, std::string rightText,
                               std::string wrongText) {
    _manager = manager;
    correctPassword = std::move(answer);
    RightText = std::move(rightText);
    WrongText = std::move(wrongText);
    IsMechanismCorrect = false;
    // Checked afresh at each `Init`. An answer that does not fit is logged and the mechanism can
    // still be played, but `Finish` turns its result into wrong.
    _answerFits = mechanism::IsAnswerWellFormed(MechanismType, correctPassword);
    if (!_answerFits)
        engine::log::Error("Escape room: the answer \"" + correctPassword + "\" does not fit the " +
                           std::string(board::MechanismTypeName(MechanismType)) + "; it can never be right");
}

// The result is stored before the signal because listeners read it, and nothing may touch the
// object after `Emit`, as a listener may have destroyed it.
void BaseMechanismSystem::Finish(bool correct) {
    IsMechanismCorrect = correct && _answerFits;
    EndCallback.Emit();
}

void BaseMechanismSystem::DestroyMechanism() {
    EndCallback.Clear();
    Destroy();
}

// Classes that serve two kinds are told which one they are. Callers must expect null for a kind
// not listed.
std::unique_ptr<BaseMechanismSystem> MakeMechanism(board::MechanismType type) {
    using board::MechanismType;
    switch (type) {
        case MechanismType::DoorLockSystem:
        case MechanismType::FiveDigitLockSystem:
            return std::make_unique<KeypadLockSystem>(type);
        case MechanismType::PowerGridSystem:
        case MechanismType::BombDisposalSystem:
            return std::make_unique<SwitchBoardSystem>(type);
        case MechanismType::PuzzleSystem:
            return std::make_unique<PuzzleSystem>();
        case MechanismType::FurnaceSystem:
            return std::make_unique<FurnaceSystem>();
        case MechanismType::ClockSystem:
            return std::make_unique<ClockSystem>();
        default:
            return nullptr;
    }
}

}  // namespace play
