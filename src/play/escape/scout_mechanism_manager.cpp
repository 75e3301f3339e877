/*
 * Runs the panel in which a card's mechanism is worked, from opening to result. OpenMechanism
 * builds the system for the card, and the complete button passes each press to it. When the system
 * reports its end, its verdict picks the sound, title and text of the result popup. Closing that
 * popup hides everything first and then hands card, verdict and text to the listener. The active
 * card and mechanism are held by references that may turn empty, so each use checks them.
 */
#include "play/escape/scout_mechanism_manager.h"

#include "board/l10n.h"
#include "board/level.h"
#include "board/slot.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "play/escape/base_mechanism_system.h"

namespace play {

namespace {

std::string ClueKey(const board::Level& level, const board::Slot& slot) {
    return board::ClueKey(level.GetName(), slot.SlotId());
}

}  // namespace

ScoutMechanismManager::ScoutMechanismManager(game::AudioManager* audio)
    : Popup("MechanismPanel"),
      _audio(audio),
      _frame(Add<game::DialogFrame>("Frame", engine::Center({0, 0}, {1000, 1500}), "")),
      _description(_frame.Content().Add<ui::Label>("Description", theme::Body, engine::Top(10, {900, 120}))),
      _mechanismParent(_frame.Content().Add<engine::Node>("Mechanism", engine::Center({0, 20}, {900, 900}))),
      _completeButton(_frame.Content().Add<ui::Button>("Complete", theme::GoldButton, engine::Bottom(30, {560, 140}))),
      _popup(Add<game::Popup>("MechanismResult")),
      _popupFrame(_popup.Add<game::DialogFrame>("Frame", engine::Center({0, 0}, {860, 760}), "")),
      _popupText(_popupFrame.Content().Add<ui::Label>("Text", theme::Body, engine::Fill(40, 40, 40, 200))),
      _popupCloseButton(
          _popupFrame.Content().Add<ui::Button>("ResultOk", theme::GoldButton, engine::Bottom(30, {420, 140}), "OK")) {
    SetContentPanel(_frame);
    _popup.SetContentPanel(_popupFrame);
    _completeButton.Clicked.Connect(*this, [this] { OnCompleteButtonClicked(); });
    _popupCloseButton.Clicked.Connect(*this, [this] { OnPopupCloseButtonClicked(); });
    _popupCloseButton.SetText(game::L10NString("UI/general.ok", "OK").LocalizedValue());
    if (ui::Button* close = _frame.GetCloseButton()) close->Clicked.Connect(*this, [this] { OnCloseButtonClicked(); });
    // The result popup loses its own close button, so it is left by OK or by the panel's close
    // button, and both lead to the same handler.
    if (ui::Button* close = _popupFrame.GetCloseButton()) close->SetActive(false);
    ImmediateHide();
    _popup.ImmediateHide();
}

ui::Button& ScoutMechanismManager::CloseButton() { return *_frame.GetCloseButton(); }

bool ScoutMechanismManager::IsResultShown() const { return _popup.IsShow(); }

void ScoutMechanismManager::OpenMechanism(board::Level& level, board::Slot& slot) {
    std::unique_ptr<BaseMechanismSystem> made = MakeMechanism(slot.Mechanism());
    // A slot with no mechanism to build leaves the panel as it was, including one already open.
    if (!made) return;
    _activeSlot = engine::Ref<board::Slot>(slot);
    const std::string key = ClueKey(level, slot);
    // Translations hold the same variables as the card data, so the text is
    // filled in after it is localised.
    const std::string right = level.FormatClueText(
        game::L10NString(key + ".mechanism_right", slot.MechanismRightText()).LocalizedValue(), "", "");
    const std::string wrong = level.FormatClueText(
        game::L10NString(key + ".mechanism_wrong", slot.MechanismWrongText()).LocalizedValue(), "", "");
    // The old mechanism goes before the new one is adopted, which keeps at most one alive under
    // the parent node.
    if (BaseMechanismSystem* old = _activeMechanismSystem.Get()) old->DestroyMechanism();
    // Adopt takes over ownership from the unique_ptr; from here on only the reference and the node
    // tree lead to the mechanism.
    auto& mechanism = static_cast<BaseMechanismSystem&>(_mechanismParent.Adopt(std::move(made)));
    _activeMechanismSystem = engine::Ref<BaseMechanismSystem>(mechanism);
    // Connected before Init and before the player can press anything, so no end signal is missed.
    mechanism.EndCallback.Connect(*this, [this] { OnActiveMechanismEnd(); });
    _frame.SetTitle(mechanism.TitleL10N.LocalizedValue());
    _description.SetText(mechanism.DescL10N.LocalizedValue());
    // An earlier furnace may have hidden this button, so it is shown again for each mechanism.
    _completeButton.SetActive(true);
    _completeButton.SetText(mechanism.ButtonL10N.LocalizedValue());
    mechanism.Init(this, slot.MechanismPassword(), right, wrong);
    _popup.ImmediateHide();
    AnimateShow();
}

// Clears the card and the mechanism as well as the view, so anything a caller still needs from
// them must be read before this call.
void ScoutMechanismManager::HideAll() {
    ImmediateHide();
    _popup.ImmediateHide();
    _activeSlot = {};
    if (BaseMechanismSystem* m = _activeMechanismSystem.Get()) m->DestroyMechanism();
    _activeMechanismSystem = {};
}

void ScoutMechanismManager::OnCompleteButtonClicked() {
    if (BaseMechanismSystem* m = _activeMechanismSystem.Get()) {
        // The furnace plays its game first: one countdown, so the button goes.
        if (m->MechanismType == board::MechanismType::FurnaceSystem) _completeButton.SetActive(false);
        // The verdict does not come back from this call but through EndCallback, which lets the
        // furnace play its game before it ends.
        m->HandleButtonClicked();
    }
    CompleteClickedCallback.Emit();
}

void ScoutMechanismManager::OnActiveMechanismEnd() {
    BaseMechanismSystem* m = _activeMechanismSystem.Get();
    if (!m) return;
    const bool right = m->IsMechanismCorrect;
    game::AudioManagerExtension::PlayWithGlobalFallback(
        _audio, right ? game::AudioClipType::Correct : game::AudioClipType::Wrong);
    // A right answer reads as a success, a wrong one as the loss it is.
    _popupFrame.SetTone(right ? game::DialogFrame::Tone::Good : game::DialogFrame::Tone::Alert);
    ShowPopup((right ? m->PopupCorrectL10N : m->PopupWrongL10N).LocalizedValue(), right ? m->RightText : m->WrongText);
}

void ScoutMechanismManager::ShowPopup(const std::string& title, const std::string& text) {
    _popupFrame.SetTitle(title);
    _popupText.SetText(text);
    _popup.AnimateShow();
}

void ScoutMechanismManager::OnPopupCloseButtonClicked() {
    // Card, verdict and text are copied before HideAll, which drops the first two: asked
    // afterwards, GetActiveMechanismResult would say false even for a right answer.
    engine::Ref<board::Slot> slot = _activeSlot;
    const bool right = GetActiveMechanismResult();
    const std::string text = _popupText.GetText();
    HideAll();
    // Sent last, when the panel is already hidden and empty, because the listener may open another
    // mechanism from inside this call. If the card no longer exists, nothing is sent.
    if (board::Slot* s = slot.Get()) PopupCloseClickedCallback.Emit(*s, right, text);
}

void ScoutMechanismManager::OnCloseButtonClicked() {
    // Leaving while the result is up would dodge a wrong answer's cost: the
    // result is handed on as if its own button had been pressed.
    if (_popup.IsShow()) {
        OnPopupCloseButtonClicked();
        return;
    }
    // With no result showing, leaving is not an answer: listeners get the close signal, without a
    // verdict.
    HideAll();
    CloseClickedCallback.Emit();
}

// False also when no mechanism is active, so false alone does not mean a wrong answer was given.
bool ScoutMechanismManager::GetActiveMechanismResult() const {
    BaseMechanismSystem* m = _activeMechanismSystem.Get();
    return m && m->IsMechanismCorrect;
}

}  // namespace play
