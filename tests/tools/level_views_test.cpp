// Every shipped level drawn as the player sees it, each card open, in both
// languages: every clue fits its card, uncut, at a readable size, and its
// lines break where they read well. With
// CASEBOOK_SHOTS set to a folder, the levels named in CASEBOOK_SHOT_LEVELS
// ("Level15:S1-1,S2-0;Daily3") are also drawn there with those cards open,
// which is how a level is tried by eye.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "board/level_arranger.h"
#include "board/level_template.h"
#include "board/views/slot_card_view.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "hub/foundation/l10n_manager.h"

namespace {

namespace fs = std::filesystem;

// Builds levels from their templates in a real engine scene and checks the clue text as it was
// actually laid out. SetUp prepares the content, the text engine and a 1080 by 1920 screen. Show
// then puts one level into the current scene, frames it and steps the app, and the tests read each
// card's layout or take a screenshot. A level from Show stays in the scene until the caller ends
// it with DestroyImmediate, so each loop does that before showing the next. The repos belong to
// the fixture because levels are built with pointers to them.
class LevelViews : public ::testing::Test {
protected:
    engine::App& app = engine::app::Get();
    board::PortraitRepo portraits;
    board::PersonNameRepo names;
    board::LevelTemplateTextRepo templates;
    board::LevelTemplateLibrary library;

    void SetUp() override {
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
        // SetUp runs before each test, but the text engine outlives a fixture, so it is started
        // only once per process.
        if (!engine::text::IsReady()) engine::text::Init(CASEBOOK_TEST_CONTENT);
        portraits = board::PortraitRepo::LoadFromContent();
        names = board::PersonNameRepo::LoadFromContent();
        templates = board::LevelTemplateTextRepo::LoadFromContent();
        // Show's scale figure has this height of 1920 worked into it; change both together.
        app.Resize(1080, 1920);
        engine::scenes::Register("Board", [] { return std::make_unique<engine::Scene>("Board"); });
        engine::scenes::Load("Board");
        app.Step(0);
    }

