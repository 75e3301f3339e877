// The person card's optional icon strip: which icons a person shows, that
// they close up in the middle, and that a card keeps its strip up to date.
#include "board/views/slot_card_info_icons.h"

#include <gtest/gtest.h>

#include <string>

#include "board/views/slot_card_view.h"
#include "engine/app.h"
#include "engine/ui/image.h"

namespace board {
namespace {

std::string Shown(SlotCardInfoIcons& strip) {
    std::string shown;
    for (ui::Image* icon :
         {&strip.MaleGO(), &strip.FemaleGO(), &strip.GenderlessGO(), &strip.OccupationGO(), &strip.LiarGO()})
        if (icon->IsActiveSelf()) shown += (shown.empty() ? "" : " ") + icon->GetName();
    return shown;
}

class SlotCardInfoIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.MarkAsRoot(nullptr);
        root.SetLayout(engine::At({540, 960}, {1080, 1920}));
    }
    void TearDown() override {
        root.UnmarkAsRoot();
        engine::app::ResetGlobals();
    }
    engine::Node root{"Screen"};
};

TEST_F(SlotCardInfoIconsTest, ShowsTheIconsThatFitThePerson) {
    auto& strip = root.Add<SlotCardInfoIcons>("Icons", engine::Center({300, 60}));
    struct Case {
        Gender gender;
        Occupation occupation;
        bool liar;
        const char* shown;
    };
    for (const Case& c : {Case{Gender::Male, Occupation::None, false, "Male"},
                          Case{Gender::Female, Occupation::Chef, false, "Female Occupation"},
                          Case{Gender::None, Occupation::None, true, "Genderless Liar"},
                          Case{Gender::Male, Occupation::Army, true, "Male Occupation Liar"}}) {
        strip.UpdateIcons(c.gender, c.occupation, c.liar);
        EXPECT_EQ(Shown(strip), c.shown);
    }
    // Three shown icons: the middle one sits in the strip's middle, the
    // others close up on either side without overlapping it.
    EXPECT_NEAR(strip.OccupationGO().GetPosition().x, 0, 0.5f);
    EXPECT_LT(strip.MaleGO().GetPosition().x + strip.MaleGO().GetSize().x / 2,
              strip.OccupationGO().GetPosition().x - strip.OccupationGO().GetSize().x / 2 + 0.5f);
    EXPECT_NEAR(strip.LiarGO().GetPosition().x, -strip.MaleGO().GetPosition().x, 0.5f);
}

TEST_F(SlotCardInfoIconsTest, ACardGivenAStripKeepsItUpToDate) {
    auto& card = root.Add<SlotCardView>();
    auto& strip = card.Add<SlotCardInfoIcons>("Icons", engine::Center({300, 60}));
    strip.UpdateIcons(Gender::Male, Occupation::Chef, false);
    card.SetIsLiar(true);
    card.UpdateInfoIcons();
    EXPECT_EQ(Shown(strip), "Male Occupation") << "a card not given the strip leaves it alone";
    card.SetInfoIcons(&strip);
    card.UpdateInfoIcons();
    EXPECT_EQ(Shown(strip), "Genderless Liar");
}

}  // namespace
}  // namespace board
