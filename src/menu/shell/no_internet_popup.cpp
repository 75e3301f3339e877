/*
 * Builds the dialog from a frame, an icon, a description and an action button, and registers a
 * factory for it, so that ScreenHost can make it by type on first use.
 */
#include "menu/shell/no_internet_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "menu/shell/screen_host.h"

namespace game {

// `_title` is declared before `_frame`, so it is ready when the frame reads it. The description
// and the action button start without text and get it from RefreshTexts at the end.
NoInternetPopup::NoInternetPopup(std::string name)
    : Popup(std::move(name)),
      _frame(Add<DialogFrame>("Frame", engine::Center({820, 780}), _title.LocalizedValue())),
      _descText(_frame.Content().Add<ui::Label>("Desc", theme::Body, engine::Top(200, {700, 150}))),
      _actionButton(
          _frame.Content().Add<ui::Button>("ActionButton", theme::GoldButton, engine::Bottom(40, {560, 140}))) {
    SetContentPanel(_frame);
    _frame.Content()
        .Add<ui::Image>("Icon", engine::Sprite::Named("emoji:\U0001F4F5"), engine::Top(40, {150, 150}))
        .SetRaycastTarget(false);
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    HideThenRaiseOnClick(&_actionButton, ActionClickedCallback);
    RefreshTexts();
}

ui::Button* NoInternetPopup::CloseButton() { return _frame.GetCloseButton(); }

void NoInternetPopup::RefreshTexts() {
    _frame.SetTitle(_title.LocalizedValue());
    _descText.SetText(_desc.LocalizedValue());
    _actionButton.SetText(_action.LocalizedValue());
}

void RegisterNoInternetScreens() {
    // Register overwrites the entry of a type, so a second call returns early and keeps a factory
    // that was put there in between.
    static bool done = false;
    if (done) return;
    done = true;
    ScreenHost::Register<NoInternetPopup>([] { return std::make_unique<NoInternetPopup>(); });
}

}  // namespace game
