/*
 * Drives the language manager from device language and stored preference to the text a string
 * finally shows. Initialize picks a language, stores it as a number and tells the backend;
 * L10NString then looks its key up through the globally active manager and uses its default text
 * when nothing is found. Device language and stored preference must therefore be set before
 * Initialize, and SetActive must name a living manager. The last test calls the static unescape
 * and language-merging helpers without a manager.
 */
#include "hub/foundation/l10n_manager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/l10n_string.h"

namespace {

using game::BaseL10NManager;
using game::L10NString;
using game::SystemLanguage;
using game::VEKL10NManager;

class L10NTest : public ::testing::Test {
protected:
    // Preferences outlive a manager, so they are reset first; otherwise a language stored by an
    // earlier test would decide this one.
    void SetUp() override {
        engine::prefs::Reset();
        manager = std::make_unique<VEKL10NManager>();
        manager->SetSupportedLanguages({SystemLanguage::English, SystemLanguage::Spanish, SystemLanguage::Chinese});
        // The doubled backslash in "two_lines" leaves a backslash and an n in the catalog text,
        // not a line break. Turning them into one is part of what the lookup is tested for.
        manager->Catalog().AddTexts("en", {{"UI/general.level_number", "Level {0}"},
                                           {"UI/general.march", "March"},
                                           {"UI/general.two_lines", "one\\ntwo"}});
        manager->Catalog().AddTexts("es", {{"UI/general.level_number", "Nivel {0}"}, {"UI/general.march", "marzo"}});
        manager->Catalog().AddTexts("zh-tw", {{"UI/general.level_number", "第{0}關"}});
        manager->BackendLanguageCallback = [this](SystemLanguage l) { backend.push_back(l); };
        manager->ActiveLanguageChangedCallback.Connect(*manager, [this](SystemLanguage l) { changes.push_back(l); });
        BaseL10NManager::SetActive(manager.get());
    }
    // The active manager is a raw pointer kept outside the fixture, so it is cleared while the
    // manager is still alive.
    void TearDown() override { BaseL10NManager::SetActive(nullptr); }

