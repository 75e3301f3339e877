/*
 * A press adds a dialog next to the settings popup, under the same parent, and connects its
 * confirm and close signals before showing it. The button keeps a reference to each dialog, which
 * tests false once the dialog is gone, so live ones can be counted. Callbacks look the hub up when
 * they run instead of holding on to it.
 */
#include "menu/shell/delete_progress_button.h"

#include <memory>

#include "engine/ui/button.h"
#include "hub/foundation/popup.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"

namespace game {

namespace {
ui::ButtonStyle DeleteStyle() {
    ui::ButtonStyle s = theme::RedButton;
    s.text.size = theme::TextButton;
    return s;
}
}  // namespace

// The button's first text comes from `_buttonL10N`, so that member has to be declared, and thereby
// initialised, ahead of `_button`.
DeleteProgressButton::DeleteProgressButton(std::string name, Popup& settingPopup, const engine::Layout& layout)
    : engine::Node(std::move(name), layout),
      _settingPopup(settingPopup),
      _button(Add<ui::Button>("Button", DeleteStyle(), engine::Fill(), _buttonL10N.LocalizedValue())) {
    _button.Clicked.Connect(*this, [this] { OnClicked(); });
}

void DeleteProgressButton::RefreshText() { _button.SetText(_buttonL10N.LocalizedValue()); }

// Dead references stay in the list until the next press, so the count tests each one instead of
// using the list's size.
int DeleteProgressButton::ConfirmationCount() const {
    int n = 0;
    for (auto& c : _confirmations) n += c ? 1 : 0;
    return n;
}

void DeleteProgressButton::OnClicked() {
    std::erase_if(_confirmations, [](const engine::Ref<TipPopup>& c) { return !c; });
    engine::Node* parent = _settingPopup.GetParent();
    if (!parent) return;
    auto& confirm = parent->Add<TipPopup>("DeleteProgressConfirm");
    confirm.SetAsLastSibling();
    _confirmations.emplace_back(confirm);
    if (GameManager::Instance()) {
        auto feedback = [] {
            if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        };
        confirm.ButtonClickedCallback.Connect(confirm, feedback);
        confirm.CloseClickedCallback.Connect(confirm, feedback);
    }
    confirm.SetCloseButtonActive(true);
    confirm.SetDestructive(true);
    confirm.SetTitle(_confirmTitleL10N.LocalizedValue());
    confirm.SetDesc(_confirmDescL10N.LocalizedValue());
    confirm.SetButton(_confirmButtonL10N.LocalizedValue());
    confirm.ButtonClickedCallback.Connect(confirm, [] {
        if (auto* hub = GameManager::Instance()) hub->DeleteAllPlayerProgress();
    });
    engine::Ref<TipPopup> ref(confirm);
    // The reference is tested again after the 2 s, as the dialog may have gone in the meantime.
    confirm.CloseClickedCallback.Connect(confirm, [ref] {
        if (!ref) return;
        engine::DelayedCall(*ref, 2.f, [ref] {
            if (ref) ref->Destroy();
        });
    });
    confirm.ImmediateHide();
    confirm.AnimateShow();
    ClickedCallback.Emit();
}

}  // namespace game
