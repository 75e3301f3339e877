// The dialogs that no scripted walk reaches yet (a purchase needs the shop),
// built by hand and checked with the playtest driver's `look` at a tall, a
// reference and a wide window in each language.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "app/playtest.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/image.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/l10n_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/purchase_success_popup.h"
#include "hub/foundation/reward_popup.h"
#include "hub/foundation/tip_popup.h"
#include "hub/foundation/view_fixture.h"
#include "menu/energy/energy_currency_view.h"
#include "menu/shell/no_ads_currency_view.h"
#include "menu/shell/no_internet_popup.h"
#include "sdk/test_purchase_sheet.h"
#include "services/cloud/cloud_sync_conflict_popup.h"

namespace {

using game::GameItem;
using game::GameItemType;
using game::SystemLanguage;

// Sets up the global services a dialog reads (texts, assets, preferences, language, item icons)
// without starting the menu. The language manager and the icon source are members, registered by
// address for the length of one test.
class DialogLook : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test body be skipped, so no dialog is built without
        // its content.
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
        engine::prefs::Reset();
        l10n.SetSupportedLanguages({SystemLanguage::English, SystemLanguage::Spanish});
        game::BaseL10NManager::SetActive(&l10n);
        game::IItemSource::Set(&icons);
    }
    void TearDown() override {
        // The globals point at members of this fixture, so they are cleared here, before those
        // members are destroyed.
        game::IItemSource::Set(nullptr);
        game::BaseL10NManager::SetActive(nullptr);
        engine::app::ResetGlobals();
    }
    ~DialogLook() override { std::fclose(out); }

    /// Builds the dialog afresh on each window and in each language, lets it
    /// come in, and expects `look` to find nothing.
    void ExpectLooksRight(const std::function<void(engine::Node& canvas)>& build) {
        // Three windows in two languages make six passes for each dialog.
        for (auto [w, h] : {std::pair{1080, 1920}, {1080, 2520}, {1440, 1920}}) {
            for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Spanish}) {
                // Puts the window and language, such as "1080x2520 es", into the message of any
                // failure inside the pass.
                SCOPED_TRACE(::testing::Message()
                             << w << "x" << h << (language == SystemLanguage::English ? " en" : " es"));
                // A failed ASSERT leaves only this helper; a test with several calls still goes on
                // to its next dialog.
                ASSERT_TRUE(l10n.SetActiveLanguage(language));
                // Without this check, a switch that did not reach the catalogue would have the
                // English texts looked at twice.
                ASSERT_EQ(l10n.Catalog().CurrentLanguage(), language == SystemLanguage::English ? "en" : "es");
                // Language and window are set before the scene is loaded, so the dialog is built
                // with both already in place.
                app.Resize(w, h);
                engine::scenes::Register("Dialog", [] { return std::make_unique<engine::Scene>("Dialog"); });
                engine::scenes::Load("Dialog");
                // One step of no time lets the load take effect before the current scene's canvas
                // is asked for.
                app.Step(0);
                build(engine::scenes::Current()->GetCanvas());
                driver.RunFrames(360);
                engine::Json look = driver.Look();
                // A dialog that never appeared would have no problems to report either; at least
                // one text must be found for the pass to mean anything.
                EXPECT_GT(look["texts"].AsInt(), 0);
                // Each problem becomes a failure of its own, so one run lists them all.
                for (size_t i = 0; i < look["problems"].Size(); ++i) ADD_FAILURE() << look["problems"][i].AsString();
            }
        }
    }

    game::VEKL10NManager l10n;
    viewtest::IconSource icons;
    engine::App& app = engine::app::Get();
    // A temporary file takes the driver's output and vanishes when closed. It must stay declared
    // ahead of the driver, which is initialised with it.
    std::FILE* out = std::tmpfile();
    casebook::Playtest driver{app, out};
};

