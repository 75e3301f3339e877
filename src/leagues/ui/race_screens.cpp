/*
 * Shows one of the race's four dialogs at a time over a shared backdrop, and builds the standings
 * row and the opt-in button. The holder connects to the race manager's signals in its constructor,
 * and each signal leads to a Show method that goes through ShowPanel, which hides everything
 * before it switches one panel on. ShowMain turns to the result when the race is already over.
 * Rows and buttons keep no race data of their own: callers pass in points, ranks, prices and click
 * handlers, and must set a row's `isPlayer` before updating it.
 */
#include "leagues/ui/race_screens.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/playtest.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "leagues/game/league_result_rules.h"
#include "leagues/race/unread_notification.h"
#include "leagues/ui/league_ui_rules.h"
#include "leagues/ui/league_widgets.h"
#include "leagues/ui/race_entries.h"
#include "leagues/ui/reward_displays.h"
#include "sdk/reward_icons.h"
#include "sdk/tavo_game_interfaces.h"

namespace game::leagues {

namespace {
constexpr float RowHeight = 112, RowGap = 10;

engine::TextStyle NameStyle() {
    engine::TextStyle s = theme::Body;
    s.align = engine::HAlign::Left;
    s.wrap = false;
    s.autoSize = true;
    return s;
}

}  // namespace

// ---- one row ----------------------------------------------------------------------

Participant::Participant(std::string name, const engine::Layout& layout, bool compact)
    : Node(std::move(name), layout),
      _background(Add<ui::Image>("Background", theme::Flat(compact ? theme::Clear : theme::Cream, 24), engine::Fill())),
      _rankImg(
          Add<ui::Image>("Badge", engine::Sprite(), compact ? engine::Left(4, {44, 44}) : engine::Left(14, {84, 84}))),
      _rankTxt(Add<ui::Label>("Place", theme::Sized(theme::Body, compact ? theme::TextMin : theme::TextBody),
                              compact ? engine::Left(4, {44, 44}) : engine::Left(14, {84, 84}))),
      _nameTxt(Add<ui::Label>("Name", NameStyle(), engine::Fill(112, 8, 280, 50))),
      _scoreTxt(Add<ui::Label>("Score", theme::Sized(theme::Body, theme::TextBody), engine::Right(110, {150, 60}))),
      _track(Add<ui::Image>("Track", theme::Flat(theme::ProgressTrack, 10),
                            compact ? engine::Fill(58, 12, 10, 12) : engine::BottomStrip(16, 22, 112))),
      _fill(_track.Add<ui::Image>("Fill", theme::Flat(theme::ProgressFill, 10), engine::Fill())),
      _rewardsDisplayButton(Add<RewardsDisplayButton>("Gift", engine::Right(10, {92, 92}))),
      _compact(compact) {
    for (ui::Image* i : {&_background, &_rankImg, &_track, &_fill}) i->SetRaycastTarget(false);
    if (compact) {
        // The hidden nodes still exist, so the references stay valid and UpdateMyData can write to
        // them on a lane too.
        for (engine::Node* n : {static_cast<engine::Node*>(&_nameTxt), static_cast<engine::Node*>(&_scoreTxt),
                                static_cast<engine::Node*>(&_rewardsDisplayButton)})
            n->SetActive(false);
    } else {
        // The negative width is relative to the row: in a row 900 wide the track is 508.
        _track.SetSizeDelta({-392, 22});
    }
}

// `fill` is a share of the track: 0.25 covers a quarter, and 1.3 is held at 1 so the bar never
// runs past the end. The clamped value is what `_progress` keeps.
void Participant::SetFill(float fill) {
    _progress = std::clamp(fill, 0.f, 1.f);
    // Anchored to its share of the track, so it follows the track's size.
    _fill.SetLayout(engine::Layout{{0, 0}, {_progress, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
}

// `isPlayer` is read here and not passed in. For the player's row `name` is ignored and the
// localized "You" is shown instead.
void Participant::UpdateMyData(int points, int rank, float fill, const engine::Sprite& badge, const std::string& name) {
    _background.SetShape(theme::Flat(isPlayer ? theme::GoldTop : theme::Cream, 24));
    _nameTxt.SetText(isPlayer ? L10NString("UI/league.you", "You").LocalizedValue() : name);
    _scoreTxt.SetText(std::to_string(points));
    UpdateDataMiniRaceTrack(rank, fill, badge);
}

void Participant::UpdateDataMiniRaceTrack(int rank, float fill, const engine::Sprite& badge) {
    // The player's bar is gold, the bots' green; on a lane the player's row is lit too.
    _fill.SetShape(theme::Flat(isPlayer ? theme::Gold : theme::ProgressFill, 10));
    // A full row keeps the background that UpdateMyData gave it; only a lane is coloured here.
    if (_compact) _background.SetShape(theme::Flat(isPlayer ? theme::Faded : theme::Clear, 16));
    _rankImg.SetSprite(badge);
    // The badge and the number share one spot, so just one of them shows, the number when the
    // badge has no name. `rank` counts from 0: rank 3 without a badge reads "4".
    _rankImg.SetActive(!badge.GetName().empty());
    _rankTxt.SetActive(badge.GetName().empty());
    _rankTxt.SetText(std::to_string(rank + 1));
    SetFill(fill);
}

// `isPlayer` is cleared before the repaint, because the colours depend on it. The bar goes back to
// 0, while the name and score texts stay as they are until the next UpdateMyData.
void Participant::ResetMyDate(int rank) {
    isPlayer = false;
    UpdateDataMiniRaceTrack(rank, 0, RaceRankSprite(rank));
}

// ---- the opt-in button ------------------------------------------------------------

JoinButton::JoinButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _btn(Add<ui::Button>(GetName(), theme::GoldButton, engine::Fill())),
      _continueText(_btn.Add<ui::Label>("Text", theme::Sized(theme::Body, theme::TextButton), engine::Fill(10))),
      _horizontalLayoutGroupTexts(_btn.Add<engine::Node>("Price", engine::Fill(10))),
      _iconImg(
          _horizontalLayoutGroupTexts.Add<ui::Image>("Icon", engine::Sprite(), engine::Center({-70, 4}, {80, 80}))),
      _txtBox(_horizontalLayoutGroupTexts.Add<ui::Label>("Amount", theme::Sized(theme::Body, theme::TextButton),
                                                         engine::Center({50, 4}, {200, 80}))) {
    // The icon, the text and the price lie on top of the button, so they must let touches through
    // to it.
    _iconImg.SetRaycastTarget(false);
    for (engine::Node* n : {static_cast<engine::Node*>(&_continueText), &_horizontalLayoutGroupTexts})
        n->SetTouchable(false);
}

// Sets the look and the handler; paying is left to `click`. `label` is used for a free entry only,
// and `price` for a currency entry only. Calling it again replaces the earlier handler, so one
// press never runs two. Each type sets both the plain text and the price group, so nothing of an
// earlier type stays visible.
void JoinButton::Init(std::function<void()> click, RaceOptInType type, const Requirement& price,
                      const std::string& label) {
    _btn.Clicked.DisconnectOwner(*this);
    _btn.Clicked.Connect(*this, std::move(click));
    switch (type) {
        case RaceOptInType::Free:
            _continueText.SetActive(true);
            _horizontalLayoutGroupTexts.SetActive(false);
            _continueText.SetText(label);
            return;
        case RaceOptInType::InGameCurrency:
            _continueText.SetActive(false);
            _horizontalLayoutGroupTexts.SetActive(true);
            _txtBox.SetText(std::to_string(price.amount));
            // The price's own picture wins; without one the icon is looked up by the item's id.
            _iconImg.SetSprite(price.requirement_img.empty() ? sdk::RewardIconsManager::GetRewardIcon(price.id)
                                                             : engine::Sprite::Named(price.requirement_img));
            _iconImg.SetActive(true);
            return;
        case RaceOptInType::Ad:
            _continueText.SetActive(false);
            _horizontalLayoutGroupTexts.SetActive(true);
            _txtBox.SetText(RaceText("watch", "WATCH"));
            _iconImg.SetSprite(engine::Sprite::Emoji("\U0001F3AC"));
            _iconImg.SetActive(true);
            return;
    }
    // Reached only by a value outside the three types. The handler is connected by then, but the
    // look is unchanged.
    throw std::out_of_range("optInType");
}

// ---- the holder -------------------------------------------------------------------

RaceUIHolder::RaceUIHolder(RaceManager& manager)
    : Node("RaceScreens", engine::Fill()),
      _race(manager),
      _backdrop(Add<ui::Image>("Backdrop", theme::Flat(theme::Shade), engine::Fill())),
      _startPanel(Add<RaceStartPanel>(*this, manager)),
      _mainPanel(Add<MainRacePanel>(*this, manager)),
      // Above the result, below the menu's top bar; over every screen.
      _claimCounters(Add<engine::Node>("ClaimCounters", engine::Top(330, {1000, 88}))),
      _endPanel(Add<RaceEndPanel>(*this, manager, _claimCounters)),
      _continuePanel(Add<RaceContinuePanel>(*this, manager)) {
    _claimCounters.SetTouchable(false);
    // The counters are created before the result because its constructor takes them, which would
    // leave them beneath the later panels; moving them last puts them on top.
    _claimCounters.SetAsLastSibling();
    for (int i = 0; i < 3; ++i) InGameRankSprites.push_back(RaceRankSprite(i));
    noRewardSprite = engine::Sprite::Emoji("\U0001F3C1");
    manager.ShowStartPanel.Connect(*this, [this] { ShowStart(); });
    manager.ShowMainPanel.Connect(*this, [this] { ShowMain(); });
    manager.ShowEndPanel.Connect(*this, [this] { ShowEnd(); });
    manager.ShowContinuePanel.Connect(*this, [this] { ShowContinue(); });
    // A join (paid now or when its advert ends) shows the standings.
    manager.OnRaceJoined.Connect(*this, [this] { engine::DelayedCall(*this, 0, [this] { ShowMain(); }); });
    // The finish is counted whichever screen is up, but the result opens by itself only over the
    // standings. Otherwise it waits for ShowEndPanel, or for ShowMain, which leads there once the
    // race is finished.
    manager.OnRaceFinished.Connect(*this, [this] {
        if (auto* race = _race.Get()) race->SetRaceFinishCount(race->RaceFinishCount() + 1);
        if (_mainPanel.IsActiveSelf()) ShowEnd();
    });
    HideAll();
}

// Only indices 0 to 2 have a sprite here; others, negative ones included, give an empty sprite and
// not an error.
engine::Sprite RaceUIHolder::RankSpriteTextCalculations(int index) const {
    return index >= 0 && index < static_cast<int>(InGameRankSprites.size()) ? InGameRankSprites[index]
                                                                            : engine::Sprite();
}

// The claim counters are left out on purpose of this list: they must stay visible while icons
// still fly to them after the result is hidden.
void RaceUIHolder::HideAll() {
    for (DialogFrame* p : std::initializer_list<DialogFrame*>{&_startPanel, &_mainPanel, &_endPanel, &_continuePanel})
        p->SetActive(false);
    _backdrop.SetActive(false);
}

// The name of the active panel, or an empty string when none is up.
std::string RaceUIHolder::Shown() const {
    if (_startPanel.IsActiveSelf()) return "start";
    if (_mainPanel.IsActiveSelf()) return "main";
    if (_endPanel.IsActiveSelf()) return "end";
    if (_continuePanel.IsActiveSelf()) return "continue";
    return "";
}

// HideAll also switches the backdrop off, so it has to come before the backdrop is turned on. A
// panel that is already showing goes off and on again. The scale is reset to 0.8 each time, so the
// pop starts from the same size even if an earlier one was cut short; OutBack carries it slightly
// past 1 before it settles.
void RaceUIHolder::ShowPanel(DialogFrame& panel) {
    HideAll();
    _backdrop.SetActive(true);
    panel.SetActive(true);
    panel.SetScale(0.8f);
    engine::tween::Scale(panel, 1, 0.25f).Eased(engine::Ease::OutBack);
}

void RaceUIHolder::ShowStart() { ShowPanel(_startPanel); }

// The finished check sits here so that both callers, the manager's signal and the delayed call
// after a join, get the result in place of the standings of a race that is over. If the manager is
// gone, the standings panel is shown.
void RaceUIHolder::ShowMain() {
    RaceManager* race = _race.Get();
    if (race && race->RaceFinished()) {
        ShowEnd();
        return;
    }
    ShowPanel(_mainPanel);
}

void RaceUIHolder::ShowEnd() { ShowPanel(_endPanel); }

void RaceUIHolder::ShowContinue() { ShowPanel(_continuePanel); }

}  // namespace game::leagues