    /// The level in the world with `open` cards open (all when empty), framed
    /// as level play frames it; the screen pixels per level pixel.
    std::pair<board::LevelCard*, float> Show(const std::string& name, const std::vector<std::string>& open,
                                             const board::SlotCardLayout& cards = board::SlotCardLayout::Default()) {
        const board::LevelTemplate* t = library.Find(name);
        EXPECT_NE(t, nullptr) << name;
        if (!t) return {nullptr, 0};
        auto made = board::CreateLevelFromTemplate(*t, {&portraits, &names, &templates});
        // The layout is captured by copy: `cards` may be a temporary of the caller's, gone once
        // the call to Show is over, while the level lives on. The factory is in place before
        // Initialize.
        made->SetSlotPrefab([cards] { return std::make_unique<board::SlotCardView>(cards); });
        auto& lv = static_cast<board::LevelCard&>(engine::scenes::Current()->GetWorld().Adopt(std::move(made)));
        lv.Initialize();
        if (open.empty()) lv.DebugOpenAllSlots();
        // Cards open in the order given, and an id the level does not have is passed over without
        // a failure. PrepareOpenSlot's result becomes the slot's state before OnSlotOpenEnd is
        // told that the opening is done.
        for (const auto& id : open)
            if (board::Slot* s = lv.GetSlot(id)) {
                s->SetState(lv.PrepareOpenSlot(*s, board::SlotOpenType::Manual, true));
                lv.OnSlotOpenEnd(*s, board::SlotOpenType::Manual, true);
            }
        lv.SetScale(0.01f);
        board::LevelArranger arranger;
        arranger.RectGapUIPx = board::RectGap(20, 20, 330, 260);
        const auto size = lv.GetLevelSize();
        const float ortho = arranger.GetOrthoSize(size.x, size.y);
        auto* scene = engine::scenes::Current();
        scene->GetCamera().SetOrthoSize(ortho);
        const auto centre = lv.GetLevelCenterPos();
        scene->GetCamera().SetPosition({centre.x, arranger.GetCenterTranslateY(ortho) - centre.y});
        app.Step(1.f / 60);
        app.Step(1.f / 60);
        // The ortho size counts half the screen's height, so a world unit is 1920 / 2 / ortho
        // pixels, and a level pixel is 0.01 of a unit: 9.6 / ortho. At an ortho size of 12, a
        // level pixel covers 0.8 of a screen pixel.
        return {&lv, 9.6f / ortho};
    }
};

TEST_F(LevelViews, EveryClueFitsItsCardInBothLanguages) {
    game::VEKL10NManager l10n;
    // The active manager is a pointer to this local, which is why the test sets it back to null at
    // its end.
    game::BaseL10NManager::SetActive(&l10n);
    for (const char* language : {"en", "es"}) {
        ASSERT_TRUE(l10n.Catalog().SetCurrentLanguage(language));
        for (const std::string& name : library.Names()) {
            auto [lv, scale] = Show(name, {});
            // Show has already recorded the failure for an unknown name, so the loop just goes on
            // to the next level.
            if (!lv) continue;
            for (board::Slot* s : lv->GetNonEmptySlots()) {
                auto* card = dynamic_cast<board::SlotCardView*>(s);
                ASSERT_NE(card, nullptr);
                if (card->GetClueText().empty()) continue;
                const auto& layout = card->ClueLabel().GetTextLayout();
                EXPECT_FALSE(layout.clipped)
                    << language << " " << name << " " << s->SlotId() << ": " << card->GetClueText();
                // The font size is in level pixels and the limit in screen pixels. At a scale of
                // 0.8, a size of 30 gives 24 and passes, while 29 gives 23.2 and fails.
                EXPECT_GE(layout.fontSize * scale, 23.5f)
                    << language << " " << name << " " << s->SlotId() << ": " << card->GetClueText();
            }
            lv->DestroyImmediate();
        }
    }
    game::BaseL10NManager::SetActive(nullptr);
}

// The words of each line of a laid-out text.
std::vector<std::vector<std::string>> LineWords(const engine::TextLayout& layout) {
    std::vector<std::string> lines;
    float y = -1;
    for (const auto& r : layout.runs) {
        if (lines.empty() || r.pos.y != y) lines.emplace_back(), y = r.pos.y;
        lines.back() += r.text;
    }
    std::vector<std::vector<std::string>> out;
    for (const auto& line : lines) {
        std::stringstream in(line);
        out.emplace_back();
        for (std::string w; in >> w;) out.back().push_back(w);
    }
    return out;
}

TEST_F(LevelViews, ClueLinesNeverStrandAnIndexOrEndOnAnArticle) {
    // What may not end a line when the words after it would fit beside it,
    // and the words whose index may not start the next.
    const std::set<std::string> article{"a", "an", "the", "el", "la", "los", "las", "un", "una", "y", "o", "al"};
    const std::set<std::string> indexed{"row", "column", "fila", "columna"};
    game::VEKL10NManager l10n;
    game::BaseL10NManager::SetActive(&l10n);
    for (const char* language : {"en", "es"}) {
        ASSERT_TRUE(l10n.Catalog().SetCurrentLanguage(language));
        for (bool tall : {false, true}) {
            for (const std::string& name : library.Names()) {
                auto [lv, scale] =
                    Show(name, {}, tall ? board::SlotCardLayout::Tall() : board::SlotCardLayout::Default());
                if (!lv) continue;
                for (board::Slot* s : lv->GetNonEmptySlots()) {
                    auto* card = dynamic_cast<board::SlotCardView*>(s);
                    if (card->GetClueText().empty()) continue;
                    const ui::Label& label = card->ClueLabel();
                    const auto lines = LineWords(label.GetTextLayout());
                    engine::TextStyle style = label.GetStyle();
                    // Widths below are measured at the size the text was laid out in, which need
                    // not be the size in the label's style.
                    style.size = label.GetTextLayout().fontSize;
                    for (size_t i = 1; i < lines.size(); ++i) {
                        // A line of nothing but spaces has no words, and back() or [0] on it would
                        // be undefined.
                        if (lines[i - 1].empty() || lines[i].empty()) continue;
                        const std::string& last = lines[i - 1].back();
                        std::string lower = last;
                        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                        std::string shown;
                        for (const auto& line : lines)
                            shown += fmt::format("{}{}", shown.empty() ? "" : " / ", fmt::join(line, " "));
                        const std::string where =
                            fmt::format("{} {}{} {}: {}", language, name, tall ? " (tall)" : "", s->SlotId(), shown);
                        // An index is taken to be a first word of at most two bytes, such as "2"
                        // or "A", so "row / 2" fails.
                        EXPECT_FALSE(indexed.count(lower) && lines[i][0].size() <= 2) << where;
                        // A column's letter or a name ("Una", "Al") is not an article.
                        const bool named = card->GetClueText().find("<u>" + last + "</u>") != std::string::npos;
                        // A lone capital passes even when it is the article "A" at the start of a
                        // sentence. A capitalised "El" is still checked unless the clue underlines
                        // it as a name.
                        if (!article.count(lower) || named || (last.size() == 1 && std::isupper(last[0]))) continue;
                        // Carried over, the article would have to fit with what follows it.
                        std::string carried = last;
                        for (const auto& w : lines[i]) carried += " " + w;
                        // The break is excused only if the article and the whole next line
                        // together are wider than the label. With a label 300 wide, "the" plus its
                        // next line at 280 fails, as the article could have moved down; at 310 it
                        // passes.
                        EXPECT_GT(engine::text::MeasureWidth(carried, style), label.GetSize().x) << where;
                    }
                }
                lv->DestroyImmediate();
            }
        }
    }
    game::BaseL10NManager::SetActive(nullptr);
}

TEST_F(LevelViews, ShotsOnRequest) {
    const char* dir = std::getenv("CASEBOOK_SHOTS");
    const char* levels = std::getenv("CASEBOOK_SHOT_LEVELS");
    if (!dir || !levels) GTEST_SKIP() << "set CASEBOOK_SHOTS and CASEBOOK_SHOT_LEVELS to draw levels";
    std::stringstream list(levels);
    for (std::string item; std::getline(list, item, ';');) {
        // Without a colon, find gives npos and substr takes the whole item. "Level15:S1-1,S2-0"
        // gives the name Level15 and two ids; "Daily3" gives a name and no ids.
        std::string name = item.substr(0, item.find(':'));
        std::vector<std::string> open;
        if (auto colon = item.find(':'); colon != std::string::npos) {
            std::stringstream ids(item.substr(colon + 1));
            for (std::string id; std::getline(ids, id, ',');) open.push_back(id);
        }
        // An empty list would make Show open every card. The "-" keeps the list non-empty while
        // naming no card, so the level is drawn as it starts.
        auto [lv, scale] = Show(name, open.empty() ? std::vector<std::string>{"-"} : open);
        if (!lv) continue;
        EXPECT_TRUE(app.Screenshot((fs::path(dir) / (name + ".png")).string()));
        // What the level's header shows beside the board.
        if (lv->IsShowCriminalCount)
            std::printf("%s: %zu criminals left\n", name.c_str(), lv->GetClosedCriminalSlots().size());
        lv->DestroyImmediate();
    }
}

}  // namespace
