// The win result's combo bonus, piggy tooltip and daily stars, on a real
// scene stepped frame by frame.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "menu/piggy_bank/piggy_bank_views.h"
#include "play/views/win_result_view.h"

namespace play {
namespace {

using game::GameItem;
using game::GameItemType;

int PiggyOf(const std::vector<GameItem>& items) {
    for (const auto& i : items)
        if (i.ItemType == GameItemType::PiggyBankCoin) return i.IntValue;
    return -1;
}

TEST(ComboRewardDisplay, SplitsThePiggyCoinsIntoLevelShareAndBonus) {
    struct Case {
        const char* what;
        std::vector<GameItem> rewards;
        ComboResult combo;
        int shownPiggy, levelShare, piggyAfter;  // -1: no piggy item
    };
    const std::vector<Case> cases = {
        {"combo off: untouched",
         {{GameItemType::Coin, 5}, {GameItemType::PiggyBankCoin, 22}},
         {false, false, 4, 7},
         22,
         0,
         22},
        {"bonus merged into the piggy item",
         {{GameItemType::Coin, 5}, {GameItemType::PiggyBankCoin, 22}},
         {true, false, 4, 7},
         15,
         15,
         22},
        {"no piggy item: the bonus is appended", {{GameItemType::Coin, 5}}, {true, true, 6, 5}, 0, 0, 5},
        {"no bonus, no piggy item: nothing added", {{GameItemType::Coin, 5}}, {true, false, 1, 0}, -1, 0, -1},
        {"a bonus larger than the item never goes negative",
         {{GameItemType::PiggyBankCoin, 3}},
         {true, false, 5, 9},
         0,
         0,
         3},
    };
    for (const auto& c : cases) {
        std::vector<GameItem> rewards = c.rewards;
        const ComboRewardDisplay d = MakeComboRewardDisplay(rewards, c.combo);
        EXPECT_EQ(PiggyOf(d.items), c.shownPiggy) << c.what;
        EXPECT_EQ(d.piggyLevelReward, c.levelShare) << c.what;
        EXPECT_EQ(PiggyOf(rewards), c.piggyAfter) << c.what;
    }
}

class WinResultCombo : public testing::Test {
protected:
    engine::App& app = engine::app::Get();
    WinResultView* view = nullptr;

    void SetUp() override {
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
        if (!engine::text::IsReady()) engine::text::Init(CASEBOOK_TEST_CONTENT);
        app.Resize(1080, 1920);
        engine::scenes::Register("Result", [] { return std::make_unique<engine::Scene>("Result"); });
        engine::scenes::Load("Result");
        app.Step(0);
        view = &engine::scenes::Current()->GetCanvas().Add<WinResultView>();
        app.Step(1.f / 60);
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60) app.Step(1.f / 60);
    }

