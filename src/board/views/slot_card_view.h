#pragma once
// The person card as the player sees it: portrait, name plate, grid label,
// clue panel, jail bars, liar outline, reward and quest marks, and the flip,
// clear, press and highlight animations. The look follows the model's state.
#include <string>

#include "board/slot_card.h"
#include "board/views/slot_card_info_icons.h"
#include "board/views/slot_clue_formatter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace board {

/// Rectangles and type sizes of a card template, in canvas pixels. Cards are
/// a little wider than tall so that a 4 x 5 board fills a phone's width with
/// the interface, a banner and the on-screen witness around it, at about one
/// screen pixel to a canvas pixel on 1080 x 1920: type sizes here are then
/// close to what the player reads. The tall layout gives the portrait and the
/// clue more room and sets its type larger, since the board it makes is
/// framed smaller.
struct SlotCardLayout {
    engine::Vec2 size{248, 208};
    float namePlateHeight = 50;
    float openedHeaderHeight = 62;  ///< portrait and name strip above an opened clue
    float closedPortraitSize = 136;
    float clueTextSize = 30;
    /// Floors for long clues and names, which shrink to fit: low enough for the
    /// long texts of small boards, which are framed larger. What the player
    /// reads is the size on screen, checked on every shipped level.
    float clueMinSize = 20;
    float nameSize = 32;
    float openedNameSize = 30;
    float nameMinSize = 18;
    float gridLabelSize = 29;
    engine::Vec2 gridTagSize{64, 40};
    static SlotCardLayout Default() { return {}; }
    static SlotCardLayout Tall() {
        SlotCardLayout t;
        t.size = {248, 248};
        t.namePlateHeight = 56;
        t.openedHeaderHeight = 70;
        t.closedPortraitSize = 164;
        t.clueTextSize = 36;
        t.clueMinSize = 24;
        t.nameSize = 36;
        t.openedNameSize = 32;
        t.nameMinSize = 18;
        t.gridLabelSize = 30;
        t.gridTagSize = {68, 44};
        return t;
    }
};

/// Splits a portrait sprite "emoji:<body> <prop>" into its body and prop glyphs.
void SplitPortraitSprite(const std::string& sprite, std::string& body, std::string& prop);

class SlotCardView : public SlotCard {
public:
    explicit SlotCardView(const SlotCardLayout& layout = SlotCardLayout::Default());

    // ---- Slot view operations ---------------------------------------------------
    void Initialize() override;
    void SetCorrectReward(const game::GameItem& item) override;
    void RefreshCorrectRewardView() override;
    engine::Node* GetCorrectRewardImageRef() override;
    void SetIsGivingQuest(bool v) override;
    void InitializeSlotQuest(BaseSlotQuest& quest) override;
    void RefreshSlotQuestTickView() override;
    void RefreshSlotQuestProgressView() override;
    engine::Tween AnimateQuestCompleted() override;
    engine::Node& GetTopLeftSpawnRef() override { return _gridTag; }
    engine::Node& GetTopSpawnRef() override { return _topSpawn; }
    engine::Node& GetClueSpawnRef() override { return _clueBox; }
    engine::Vec2 GetSlotSize() const override { return _layout.size; }
    void SetGridLabelText(const std::string& text) override;
    void SetClueText(const std::string& text) override;
    engine::Tween AnimatePressActive() override;
    engine::Tween AnimatePressAbort() override;
    engine::Tween AnimateHighlightAnswer() override;
    engine::Tween AnimateHighlightCriminal() override;

    // ---- person and dressing ----------------------------------------------------------
    void SetPersonName(const std::string& name) override;
    void ApplyPortraitModel(const std::optional<PortraitModel>& model) override;
    void SetJailBarImagesEnabled(bool enabled) override;
    void SetOpenedBorderColor(engine::Color color) override;
    void SetJobPatternActive(bool active) override;
    /// The liar look, made of the dressing steps below.
    void SetLiarLook(bool isLiar) override;
    void SetPersonNameColor(engine::Color color) { _nameOpened.SetColor(color); }
    void SetGridLabelColor(engine::Color color) { _gridText.SetColor(color); }
    /// The liar's purple outline or the ordinary one.
    void SetCardShapeSprites(bool isLiar) { _liarOutline.SetActive(isLiar); }
    /// The lower-half shade behind a person with a job, tinted for a liar.
    void SetJobPatternColor(bool isLiar);
    /// Shows or hides the jail bars; a level without bars never shows them.
    void SetJailActive(bool active) { _jail.SetActive(active && _jailBars); }
    engine::Node* QuestTimerGO() override { return &_questBarTrack; }
    /// The optional strip of gender, occupation and liar icons; a card has
    /// none unless given one, and then keeps it up to date.
    void SetInfoIcons(SlotCardInfoIcons* icons) { _infoIcons = icons; }
    void UpdateInfoIcons() override;

    // ---- parts the level play and tests read --------------------------------------------
    const ui::Image& InnerCardImage() const { return _inner; }
    /// The name and clue colour of a liar, and of everyone else.
    static engine::Color LiarTextColor();
    static engine::Color DefTextColor();
    /// What only a liar's card shows.
    std::vector<engine::Node*> LiarGOs() { return {&_liarMark}; }
    const SlotClueFormatter& ClueTextFormatter() const { return _clueFormatter; }

    /// The label that shows the clue (its laid-out size is what players read).
    const ui::Label& ClueLabel() const { return _clueText; }
    const ui::Label& NameLabel() const { return _nameClosed; }
    const ui::Label& GridLabel() const { return _gridText; }
    void OnEnable() override;

protected:
    void InternalSetStateTo(SlotState state) override;
    engine::Tween InternalAnimateChangeState(SlotState from, SlotState to) override;

private:
    void ApplyClosedLook();
    void ApplyOpenedLook();
    void ApplyClearedLook();
    void ApplyEmptyLook();
    void ApplyPortraitView();
    void ApplyTextColours();
    void SetOpenedLayout(bool opened);
    bool HasClueLayout() const;
    engine::Color ClueTextColour() const;
    engine::Color ResolvedClueColour() const;

    SlotCardLayout _layout;
    engine::Ref<SlotCardInfoIcons> _infoIcons;
    engine::Node& _card;
    ui::Image& _frame;
    ui::Image& _inner;
    ui::Image& _jobPattern;
    ui::Image& _body;
    ui::Image& _prop;
    engine::Node& _jail;
    ui::Image& _clueBox;
    ui::Label& _clueText;
    ui::Image& _clearStamp;
    ui::Image& _namePlate;
    ui::Label& _nameClosed;
    ui::Label& _nameOpened;
    ui::Image& _gridTag;
    ui::Label& _gridText;
    ui::Image& _scoutBadge;
    ui::Label& _scoutText;
    ui::Image& _rewardIcon;
    ui::Image& _questIcon;
    engine::Node& _questGroup;
    ui::Label& _questText;
    ui::Label& _questReward;
    ui::Image& _questBarTrack;
    ui::Image& _questBar;
    ui::Image& _liarOutline;
    ui::Image& _liarMark;
    ui::Image& _emptyIcon;
    ui::Image& _highlight;
    engine::Node& _topSpawn;
    SlotClueFormatter _clueFormatter{_clueText};

    engine::Color _openedBorder{0.15f, 0.15f, 0.15f, 1};
    engine::Color _backdrop{0.96f, 0.78f, 0.83f, 1};
    bool _jailBars = true;
    bool _jobPatternOn = false;
    bool _liar = false;
};

}  // namespace board
