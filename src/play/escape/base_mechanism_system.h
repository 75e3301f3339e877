#pragma once
// The base of the escape-room mechanisms: a small puzzle drawn inside the
// mechanism panel, given the card's answer text, that decides right or wrong
// when the panel's complete button is pressed.
#include <memory>
#include <string>

#include "board/board_types.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "hub/foundation/l10n_string.h"

namespace play {

class ScoutMechanismManager;

/// One mechanism instance. `Init` resets its pieces for a fresh try;
/// `HandleButtonClicked` tests the answer (the furnace first plays its game),
/// stores the result in `IsMechanismCorrect` and fires `EndCallback`. A
/// listener of `EndCallback` may destroy the mechanism: it fires last.
class BaseMechanismSystem : public engine::Node {
public:
    BaseMechanismSystem(std::string name, board::MechanismType type);

    virtual void Init(ScoutMechanismManager* manager, std::string answer, std::string rightText, std::string wrongText);
    virtual void HandleButtonClicked() = 0;
    /// Whether what the player set up now answers the mechanism.
    virtual bool CheckAnswer() const = 0;
    /// Clears the end callback and removes the mechanism at the end of the frame.
    void DestroyMechanism();

    board::MechanismType MechanismType;
    game::L10NString TitleL10N, DescL10N, ButtonL10N;
    game::L10NString PopupCorrectL10N{"UI/escape.popup_correct", "It worked!"};
    game::L10NString PopupWrongL10N{"UI/escape.popup_wrong", "Not quite..."};
    std::string RightText, WrongText;
    bool IsMechanismCorrect = false;
    engine::Signal<> EndCallback;

protected:
    /// Stores the result and reports it.
    void Finish(bool correct);
    ScoutMechanismManager* _manager = nullptr;
    std::string correctPassword;
    /// The answer can be given by this mechanism (a bad one is logged at `Init`).
    bool _answerFits = true;
};

/// Makes the mechanism of a kind; null for None.
std::unique_ptr<BaseMechanismSystem> MakeMechanism(board::MechanismType type);

}  // namespace play