    std::string PiggyText() { return view->PiggyItemView().GetText().GetText(); }
};

TEST_F(WinResultCombo, BonusBadgeDropsIntoThePiggyItemWhichCountsUp) {
    std::vector<GameItem> rewards = {{GameItemType::Coin, 5}, {GameItemType::PiggyBankCoin, 22}};
    view->SetComboResult({true, false, 6, 7});
    auto show = view->AnimateShow(rewards, {GameItemType::Coin});
    app.Step(1.f / 60);
    EXPECT_TRUE(view->ComboInfo().IsActiveSelf());
    EXPECT_EQ(view->ComboInfo().Title().GetText(), "Best Combo");
    EXPECT_EQ(view->ComboInfo().Value().GetText(), "6");
    EXPECT_FALSE(view->ComboInfo().PerfectParticle().IsActiveSelf());
    // The info button stands where the badge will rest: it comes once the badge is in.
    EXPECT_FALSE(view->PiggyInfoButton().IsActiveSelf());
    EXPECT_FALSE(view->PerfectBanner().IsActiveSelf());
    EXPECT_EQ(PiggyText(), "15");
    EXPECT_EQ(view->PiggyLevelReward(), 15);
    // Panel and box take 0.6 s; the badge rises after 0.5 s more.
    Run(1.3f);
    EXPECT_TRUE(view->ComboBadge().IsActiveSelf());
    EXPECT_EQ(view->ComboBadge().Value().GetText(), "<sprite name=SpriteAsset_Coin>7");
    EXPECT_EQ(PiggyText(), "15");
    // At rest it covers neither the combo row above nor the item's amount below.
    Run(0.3f);
    const engine::Rect badge = view->ComboBadge().GetWorldRect();
    for (const engine::Node* text : {static_cast<const engine::Node*>(&view->ComboInfo().Value()),
                                     static_cast<const engine::Node*>(&view->PiggyItemView().GetText())}) {
        const engine::Rect r = text->GetWorldRect();
        EXPECT_TRUE(badge.y >= r.y + r.h - 0.03f || r.y >= badge.y + badge.h - 0.03f)
            << text->GetName() << ": badge [" << badge.y << ", " << badge.y + badge.h << "] text [" << r.y << ", "
            << r.y + r.h << "]";
    }
    Run(1.2f);
    EXPECT_FALSE(view->ComboBadge().IsActiveSelf());
    EXPECT_TRUE(view->PiggyInfoButton().IsActiveSelf());
    Run(0.6f);
    EXPECT_EQ(PiggyText(), "22");
    EXPECT_FALSE(show.IsValid() && show.IsPlaying());
}

TEST_F(WinResultCombo, PerfectComboShowsItsBannerBeforeTheRewards) {
    std::vector<GameItem> rewards = {{GameItemType::Coin, 5}};
    view->SetComboResult({true, true, 9, 4});
    view->AnimateShow(rewards, {});
    app.Step(1.f / 60);
    EXPECT_EQ(view->ComboInfo().Title().GetText(), "Perfect Combo");
    EXPECT_TRUE(view->ComboInfo().PerfectParticle().IsActiveSelf());
    Run(0.5f);
    EXPECT_TRUE(view->PerfectBanner().IsActiveSelf());
    EXPECT_EQ(view->PerfectBanner().Text().GetText(), "PERFECT COMBO!");
    // The piggy item came from the bonus alone: it shows from 0.
    EXPECT_EQ(PiggyText(), "0");
    Run(2.0f);
    EXPECT_FALSE(view->PerfectBanner().IsActiveSelf());
    Run(3.0f);
    EXPECT_EQ(PiggyText(), "4");
    EXPECT_EQ(PiggyOf(rewards), 4);
}

TEST_F(WinResultCombo, NoBonusShowsNoComboBlockAndTheLevelsOwnPiggyAmount) {
    // A mode that grants no combo coins hands the view a bonus of 0.
    std::vector<GameItem> rewards = {{GameItemType::Coin, 5}, {GameItemType::PiggyBankCoin, 15}};
    view->SetComboResult({true, false, 5, 0});
    view->AnimateShow(rewards, {});
    Run(4.f);
    EXPECT_FALSE(view->ComboInfo().IsActiveSelf());
    EXPECT_FALSE(view->PiggyInfoButton().IsActiveSelf());
    EXPECT_FALSE(view->ComboBadge().IsActiveSelf());
    EXPECT_EQ(PiggyText(), "15");
    EXPECT_EQ(rewards.size(), 2u);
}

TEST_F(WinResultCombo, TooltipClosesByItselfOrOnTheNextTouch) {
    std::vector<GameItem> rewards = {{GameItemType::PiggyBankCoin, 22}};
    view->SetComboResult({true, false, 6, 7});
    view->AnimateShow(rewards, {});
    Run(5.f);
    PiggyTooltip& tip = view->Tooltip();
    EXPECT_TRUE(tip.LevelRewardRow().IsActiveSelf());
    view->PiggyInfoButton().Clicked.Emit();
    app.Step(1.f / 60);
    EXPECT_TRUE(tip.IsOpen());
    EXPECT_TRUE(tip.IsActiveSelf());
    // Untouched it begins to close 5.25 s after it opened.
    Run(5.1f);
    EXPECT_TRUE(tip.IsActiveSelf());
    view->PiggyInfoButton().Clicked.Emit();  // a tap while open does nothing
    Run(0.5f);
    EXPECT_FALSE(tip.IsActiveSelf());
    EXPECT_FALSE(tip.IsOpen());

    // A touch anywhere closes it once lifted.
    view->PiggyInfoButton().Clicked.Emit();
    Run(1.f);
    engine::input::PushTouchDown(0, {100, 100});
    app.Step(1.f / 60);
    EXPECT_TRUE(tip.IsActiveSelf());
    engine::input::PushTouchUp(0, {100, 100});
    app.Step(1.f / 60);
    Run(0.5f);
    EXPECT_FALSE(tip.IsActiveSelf());
}

TEST_F(WinResultCombo, PiggyButtonComesInOverThePanelClearOfTheBoard) {
    // The board is framed above the panel's covered height; the button that
    // slides in for the piggy coins, and its bar, keep below that line on
    // every screen shape, so no card's label or clue lies under them; and
    // put away, the button leaves no part of it at the edge.
    for (engine::Vec2 size : {engine::Vec2{1080, 1920}, {540, 960}, {1440, 1920}, {1080, 2520}}) {
        app.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        view->PiggyBankButton().ImmediateShow();
        app.Step(1.f / 60);
        const engine::Rect screen = view->GetWorldRect();
        const float covered = view->CoveredHeight() * screen.h / view->GetSize().y;
        for (engine::Node* part :
             {static_cast<engine::Node*>(&view->PiggyBankButton()), view->PiggyBankButton().Find("Bar")}) {
            ASSERT_NE(part, nullptr);
            const engine::Rect r = part->GetWorldRect();
            EXPECT_LE(r.y + r.h, screen.y + covered + 0.01f) << size.x << "x" << size.y;
            EXPECT_GE(r.y, screen.y - 0.01f) << size.x << "x" << size.y;
        }
        // Put away while the result shows, nothing of it peeks in at the edge.
        view->ImmediateHide();
        std::vector<GameItem> rewards = {{GameItemType::Coin, 5}};
        view->AnimateShow(rewards, {});
        Run(1.f);
        engine::Node* bar = view->PiggyBankButton().Find("Bar");
        const bool seen = bar->IsActiveInTree() && bar->GetWorldRect().x + bar->GetWorldRect().w > screen.x;
        EXPECT_FALSE(seen) << size.x << "x" << size.y;
    }
}

TEST_F(WinResultCombo, TooltipWithoutALevelShareShowsOnlyTheBonusRow) {
    std::vector<GameItem> rewards = {{GameItemType::Coin, 5}};
    view->SetComboResult({true, false, 3, 3});
    view->AnimateShow(rewards, {});
    EXPECT_FALSE(view->Tooltip().LevelRewardRow().IsActiveSelf());
    EXPECT_TRUE(view->Tooltip().ComboRow().IsActiveSelf());
}

TEST(ResultStars, HeldStarsShowAndNewOnesQueueInOrder) {
    ResultStarsBlock held(engine::Center({700, 170}));
    held.SetAlreadyClaimedStars(1);
    held.SetCurrentClaimedStars(1);
    EXPECT_TRUE(held.IsStarShown(0));
    EXPECT_FALSE(held.IsStarShown(1));
    EXPECT_EQ(held.QueuedCount(), 1);
    EXPECT_EQ(held.StarCount(), 2);

    // Three held and none new: nothing pops, the title is the full one.
    ResultStarsBlock full(engine::Center({700, 170}));
    full.SetAlreadyClaimedStars(3);
    EXPECT_EQ(full.QueuedCount(), 0);
    EXPECT_EQ(ResultStarsBlock::TitleFor(full.StarCount()), "FANTASTIC!");
    EXPECT_EQ(ResultStarsBlock::TitleFor(2), "AWESOME!");
    EXPECT_EQ(ResultStarsBlock::TitleFor(1), "IMPRESSIVE!");
    EXPECT_EQ(ResultStarsBlock::TitleFor(0), "");

    full.Reset();
    EXPECT_EQ(full.StarCount(), 0);
    EXPECT_FALSE(full.IsStarShown(0));
}

}  // namespace
}  // namespace play
