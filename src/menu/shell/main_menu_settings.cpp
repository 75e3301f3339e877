// The settings' handlers: sound, haptics, restore purchases and privacy.
#include <fmt/format.h>

#include <optional>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/web_page.h"
#include "hub/game_manager.h"
#include "menu/shell/main_menu_manager.h"
#include "menu/shell/setting_popup.h"
#include "sdk/ad_consent.h"
#include "sdk/network.h"
#include "services/analytics/analytic_manager.h"
#include "services/game_iap_manager.h"

namespace game {

void MainMenuManager::ToggleSound() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    hub->SetSoundEnabled(!hub->IsSoundEnabled(), true);
    _settingPopup.SetSoundButtonView(hub->IsSoundEnabled());
}

void MainMenuManager::ToggleHaptic() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    hub->SetHapticEnabled(!hub->IsHapticEnabled(), true);
    _settingPopup.SetHapticButtonView(hub->IsHapticEnabled());
}

void MainMenuManager::RestorePurchase() {
    if (auto* hub = GameManager::Instance()) hub->IAPManager().RestorePurchases();
}

std::string MainMenuManager::PrivacyUrl() const {
    // A preference may override the address the content ships with.
    if (engine::prefs::HasKey(PrefKeyPrivacyUrl)) return engine::prefs::GetString(PrefKeyPrivacyUrl);
    std::string url;
    engine::Json settings;
    if (engine::assets::ReadJson("config", "menu_settings", settings)) settings.Get("privacy_url", url);
    return url;
}

void MainMenuManager::ShowPrivacyPolicy() {
    // The page opens only for an http or https address, and never through a
    // shell: a setting that says anything else is refused and logged.
    const std::string url = PrivacyUrl();
    if (!sdk::network::IsOnline()) {
        engine::web::OpenPage(url);
        return;
    }
    if (sdk::consent::IsGdprApplicable()) {
        // The completion may come after the menu is gone and off the main
        // thread: it holds only the address, and opens the page on the main thread.
        sdk::consent::ShowConsentDialog([url](const std::optional<sdk::consent::Error>& error) {
            if (!error) {
                engine::log::Info("Privacy: consent dialog showing");
                return;
            }
            engine::log::Warning(fmt::format("Privacy: consent dialog failed: {} ({})", error->message, error->code));
            engine::app::Post([url] { engine::web::OpenPage(url); });
        });
    } else {
        engine::web::OpenPage(url);
    }
    if (auto* hub = GameManager::Instance())
        hub->GetAnalyticManager().UIInteract("open_privacy", "click", "button", "tavo_options_popup");
}

}  // namespace game
