/*
 * Prepares the menu scene's dialogs before a player can open them, skipping those whose pointer is
 * null. Each is switched on, has its signals tied to the shared button feedback, and is hidden at
 * once without waiting for a closing animation. What a press actually does is connected elsewhere;
 * these handlers add only the feedback.
 */
#include "menu/shell/main_menu_popup_manager.h"

#include "engine/ui/button.h"
#include "hub/foundation/language_popup.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "menu/shell/setting_popup.h"
#include "services/cloud/cloud_sync_conflict_popup.h"

namespace game {

namespace {
// Looks the hub up at each press instead of keeping a pointer, so a press with no hub does
// nothing.
void Feedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}
}  // namespace

void MainMenuPopupManager::Initialize() {
    auto* hub = GameManager::Instance();
    if (auto* p = SettingPopup_) {
        p->SetActive(true);
        // Without a hub the two switches keep the look they already have.
        if (hub) {
            p->SetSoundButtonView(hub->IsSoundEnabled());
            p->SetHapticButtonView(hub->IsHapticEnabled());
        }
        for (auto* signal : {&p->SoundClickedCallback, &p->HapticClickedCallback, &p->LanguageClickedCallback,
                             &p->RestorePurchaseCallback, &p->PrivacyClickedCallback, &p->CloseCallback})
            signal->Connect(*this, Feedback);
        p->ImmediateHide();
    }
    if (auto* p = LanguagePopup_) {
        p->SetActive(true);
        p->LanguageClickedCallback.Connect(*this, [](SystemLanguage) { Feedback(); });
        p->CloseCallback.Connect(*this, Feedback);
        p->ImmediateHide();
    }
    if (auto* p = CloudSyncConflictPopup_) {
        p->SetActive(true);
        p->PickedCallback.Connect(*this, [](bool) { Feedback(); });
        p->ImmediateHide();
    }
    // The wait view has no signals connected here, so it is only switched on and hidden.
    if (auto* p = WaitLoadingPopup) {
        p->SetActive(true);
        p->ImmediateHide();
    }
    if (auto* p = TipPopup_) {
        p->SetActive(true);
        p->CloseClickedCallback.Connect(*this, Feedback);
        p->ButtonClickedCallback.Connect(*this, Feedback);
        p->ImmediateHide();
    }
}

}  // namespace game
