#pragma once
// Every dialog of the menu scene in one place, prepared once at start-up:
// made active, wired to the button feedback, and hidden at once. Dialogs of
// features that are not in the game yet are simply not held.
#include "engine/object.h"

namespace game {

class CloudSyncConflictPopup;
class FullLoadingView;
class LanguagePopup;
class RefillEnergyPopup;
class SettingPopup;
class TipPopup;

/// The dialogs are nodes of the scene, owned there; this holds references.
/// Set them before `Initialize`; a missing one is skipped.
class MainMenuPopupManager : public engine::Object {
public:
    SettingPopup* SettingPopup_ = nullptr;
    LanguagePopup* LanguagePopup_ = nullptr;
    CloudSyncConflictPopup* CloudSyncConflictPopup_ = nullptr;
    FullLoadingView* WaitLoadingPopup = nullptr;
    TipPopup* TipPopup_ = nullptr;
    RefillEnergyPopup* RefillEnergyPopup_ = nullptr;

    void Initialize();
};

}  // namespace game
