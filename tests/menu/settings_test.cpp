// The settings dialog through the menu: switches, language, privacy and the
// progress wipe.
#include "engine/prefs.h"
#include "engine/web_page.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/language_popup.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/tip_popup.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/home/home_manager.h"
#include "menu/home/home_play_button.h"
#include "menu/shell/delete_progress_button.h"
#include "menu/shell/setting_popup.h"
#include "menu_fixture.h"
#include "sdk/ad_consent.h"
#include "sdk/network.h"

using namespace menutest;

namespace {
// Reads what the player sees on the button, which is how the tests below notice a change of
// language.
std::string Text(ui::Button& b) { return b.GetLabel().GetText(); }
}  // namespace

// Follows one dialog through its switches and then a language change, so the later Spanish texts
// depend on the states set earlier.
TEST_F(MenuTest, SoundAndHapticSwitchesSaveAtOnceAndFollowTheLanguage) {
    OpenMenu();
    auto& settings = menu->Settings();
    Click(menu->SettingButton().GetButton());
    Seconds(0.5f);
    EXPECT_TRUE(settings.IsShow());
    EXPECT_EQ(Text(settings.SoundButton()), "ON");

    Click(settings.SoundButton());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::prefs::GetInt(game::GameManager::PrefKeyAudioToggle, -1), 0);
    EXPECT_FALSE(hub->IsSoundEnabled());
    EXPECT_EQ(Text(settings.SoundButton()), "OFF");
    Click(settings.HapticButton());
    EXPECT_EQ(engine::prefs::GetInt(game::GameManager::PrefKeyHapticToggle, -1), 0);
    EXPECT_EQ(Text(settings.HapticButton()), "OFF");

    // The language popup's choice changes every visible text of the menu.
    Click(settings.LanguageButton());
    Seconds(0.5f);
    auto* spanish = menu->Languages().GetLanguageItem(game::SystemLanguage::Spanish);
    // Checked with ASSERT because the item is dereferenced right after, and a null would crash the
    // test instead of failing it.
    ASSERT_TRUE(spanish && spanish->Language() == game::SystemLanguage::Spanish);
    Click(spanish->GetButton());
    EXPECT_EQ(hub->L10NManager().ActiveLanguage(), game::SystemLanguage::Spanish);
    // The sound was switched off above, so this is the Spanish text of the off state: the new
    // language must keep the switch's value.
    EXPECT_EQ(Text(settings.SoundButton()), "NO");
    EXPECT_EQ(Text(settings.PrivacyButton()), "Privacidad");
    EXPECT_EQ(Text(menu->Home().PlayButton().GetButton()), "Nv. 1");
    EXPECT_EQ(spanish->IsSelectedImageEnabled(), true);
    EXPECT_EQ(engine::prefs::GetInt(hub->L10NManager().PrefKeyActiveLanguage(), -1),
              static_cast<int>(game::SystemLanguage::Spanish))
        << "the choice is stored for the next start";
    Seconds(0.5f);
    Shot("menu_settings_es.png");
}

TEST_F(MenuTest, PrivacyOpensOnlyWebAddressesAndReportsOnline) {
    OpenMenu();
    std::vector<std::string> opened;
    // The launcher is replaced by one that records the address and reports success, so no browser
    // opens during the test.
    engine::web::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    menu->ShowPrivacyPolicy();
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // No address was stored by this test before the call.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);

    // Several of these begin with a valid scheme, so checking the prefix alone would let them
    // through; the rest of the address has to be examined too.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.org/a b", "https://x.org/\";rm",
                            "xdg-open https://x.org", "https://"}) {
        engine::prefs::SetString(game::MainMenuManager::PrefKeyPrivacyUrl, bad);
        menu->ShowPrivacyPolicy();
    }
    EXPECT_EQ(opened.size(), 1u) << "no other scheme, no shell characters, no empty host";

    // Plain http and a query string must still be accepted, so the filter may not refuse the
    // characters ? and =.
    engine::prefs::SetString(game::MainMenuManager::PrefKeyPrivacyUrl, "http://example.org/privacy?lang=es");
    // The online state is global, so it is put back right after the call. Being offline must not
    // stop the page from being launched.
    sdk::network::SetOnline(false);
    menu->ShowPrivacyPolicy();
    sdk::network::SetOnline(true);
    EXPECT_EQ(opened.back(), "http://example.org/privacy?lang=es");
}

