// The level screen's own words come from the shipped language files.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/l10n_manager.h"
#include "play/views/gameplay_setting_popup.h"
#include "play/views/hud_parts.h"

namespace play {
namespace {

TEST(LevelScreenTexts, CriminalCountAndQuitFollowTheLanguage) {
    engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
    ASSERT_TRUE(engine::assets::BuildIndex());
    game::VEKL10NManager l10n;
    l10n.SetSupportedLanguages({game::SystemLanguage::English, game::SystemLanguage::Spanish});
    // The manager is handed over by address and declared ahead of the loop, so it outlives the
    // views built in each round.
    game::BaseL10NManager::SetActive(&l10n);
    for (auto [language, left, quit] : {std::tuple{game::SystemLanguage::English, "5 left", "Quit level"},
                                        std::tuple{game::SystemLanguage::Spanish, "Quedan 5", "Salir del nivel"}}) {
        ASSERT_TRUE(l10n.SetActiveLanguage(language));
        CriminalBarView bar("CriminalBar", engine::Fill());
        // The number stands first in "5 left" but last in "Quedan 5", so its place has to come
        // from the translated text; a count simply put before a word would fail the Spanish row.
        bar.SetCountText(5);
        EXPECT_EQ(bar.Text(), left);
        GameplaySettingPopup popup;
        auto* button = dynamic_cast<ui::Button*>(popup.Find("Quit"));
        // The cast gives null both for a missing node and for one that is no button, so the test
        // stops here before the pointer is used.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabel().GetText(), quit);
    }
    game::BaseL10NManager::SetActive(nullptr);
}

}  // namespace
}  // namespace play
