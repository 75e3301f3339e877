#include "hub/foundation/back_key.h"

#include <vector>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/tip_popup.h"

namespace game {

namespace {

/// The home screen's scene: where back with nothing open means leaving.
constexpr const char* HomeScene = "MainMenu";

struct ScreenBack {
    std::weak_ptr<engine::Object::Life> owner;
    std::function<bool()> back;
};
ScreenBack& ScreenBackSlot() {
    static ScreenBack state;
    return state;
}
void ResetScreenBack() { ScreenBackSlot() = ScreenBack{}; }
const engine::app::ResetHook resetScreenBack(&ResetScreenBack);

/// The screen's own way back, while its owner lives.
bool TakeScreenBack() {
    ScreenBack& s = ScreenBackSlot();
    auto life = s.owner.lock();
    if (!life || !life->object || !s.back) return false;
    auto back = s.back;  // it may hand the key to another screen
    return back();
}

/// The close button of the last shown dialog in drawing order, or null.
ui::Button* TopCloseButton(engine::Node& root) {
    ui::Button* found = nullptr;
    auto walk = [&](auto& self, engine::Node& node) -> void {
        if (!node.IsActiveInTree()) return;
        if (auto* popup = dynamic_cast<Popup*>(&node); popup && popup->IsShow()) {
            // The dialog's own close button, not one of a frame nested in it.
            std::vector<DialogFrame*> frames;
            popup->CollectAll(frames);
            ui::Button* close = nullptr;
            for (DialogFrame* frame : frames)
                if (ui::Button* b = frame->GetCloseButton(); b && b->IsActiveInTree() && b->IsInteractable()) {
                    close = b;
                    break;
                }
            // A shown dialog hides what lies under it, even when it offers no way back.
            found = close;
        } else if (auto* button = dynamic_cast<ui::Button*>(&node);
                   button && button->HasTag(BackKey::CloseTag) && button->IsInteractable()) {
            // A full screen's own way back (the shop's close button).
            found = button;
        }
        for (auto& child : node.Children()) self(self, *child);
    };
    walk(walk, root);
    return found;
}

bool AnyDialogShown(engine::Node& root) {
    std::vector<Popup*> popups;
    root.CollectAll(popups);
    for (Popup* p : popups)
        if (p->IsShow() && p->IsActiveInTree()) return true;
    return false;
}

}  // namespace

BackKey::BackKey() : Node("BackKey", engine::Fill()) { SetTouchable(false); }

void BackKey::Update(float) {
    if (engine::input::GetKeyDown(engine::Key::Escape) || engine::input::GetKeyDown(engine::Key::Back)) Press();
}

bool BackKey::Press() {
    engine::Scene* scene = engine::scenes::Current();
    if (!scene) return false;
    for (engine::Node* root :
         {static_cast<engine::Node*>(&engine::scenes::Persistent()), static_cast<engine::Node*>(&scene->GetCanvas())})
        if (ui::Button* close = TopCloseButton(*root)) {
            close->Click();
            return true;
        }
    if (AnyDialogShown(engine::scenes::Persistent()) || AnyDialogShown(scene->GetCanvas())) return false;
    if (TakeScreenBack()) return true;
    if (scene->GetName() != HomeScene) return false;
    AskToLeave(scene->GetCanvas());
    return true;
}

void BackKey::AskToLeave(engine::Node& screen) {
    if (TipPopup* shown = _leave.Get(); shown && shown->IsShow()) return;
    if (TipPopup* old = _leave.Get()) old->Destroy();
    auto& ask = screen.Add<TipPopup>("LeaveGame");
    ask.SetAsLastSibling();
    ask.SetTitle(L10NString("UI/general.leave_title", "Leave the game?").LocalizedValue());
    ask.SetDesc(L10NString("UI/general.leave_desc", "Your progress is saved. Come back any time!").LocalizedValue());
    ask.SetButton(L10NString("UI/general.leave_button", "Leave").LocalizedValue());
    ask.SetCloseButtonActive(true);
    ask.ButtonClickedCallback.Connect(ask, [] {
        if (engine::app::Exists()) engine::app::Get().Quit();
    });
    ask.ImmediateHide();
    ask.AnimateShow();
    _leave.Reset(&ask);
}

void BackKey::SetScreenBack(const engine::Object& owner, std::function<bool()> back) {
    ScreenBackSlot() = ScreenBack{owner.GetLife(), std::move(back)};
}

void InstallBackKey() {
    engine::Node& root = engine::scenes::Persistent();
    if (!root.Find("BackKey")) root.Add<BackKey>();
}

}  // namespace game