TEST_F(MenuTest, UnderTheConsentFlowThePageOpensOnlyWhenTheDialogFails) {
    OpenMenu();
    std::vector<std::string> opened;
    engine::web::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // From here the same call goes to the consent dialog first, and the page becomes the fallback.
    sdk::consent::SetGdprApplicable(true);
    menu->ShowPrivacyPolicy();
    app.Step(1.f / 64);
    app.Step(1.f / 64);
    EXPECT_TRUE(opened.empty()) << "the consent dialog shows instead of the page";

    // Sets the outcome the next dialog will report. The check straight after the call runs without
    // a step, so a callback fired inside the call would be caught.
    sdk::consent::SetDialogResult(sdk::consent::Error{3, "form unavailable"});
    menu->ShowPrivacyPolicy();
    EXPECT_TRUE(opened.empty()) << "the dialog answers later, not inside the call";
    // The failure comes after the menu is gone: the page still opens.
    engine::scenes::Load("GameplayScene");
    Seconds(0.1f);
    // An exact count of 1 also rules out the page opening twice; the ASSERT protects the index
    // below.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
}

TEST_F(MenuTest, DismissedConfirmationsAreDestroyedAndConfirmingWipesAndQuits) {
    OpenMenu();
    Click(menu->SettingButton().GetButton());
    Seconds(0.5f);
    auto& button = menu->Settings().GetDeleteProgressButton();
    Click(button.GetButton());
    // The second press comes while the first confirmation is still up, so both exist together and
    // the count is 2.
    Click(button.GetButton());
    EXPECT_EQ(button.ConfirmationCount(), 2);
    std::vector<game::TipPopup*> confirms;
    menu->CollectAll(confirms);
    int dismissed = 0;
    // Other tip popups may live under the menu, so the confirmations are picked out by name, and
    // the close button is checked before it is clicked.
    for (auto* c : confirms)
        if (c->GetName() == "DeleteProgressConfirm" && c->GetCloseButton()) {
            c->GetCloseButton()->Click();
            ++dismissed;
        }
    EXPECT_EQ(dismissed, 2);
    // Dismissed confirmations leave the count only after a delay, so the test waits before
    // expecting 0.
    Seconds(2.1f);
    EXPECT_EQ(button.ConfirmationCount(), 0);

    // Stores a level number so that the later check for the missing key proves the wipe removed
    // something.
    hub->MainLevelManager().SetLevelNumber(7);
    Click(button.GetButton());
    // The old pointers lead to dialogs destroyed by now, so they are dropped before collecting
    // again.
    confirms.clear();
    menu->CollectAll(confirms);
    for (auto* c : confirms)
        if (c->GetName() == "DeleteProgressConfirm") {
            // What cannot be undone is asked in red, not in a go-ahead's gold.
            EXPECT_EQ(c->GetMainButton().GetStyle().face.fill, theme::Red);
            c->GetMainButton().Click();
        }
    Seconds(0.5f);
    EXPECT_TRUE(hub->IsWiped());
    EXPECT_FALSE(engine::prefs::HasKey(game::GameMainLevelManager::PrefKeyLevelNumber));
    // The wipe is checked 0.5 s after confirming and the quit only 3 s after, so the two need not
    // happen in the same frame.
    Seconds(2.5f);
    EXPECT_TRUE(app.IsQuitting());
}

TEST_F(MenuTest, PlayLeavesOnceForTheLevelPlay) {
    OpenMenu();
    auto& play = menu->Home().PlayButton().GetButton();
    Click(play);
    EXPECT_TRUE(menu->IsGoingToGameplay());
    EXPECT_EQ(hub->GetGameplayMode(), game::GameplayMode::Main);
    EXPECT_FALSE(play.CanClick()) << "further presses do nothing";
    // Called directly, past the disabled button, so a second request made while already leaving is
    // covered as well.
    menu->CheckToPlayMainLevels();
    Seconds(1);
    EXPECT_EQ(SceneName(), "GameplayScene");
}