    std::unique_ptr<VEKL10NManager> manager;
    // Both record calls in order, repeats included, so tests can check how often a report came and
    // not just the last language.
    std::vector<SystemLanguage> backend, changes;
};

TEST_F(L10NTest, FirstStartTakesTheDeviceLanguageAndStoresIt) {
    // Traditional Chinese is not in the supported list, yet it is accepted because the Chinese
    // variants are merged into Chinese first.
    manager->SetDeviceLanguage(SystemLanguage::ChineseTraditional);
    manager->Initialize();
    EXPECT_EQ(manager->ActiveLanguage(), SystemLanguage::Chinese);
    EXPECT_EQ(engine::prefs::GetInt("PrefKey_ActiveLanguage"), 6);
    EXPECT_EQ(manager->Catalog().CurrentLanguage(), "zh-tw");  // "zh" matches a code with a region
    EXPECT_EQ(backend, (std::vector<SystemLanguage>{SystemLanguage::Chinese}));
    EXPECT_EQ(L10NString("UI/general.level_number", "Level {0}").LocalizedValue(), "第{0}關");
}

// The first case has nothing stored (-1), so the device's German is tried and refused. In the
// second, the device's Spanish is supported but English still wins: a stored value that can't be
// used does not lead back to the device language.
TEST_F(L10NTest, UnsupportedChoicesFallBackToEnglish) {
    struct Case {
        int stored;
        SystemLanguage device;
    } cases[] = {{-1, SystemLanguage::German}, {15, SystemLanguage::Spanish}, {42, SystemLanguage::Thai}};
    for (auto& c : cases) {
        engine::prefs::Reset();
        if (c.stored >= 0) engine::prefs::SetInt("PrefKey_ActiveLanguage", c.stored);
        manager->SetDeviceLanguage(c.device);
        manager->Initialize();
        EXPECT_EQ(manager->ActiveLanguage(), SystemLanguage::English) << c.stored;
        // The fallback is also written to the preferences, replacing a stored 15 or 42 with 10,
        // the number English is stored as.
        EXPECT_EQ(engine::prefs::GetInt("PrefKey_ActiveLanguage"), 10);
    }
}

TEST_F(L10NTest, StoredChoiceWinsOverTheDevice) {
    engine::prefs::SetInt("PrefKey_ActiveLanguage", 34);
    manager->SetDeviceLanguage(SystemLanguage::English);
    manager->Initialize();
    EXPECT_EQ(manager->ActiveLanguage(), SystemLanguage::Spanish);
    EXPECT_EQ(game::DateTimeExtension::GetLocalizedFullMonth(game::DateTime::From(2024, 3, 1)), "marzo");
    // The fixture's Spanish texts hold the full month name alone, so the short form still comes
    // out as "Mar".
    EXPECT_EQ(game::DateTimeExtension::GetLocalizedShortMonth(game::DateTime::From(2024, 3, 1)), "Mar");
}

TEST_F(L10NTest, SetActiveLanguageRefusesUnsupportedAndRepeatsForTheSame) {
    std::vector<std::string> errors;
    // The hook holds a reference to the local `errors`, so it has to be taken off before this test
    // returns.
    engine::log::SetHook([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    manager->SetActiveLanguage(SystemLanguage::English);
    EXPECT_FALSE(manager->SetActiveLanguage(SystemLanguage::French));
    EXPECT_EQ(errors, (std::vector<std::string>{"Language `French` is not supported!"}));
    EXPECT_EQ(manager->ActiveLanguage(), SystemLanguage::English);
    EXPECT_TRUE(manager->SetActiveLanguage(SystemLanguage::English));
    // Two reports: the first switch to English and the repeated one. The refused French adds none.
    EXPECT_EQ(changes.size(), 2u);
    engine::log::SetHook({});
}

TEST_F(L10NTest, StringsFallBackToTheirDefaultText) {
    manager->SetActiveLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(L10NString("UI/general.level_number", "Level {0}").LocalizedValue(), "Nivel {0}");
    EXPECT_EQ(L10NString("UI/general.missing", "Fallback").LocalizedValue(), "Fallback");
    EXPECT_EQ(L10NString("", "Empty key").LocalizedValue(), "Empty key");
    manager->SetActiveLanguage(SystemLanguage::English);
    EXPECT_EQ(L10NString("UI/general.two_lines", "").LocalizedValue(), "one\ntwo");
    // Without an active manager a lookup still works and gives the default text, so strings can be
    // read before start-up and after shutdown.
    BaseL10NManager::SetActive(nullptr);
    EXPECT_EQ(L10NString("UI/general.level_number", "Level {0}").LocalizedValue(), "Level {0}");
    EXPECT_TRUE(L10NString().IsEmpty());
    EXPECT_FALSE(L10NString("", "x").IsEmpty());
}

TEST_F(L10NTest, ClueFormatLanguages) {
    manager->SetActiveLanguage(SystemLanguage::Chinese);
    // Chinese is active in both checks, so the answer comes from the format list and not from the
    // language alone.
    EXPECT_FALSE(manager->IsClueNeedFormat());
    manager->SetClueFormatLanguages({SystemLanguage::Chinese});
    EXPECT_TRUE(manager->IsClueNeedFormat());
}

TEST(L10NUnescapeTest, KnownEscapesResolveAndUnknownOnesStayAsWritten) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"(a\nb)", "a\nb"},
        {R"(tab\there)", "tab\there"},
        {R"(say \"hi\")", "say \"hi\""},
        {R"(back\\slash)", "back\\slash"},
        {R"(\x41\u00e9)", "A\xC3\xA9"},
        {R"(odd \q escape)", R"(odd \q escape)"},
        {R"(broken \x4)", R"(broken \x4)"},
        {R"(end\)", R"(end\)"},
        {R"(\uD800)", R"(\uD800)"},
        {"{0} and {1", "{0} and {1"},
    };
    for (auto& c : cases) EXPECT_EQ(BaseL10NManager::Unescape(c.in), c.out) << c.in;
    EXPECT_EQ(BaseL10NManager::UnescapeValue(R"(a\\nb)"), "a\nb");  // the second pass turns the left \n
    EXPECT_EQ(BaseL10NManager::UnifyChineseLanguageDesignations(SystemLanguage::ChineseSimplified),
              SystemLanguage::Chinese);
    EXPECT_EQ(BaseL10NManager::UnifyChineseLanguageDesignations(SystemLanguage::Thai), SystemLanguage::Thai);
}

}  // namespace
