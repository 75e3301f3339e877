#pragma once
// The menu scene's own dialogs, prepared once at start-up: made active, wired
// to the button feedback, and hidden at once. Feature dialogs (the refill, the
// escape room, ...) are made and prepared by the screen host instead.
#include "engine/object.h"

namespace game {

class CloudSyncConflictPopup;
class FullLoadingView;
class LanguagePopup;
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

    void Initialize();
};

}  // namespace game
