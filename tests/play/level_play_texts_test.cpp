// The words of level play come from the shipped language files: every key
// that the level screens ask for is in both, and the screens show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/assets.h"
#include "engine/json.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_manager.h"
#include "play/views/hud_parts.h"
#include "play/views/revive_view.h"
#include "play/views/timer_views.h"
#include "play/views/win_result_view.h"

namespace play {
namespace {

namespace fs = std::filesystem;

// Nothing is reported when a path cannot be read; the result is then just an empty string. The
// folder scan below relies on this, since it passes in every entry it meets, subfolders included.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing key shows the English default in every language, so a Spanish
// player would meet English words in the middle of a case.
TEST(LevelPlayTexts, EveryKeyOfTheLevelScreensIsInBothTables) {
    const fs::path content = CASEBOOK_TEST_CONTENT;
    const auto en = engine::Json::Parse(ReadFile(content / "texts" / "en.json"));
    const auto es = engine::Json::Parse(ReadFile(content / "texts" / "es.json"));
    ASSERT_TRUE(en.IsObject() && es.IsObject());
    // Group 1 is the whole key, group 2 only its prefix. The closing quote must follow a character
    // other than a period, so a literal such as "UI/Day." that gets its ending at run time is
    // skipped, while "UI/Day" is collected. The pattern itself contains a bracket followed by a
    // quote, which would end a plain raw string, hence the "re" delimiter.
    const std::regex key(R"re(L10NString\(\s*"((UI|LevelInfo|PersonInfo)/[^"]*[^".])")re");
    std::set<std::string> keys;
    // The sources are found through the parent of the content folder, so "texts" and "src" must
    // keep their places relative to each other.
    for (const char* folder : {"src/play", "src/board"})
        for (const auto& entry : fs::recursive_directory_iterator(content.parent_path() / folder)) {
            const std::string text = ReadFile(entry.path());
            for (std::sregex_iterator m(text.begin(), text.end(), key), end; m != end; ++m) keys.insert((*m)[1]);
        }
    // Without this floor, a pattern that no longer matches the sources would leave the set empty
    // and the loop below would pass having checked nothing.
    ASSERT_GT(keys.size(), 30u);
    for (const auto& k : keys) {
        EXPECT_TRUE(en.Has(k)) << k << " is not in en.json";
        EXPECT_TRUE(es.Has(k)) << k << " is not in es.json";
    }
}

// A button answers with the text of its own label. A cast of a null node gives null too, so a
// missing name, or a node of another kind, falls through to the last line and the failed
// comparison shows which name was asked for.
std::string LabelText(engine::Node& root, std::string_view name) {
    engine::Node* node = root.Find(name);
    if (auto* button = dynamic_cast<ui::Button*>(node)) return button->GetLabel().GetText();
    if (auto* label = dynamic_cast<ui::Label*>(node)) return label->GetText();
    return "<" + std::string(name) + " not found>";
}

TEST(LevelPlayTexts, ResultReviveAndTimerScreensSpeakTheActiveLanguage) {
    engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
    ASSERT_TRUE(engine::assets::BuildIndex());
    game::VEKL10NManager l10n;
    l10n.SetSupportedLanguages({game::SystemLanguage::English, game::SystemLanguage::Spanish});
    game::BaseL10NManager::SetActive(&l10n);
    for (auto [language, solved, next, keepOpen, timeUp] :
         {std::tuple{game::SystemLanguage::English, "Case solved!", "Continue", "Only 2 criminals are left.",
                     "Time's up"},
          std::tuple{game::SystemLanguage::Spanish, "¡Caso resuelto!", "Continuar", "Solo quedan 2 criminales.",
                     "Se acabó el tiempo"}}) {
        ASSERT_TRUE(l10n.SetActiveLanguage(language));
        // The views are built inside the loop, after the language switch, so each round reads the
        // words of new views and not of ones made under the previous language.
        WinResultView win;
        EXPECT_EQ(static_cast<game::DialogFrame*>(win.Find("Panel"))->GetTitle().GetText(), solved);
        EXPECT_EQ(LabelText(win, "Continue"), next);
        ReviveView revive;
        revive.SetCriminalsLeft(2);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: whatever follows the first sentence is left unchecked.
        EXPECT_EQ(LabelText(revive, "Text").rfind(keepOpen, 0), 0u) << LabelText(revive, "Text");
        // A level that keeps its number of criminals secret shows "?".
        CriminalBarView bar("CriminalBar", engine::Fill());
        bar.SetCountText(std::nullopt);
        EXPECT_EQ(bar.Text(), "?");
        GameplayTimeUpPopup up;
        EXPECT_EQ(static_cast<game::DialogFrame*>(up.Find("Frame"))->GetTitle().GetText(), timeUp);
    }
    game::BaseL10NManager::SetActive(nullptr);
}

}  // namespace
}  // namespace play