TEST_F(DialogLook, RewardAndPurchaseSuccess) {
    ExpectLooksRight([](engine::Node& canvas) {
        // The chest stands in the lower left as the node handed to the popup along with the
        // rewards.
        auto& chest =
            canvas.Add<ui::Image>("Chest", engine::Sprite::Emoji("🎁"), engine::BottomLeft({60, 300}, {160, 160}));
        auto& popup = canvas.Add<game::RewardPopup>();
        popup.ImmediateHide();
        // An eight-digit coin count strains the width of the amounts.
        popup.SetData(chest, {{GameItemType::Coin, 99999999}, {GameItemType::Hammer, 7}},
                      {{GameItemType::Coin, 1000}, {GameItemType::Hint, 2}, {GameItemType::Hammer, 30}}, [] {});
        popup.AnimateShow();
    });
    ExpectLooksRight([](engine::Node& canvas) {
        auto& popup = canvas.Add<game::PurchaseSuccessPopup>();
        popup.ImmediateHide();
        // Five rewards at once, the last with a text of its own in place of a bare number.
        popup.SetData({{GameItemType::Coin, 1234567}}, {{GameItemType::Coin, 2500},
                                                        {GameItemType::Hint, 3},
                                                        {GameItemType::TimeFreeze, 2},
                                                        {GameItemType::Hammer, 40},
                                                        {GameItemType::NoAds, 3, "+3 days"}});
        popup.AnimateShow();
    });
}

TEST_F(DialogLook, TipsAndNoInternet) {
    for (auto type : {game::TipTemplateType::AdsUnavailable, game::TipTemplateType::PurchaseFail})
        ExpectLooksRight([type](engine::Node& canvas) {
            auto& tip = canvas.Add<game::TipPopup>();
            tip.ImmediateHide();
            tip.SetupWithTemplate(type);
            tip.AnimateShow();
        });
    ExpectLooksRight([](engine::Node& canvas) {
        auto& popup = canvas.Add<game::NoInternetPopup>();
        popup.ImmediateHide();
        popup.RefreshTexts();
        popup.AnimateShow();
    });
}

TEST_F(DialogLook, CloudConflictAndTestPurchaseSheet) {
    ExpectLooksRight([](engine::Node& canvas) {
        auto& popup = canvas.Add<game::CloudSyncConflictPopup>();
        // One side has far longer numbers than the other, so uneven columns are looked at too.
        popup.SetupView({214, 99999999}, {27, 3400});
        popup.ImmediateShow();
    });
    ExpectLooksRight([](engine::Node& canvas) {
        sdk::StoreProduct product;
        product.Id = "coins_big";
        // A deliberately long title. Title and price are given here as plain strings, so they are
        // the same in both languages.
        product.Title = "A Mountain of Coins and a Week Without Adverts";
        product.PriceText = "9.99 USD";
        // No show call follows: the sheet has to be visible as soon as it is added, or the text
        // count would be 0.
        canvas.Add<sdk::TestPurchaseSheet>(product, [](bool) {});
    });
}

TEST_F(DialogLook, WaitingCovers) {
    // The purchase's wait, and the cover of a resume advert, with their texts.
    for (const char* key : {"UI/general.please_wait", "UI/general.app_open_resume"})
        ExpectLooksRight([key](engine::Node& canvas) {
            auto& cover = canvas.Add<game::FadeFullLoadingView>();
            // The second argument is the same English wording for both keys; the key is what tells
            // the two covers apart.
            cover.SetLoadingText(game::L10NString(key, "Please Wait...").LocalizedValue());
            cover.ImmediateShow();
        });
}

TEST_F(DialogLook, TopBarCountersAtTheirWidest) {
    // The menu's top bar as laid out there, each counter with its longest text.
    ExpectLooksRight([](engine::Node& canvas) {
        auto& energy = canvas.Add<game::EnergyCurrencyView>("Energy", engine::TopLeft({24, 36}, {272, 96}), false);
        energy.SetQty(5);
        energy.SetFullTextActive(false);
        // 82800 + 3540 = 86340 seconds, one minute short of a full day.
        energy.ImmediateDuration(23 * 3600 + 59 * 60);
        auto& eternal = canvas.Add<game::EnergyCurrencyView>("Eternal", engine::TopLeft({24, 236}, {272, 96}), false);
        eternal.SetEternalViewActive(true);
        eternal.SetFullTextActive(false);
        // 518400 + 82800 = 601200 seconds, which is 6 days and 23 hours.
        eternal.ImmediateDuration(6 * 86400 + 23 * 3600);
        canvas.Add<game::NoAdsCurrencyView>("NoAds", engine::TopLeft({702, 36}, {230, 96}), false)
            .ImmediateValue(29 * 86400 + 23 * 3600);
        // The same counter with no time left. It sits 200 units lower, clear of the first row,
        // which ends at 36 + 96 = 132.
        canvas.Add<game::NoAdsCurrencyView>("NoAdsOff", engine::TopLeft({702, 236}, {230, 96}), false)
            .ImmediateValue(0);
    });
}

}  // namespace
