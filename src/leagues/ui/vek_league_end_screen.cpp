/*
 * Settles a finished league and plays its result, from the banner to the collected prize. `Show`
 * settles first, fills the banner and starts the entry motion. With a prize, the open button leads
 * through the chest's opening to `AnimateCollectReward`, which closes the screen by itself;
 * without one, the continue button closes it. Both ways end in `CloseEndScreen`, which hands over
 * to the standings. The steps after `Show` read the `_settlement`, `_showRankRewards` and
 * `_openedChestSprite` it stored, so it must run before them. Each stage keeps its tween in a
 * member so that `StopMotion` can end them together.
 */
#include "leagues/ui/vek_league_end_screen.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/league_ui_rules.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues/ui/reward_displays.h"

namespace game::leagues {

namespace {
// Shared by the banner and the two places it can move to, so it fits either one exactly.
constexpr engine::Vec2 BannerSize{940, 470};

std::string Text(const char* key, const char* english) { return L10NString(key, english).LocalizedValue(); }

engine::TextStyle MessageStyle() {
    engine::TextStyle s = theme::Body;
    s.autoSize = true;
    return s;
}

void Play(AudioClipType clip) { AudioManagerExtension::PlayWithGlobalFallback(nullptr, clip); }
}  // namespace

// Several initialisers build on earlier ones: the highlight goes into the banner's content, the
// league icon is added to the highlight's parent, and the chest parts go into the reward group.
// C++ initialises members in the order the class declares them, so that order must keep each node
// before those built on it.
VEKLeagueEndScreen::VEKLeagueEndScreen()
    : _bannerWithRewardRef(Add<engine::Node>("BannerWithReward", engine::Top(70, BannerSize))),
      _bannerNoRewardRef(Add<engine::Node>("BannerNoReward", engine::Center({0, 120}, BannerSize))),
      _bannerRectTransform(Add<DialogFrame>("Banner", engine::Center({}, BannerSize), std::string(), false)),
      // The highlight turns about the icon's middle, behind it.
      _leagueShinyImage(
          _bannerRectTransform.Content()
              .Add<engine::Node>("Icon", engine::Top(0, {200, 200}))
              .Add<ui::Image>("Shiny", engine::Sprite::Named("combo_ray"), engine::Center({}, {340, 340}))),
      _leagueIconImage(_leagueShinyImage.GetParent()->Add<ui::Image>("LeagueIcon", engine::Sprite(), engine::Fill())),
      _leagueBannerTitle(_bannerRectTransform.GetTitle()),
      _leagueBannerMessage(
          _bannerRectTransform.Content().Add<ui::Label>("Message", MessageStyle(), engine::BottomStrip(0, 110, 10))),
      _rewardGroupRectTransform(Add<engine::Node>("RewardGroup", engine::Bottom(20, {1000, 860}))),
      _unopenedCanvasGroup(_rewardGroupRectTransform.Add<engine::Node>("Unopened", engine::Fill())),
      _chestIcon(_unopenedCanvasGroup.Add<ui::Image>("Chest", engine::Sprite::Named(DefaultChestSprite),
                                                     engine::Top(170, {420, 420}))),
      _openChestParticleGO(_rewardGroupRectTransform.Add<engine::Node>("OpenParticles", engine::Top(90, {640, 640}))),
      _openedCanvasGroup(_rewardGroupRectTransform.Add<engine::Node>("Opened", engine::Fill())),
      _chestRewardsDisplay(_openedCanvasGroup.Add<RankRewardsDisplay>("ChestRewards", engine::TopStrip(420, 240, 20),
                                                                      engine::Vec2{210, 210}, true)),
      _openButton(_rewardGroupRectTransform.Add<ui::Button>("LeagueChestOpen", theme::GoldButton,
                                                            engine::Bottom(20, {600, 150}))),
      _continueButton(Add<ui::Button>("LeagueResultContinue", theme::GoldButton, engine::Bottom(80, {640, 150}))),
      _coinView(
          Add<CurrencyView>("ResultCoins", engine::TopLeft({30, 570}, {250, 88}), engine::Sprite::Emoji("\U0001FA99"))),
      _hammerView(Add<CurrencyView>("ResultHammers", engine::TopRight({30, 570}, {220, 88}),
                                    engine::Sprite::Emoji("\U0001F528"))),
      _coinExploder(Add<SpawnExplodeSpawner>("CoinSpawner", engine::Sprite::Emoji("\U0001FA99"), this)),
      _hammerExploder(Add<SpawnExplodeSpawner>("HammerSpawner", engine::Sprite::Emoji("\U0001F528"), this)) {
    // The package's own result layout stays hidden: this screen draws the result its own way.
    OwnLayout().SetActive(false);
    _leagueShinyImage.SetColor(theme::GoldTop);
    _leagueShinyImage.SetAsFirstSibling();
    // These are pictures only and must not catch taps meant for the buttons.
    for (ui::Image* image : {&_leagueShinyImage, &_leagueIconImage, &_chestIcon}) image->SetRaycastTarget(false);
    // The opened chest stands behind the rewards it lets out.
    auto& opened = _openedCanvasGroup.Add<ui::Image>("OpenedChest", engine::Sprite::Named(DefaultOpenedChestSprite),
                                                     engine::Top(60, {340, 340}));
    opened.SetRaycastTarget(false);
    // It was added after the rewards row and would otherwise be drawn over it.
    opened.SetAsFirstSibling();
    // The burst as the lid opens: a turning ray and a few sparkles.
    auto& ray = _openChestParticleGO.Add<ui::Image>("Ray", engine::Sprite::Named("combo_ray"), engine::Fill());
    ray.SetColor(theme::GoldTop);
    ray.SetRaycastTarget(false);
    // One sparkle for each entry of `spots`; the count and the table must change together.
    for (int i = 0; i < 4; ++i) {
        static const engine::Vec2 spots[] = {{-230, 150}, {240, 120}, {-190, -170}, {210, -190}};
        _openChestParticleGO
            .Add<ui::Image>("Sparkle", engine::Sprite::Emoji("\u2728"), engine::Center(spots[i], {90, 90}))
            .SetRaycastTarget(false);
    }
    // Puts the burst behind both the closed and the opened chest, though it was added between
    // them.
    _openChestParticleGO.SetAsFirstSibling();
    _openButton.Clicked.Connect(*this, [this] { OnOpenClicked(); });
    _continueButton.Clicked.Connect(*this, [this] { OnContinueClicked(); });
    // The two places are empty marks that only give the banner its destination, so they take no
    // touches.
    for (engine::Node* n : {&_bannerWithRewardRef, &_bannerNoRewardRef}) n->SetTouchable(false);
    _coinView.ImmediateHide();
    _hammerView.ImmediateHide();
}

// Without a hub the fallback is returned. `AnimateCollectReward` passes the prize's own total, so
// its counter then climbs from 0 to that total.
int VEKLeagueEndScreen::Balance(GameItemType type, int fallback) const {
    GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryManager().GetItemQuantity(type) : fallback;
}

void VEKLeagueEndScreen::StopMotion() {
    // Ending these also drops their callbacks, which would otherwise go on to open the chest or
    // close the screen. The collecting tween reaches this from its own last callback, through
    // `CloseEndScreen`.
    for (engine::Tween* t : {&_showTween, &_openTween, &_collectTween, &_chestTween, &_shinyTween}) t->Kill();
}

void VEKLeagueEndScreen::Hide() {
    // Leaving half-way loses nothing (all was granted in `Show`), and no
    // motion of this screen runs on to open the standings behind another tab.
    StopMotion();
    _coinView.ImmediateHide();
    _hammerView.ImmediateHide();
    LeagueEndScreen::Hide();
}

int VEKLeagueEndScreen::CheckToUpdateLeagueTier(const LeaderboardCalculatedData& scores, int rankIndex) {
    LeaguesManager* m = _leaguesManager.Get();
    return m ? result_rules::CheckToUpdateLeagueTier(*m, scores, rankIndex) : 0;
}

void VEKLeagueEndScreen::Show(const LeaderboardCalculatedData& scores) {
    // A second `Show` may come while an earlier one still plays; two sequences would pull at the
    // same nodes.
    StopMotion();
    LeagueScreen::Show();
    _coinView.ImmediateHide();
    _hammerView.ImmediateHide();
    LeaguesManager* m = _leaguesManager.Get();
    if (!m || m->leagues.empty()) {
        // Nothing to settle: only the way back.
        _rewardGroupRectTransform.SetActive(false);
        _continueButton.SetActive(true);
        return;
    }
    // Counted from 0; the banner adds one for the place it names.
    rank = scores.playerIndex;
    ChestOpened = false;
    // Comes before the banner and the chest are filled, as both take their content from the
    // settlement.
    _settlement = result_rules::Settle(*m, scores);
    // `rewards` is read only when there are some. The copy serves both the chest and the later
    // collecting, and the empty value clears the prize of an earlier showing.
    _showRankRewards = _settlement.HasRewards() ? *_settlement.rewards : RankRewards();
    UpdateBannerView(scores, rank, _settlement.baseLeague, _settlement.newLeague);

    // An earlier showing left the banner at its destination, so its height goes back to the middle
    // before it grows from nothing.
    _bannerRectTransform.SetPosition({_bannerRectTransform.GetPosition().x, 0});
    _bannerRectTransform.SetScale(0);
    engine::Node* destination = &_bannerNoRewardRef;
    const bool rewarded = _settlement.HasRewards();
    _rewardGroupRectTransform.SetActive(rewarded);
    // Exactly one way on is offered: the chest for a prize, else the continue button.
    _continueButton.SetActive(!rewarded);
    if (rewarded) {
        // A prize without a picture of its own still comes in a chest.
        _chestIcon.SetSprite(engine::Sprite::Named(_showRankRewards.boxSprite.empty() ? DefaultChestSprite
                                                                                      : _showRankRewards.boxSprite));
        // Kept by name because it is needed again later, when `SetChestOpen` swaps the chest's
        // picture after the rattle.
        _openedChestSprite =
            _showRankRewards.openedBoxSprite.empty() ? DefaultOpenedChestSprite : _showRankRewards.openedBoxSprite;
        // Found by the name given in the constructor, so the two must match; on a miss the old
        // picture simply stays.
        if (auto* opened = dynamic_cast<ui::Image*>(_openedCanvasGroup.Find("OpenedChest")))
            opened->SetSprite(engine::Sprite::Named(_openedChestSprite));
        _unopenedCanvasGroup.SetActive(true);
        // An earlier opening faded this group to 0 and shrank and disabled the open button, so
        // each is put back here.
        _unopenedCanvasGroup.SetOpacity(1);
        SetChestOpen(false);
        _openChestParticleGO.SetActive(false);
        // This display was built forced unboxed, so even a boxed prize is listed reward by reward.
        // `AnimateCollectReward` needs those single displays.
        _chestRewardsDisplay.Init(&_showRankRewards, false);
        _openedCanvasGroup.SetActive(true);
        // Active but at scale 0: the rewards exist and stay unseen until `OnOpenClicked` grows
        // them.
        _openedCanvasGroup.SetScale(0);
        _openButton.SetActive(true);
        _openButton.SetScale(1);
        _openButton.SetInteractable(true);
        _openButton.SetText(Text("UI/league.open_chest", "OPEN"));
        destination = &_bannerWithRewardRef;
    }
    _continueButton.SetText(Text("UI/league.continue", "CONTINUE"));
    // Both are shrunk and later grown whichever one is active, so the sequence needs no branch.
    _rewardGroupRectTransform.SetScale(0);
    _continueButton.SetScale(0);

    engine::Ref<engine::Node> to(*destination);
    auto seq = engine::Sequence(*this);
    seq.AppendCallback([] { Play(AudioClipType::ViewShow); });
    seq.Append(engine::tween::Scale(_bannerRectTransform, 1, 0.6f).Eased(engine::Ease::OutBack, 1.5f));
    seq.AppendInterval(0.5f);
    // The start point is taken once the banner is full size, just before the move that uses it.
    seq.AppendCallback([this] { _bannerFrom = _bannerRectTransform.GetWorldPosition(); });
    // The swell and the pause make this 1.1 s. The banner moves from 1.1 to 1.4, the reward group
    // grows from 1.25 to 1.55 and the continue button from 1.4 to 1.7.
    const float at = seq.Duration();
    // The place is read as the move starts: the screen is laid out by then.
    seq.Append(engine::tween::Progress(_bannerRectTransform, 0.3f, [this, to](float t) {
        engine::Node* ref = to.Get();
        if (!ref) return;
        // The place's middle, whatever its pivot.
        const engine::Rect r = ref->GetWorldRect();
        const engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
        // `t` runs from 0 to 1: going from height 0 to 400, the banner stands at 200 when `t` is
        // 0.5.
        _bannerRectTransform.SetWorldPosition(_bannerFrom + (middle - _bannerFrom) * t);
    }));
    seq.Insert(at + 0.15f, engine::tween::Scale(_rewardGroupRectTransform, 1, 0.3f));
    seq.Insert(at + 0.3f, engine::tween::Scale(_continueButton, 1, 0.3f));
    _showTween = seq;
}

void VEKLeagueEndScreen::UpdateBannerView(const LeaderboardCalculatedData&, int rankIndex, int baseLeague,
                                          int newLeague) {
    LeaguesManager* m = _leaguesManager.Get();
    if (!m || m->leagues.empty()) return;
    const int n = static_cast<int>(m->leagues.size());
    // The clamp keeps the index inside the list: with five leagues, 5 becomes 4 and -1 becomes 0.
    const League& league = m->leagues[std::clamp(newLeague, 0, n - 1)];
    _leagueIconImage.SetSprite(engine::Sprite::Named(league.icon));
    // Index 0 is the first place, hence the added one.
    _leagueBannerTitle.SetText(StringExtension::FormatArgs(Text("UI/league.result.rank", "You finished {0}!"),
                                                           ui_rules::Ordinal(rankIndex + 1)));
    // The icon follows `newLeague`, but the name follows the manager's current league. The two
    // agree only when the manager already stands in the new league.
    const std::string name = LeagueNameByIndex(m->leagues, m->CurrentLeague());
    std::string message;
    // A higher index is a better league: from 1 to 2 is a promotion, from 2 to 1 a demotion. An
    // unchanged index gets the champion's text in the last league, `n - 1`, and the consoling one
    // elsewhere.
    if (baseLeague < newLeague)
        message = Text("UI/league.result.desc_promote", "Congratulations! You're promoted to the {0} league!");
    else if (newLeague < baseLeague)
        message = Text("UI/league.result.desc_demote",
                       "Sorry! You're demoted to the {0} league.\nDon't let this pull you down!");
    else if (m->CurrentLeague() == n - 1)
        message = Text("UI/league.result.desc_stay1", "You stayed in the {0} league! Keep up the work, champion!");
    else
        message = Text("UI/league.result.desc_stay2", "You stayed in the {0} league!\nBetter luck next time!");
    _leagueBannerMessage.SetText(StringExtension::FormatArgs(message, name));
    const bool promoted = baseLeague < newLeague;
    _leagueShinyImage.SetActive(promoted);
    // Stopped in every case, so a turn left from an earlier promotion does not run on when the
    // player stays or drops.
    _shinyTween.Kill();
    if (promoted) {
        _leagueShinyImage.SetRotation(0);
        _shinyTween = engine::tween::Rotate(_leagueShinyImage, -360, 12).Eased(engine::Ease::Linear).Loops(-1);
    }
    // The banner's two pictures take the league's own backdrop when it names one.
    if (!league.endScreenLeagueBg.empty())
        if (auto* panel = dynamic_cast<ui::Image*>(_bannerRectTransform.Find("Panel")))
            panel->SetSprite(engine::Sprite::Named(league.endScreenLeagueBg));
}

void VEKLeagueEndScreen::SetChestOpen(bool open) {
    _chestOpen = open;
    // The idle tween can be cut off at any point of its swell, so the angle and size are reset
    // before the next motion starts.
    _chestTween.Kill();
    _chestIcon.SetRotation(0);
    _chestIcon.SetScale(1);
    if (!open) {
        // Idle: the closed chest breathes, asking to be opened.
        _chestTween = engine::tween::Scale(_chestIcon, 1.06f, 0.7f)
                          .Eased(engine::Ease::InOutSine)
                          .Loops(-1, engine::LoopType::Yoyo);
        return;
    }
    // The lid rattles, then opens.
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::ShakeRotation(_chestIcon, 0.6f, 14, 14));
    // The picture changes when the 0.6 s rattle ends, and the punch then covers the swap.
    seq.AppendCallback([this] { _chestIcon.SetSprite(engine::Sprite::Named(_openedChestSprite)); });
    seq.Append(engine::tween::PunchScale(_chestIcon, {0.2f, 0.2f}, 0.3f));
    _chestTween = seq;
}

void VEKLeagueEndScreen::OnOpenClicked() {
    // Guards against a second tap while the button is still shrinking, which would start the
    // opening twice.
    if (!_openButton.IsInteractable()) return;
    _openButton.SetInteractable(false);
    ChestOpened = true;
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_openButton, 0, 0.3f));
    seq.AppendCallback([this] { SetChestOpen(true); });
    // Matches the chest's own motion in `SetChestOpen`, 0.6 s of rattle and 0.3 s of punch, which
    // runs as a separate tween. Change one and the other must follow, or the burst comes too early
    // or too late.
    seq.AppendInterval(0.9f);
    seq.AppendCallback([this] {
        _openChestParticleGO.SetActive(true);
        _openChestParticleGO.SetScale(0.6f);
        // Started on its own rather than appended, so the burst swells while the chest fades and
        // does not hold up the sequence.
        engine::tween::Scale(_openChestParticleGO, 1, 0.4f).Eased(engine::Ease::OutBack);
        Play(AudioClipType::OpenReward);
    });
    seq.Append(engine::tween::Fade(_unopenedCanvasGroup, 0, 0.2f).Eased(engine::Ease::Linear));
    // Joined to the fade, so both start at 1.2 s. The fade ends at 1.4 and the rewards finish
    // growing at 1.8, when collecting begins.
    seq.Join(engine::tween::Scale(_openedCanvasGroup, 1, 0.6f).Eased(engine::Ease::OutBack, 4));
    // Built only when this step is reached, so balances are read then and not at the tap.
    seq.AppendCallback([this] { _collectTween = AnimateCollectReward(); });
    _openTween = seq;
}

engine::Tween VEKLeagueEndScreen::AnimateCollectReward() {
    const std::vector<GameItem> items = RankRewardsToGameItem(_showRankRewards);
    int coins = 0, hammers = 0;
    // A prize may hold several items of one kind; their sum is needed to work back to the balance
    // before it.
    for (const GameItem& item : items) {
        if (item.ItemType == GameItemType::Coin) coins += item.IntValue;
        if (item.ItemType == GameItemType::Hammer) hammers += item.IntValue;
    }
    // The prize is already in the inventory: each counter climbs from the
    // amount before it to the amount held.
    const int coinEnd = Balance(GameItemType::Coin, coins);
    const int hammerEnd = Balance(GameItemType::Hammer, hammers);
    // With 650 coins held after a prize of 100 and 50, the counter starts at 500, then climbs to
    // 600 and 650.
    int coinValue = coinEnd - coins, hammerValue = hammerEnd - hammers;
    if (coins > 0) {
        _coinView.ImmediateValue(coinValue);
        _coinView.AnimateShow();
    }
    if (hammers > 0) {
        _hammerView.ImmediateValue(hammerValue);
        _hammerView.AnimateShow();
    }
    std::vector<RewardDisplay*> widgets;
    _openedCanvasGroup.CollectAll(widgets);
    auto seq = engine::Sequence(*this);
    // Items and displays are paired by position, so both must follow the order of the rewards. If
    // one list is longer, its surplus gets no motion.
    const size_t count = std::min(items.size(), widgets.size());
    for (size_t k = 0; k < count; ++k) {
        RewardDisplay& widget = *widgets[k];
        const GameItem& item = items[k];
        engine::Tween tween;
        if (item.ItemType == GameItemType::Hammer) {
            // Raised before the flight is made, as each flight needs the value its counter should
            // reach.
            hammerValue += item.IntValue;
            tween = SpawnTweener::AnimateSpawnFly(_hammerExploder, result_rules::HammerParticles(hammers),
                                                  widget.IconImg(), _hammerView, hammerValue, nullptr,
                                                  AudioClipType::HammerSpawn, AudioClipType::HammerCollect);
        } else if (item.ItemType == GameItemType::Coin) {
            coinValue += item.IntValue;
            tween = SpawnTweener::AnimateSpawnFly(_coinExploder, result_rules::CoinParticles(coins), widget.IconImg(),
                                                  _coinView, coinValue, nullptr, AudioClipType::CoinSpawn,
                                                  AudioClipType::CoinCollect);
        } else {
            // Anything else, a kind this game does not know included, pulses where it stands.
            auto pulse = engine::Sequence(widget);
            pulse.Append(engine::tween::Scale(widget, 1.4f, 0.35f).Eased(engine::Ease::OutSine));
            pulse.Append(engine::tween::Scale(widget, 1, 0.2f).Eased(engine::Ease::InSine));
            // The shake outlasts the two scalings, 0.78 s against 0.55 s, and so sets the length
            // of the pulse.
            pulse.Insert(0.03f, engine::tween::ShakeRotation(widget, 0.75f, 28, 12));
            tween = pulse;
        }
        // Starts are fixed at 0.3, 0.9, 1.5 s and so on, so a longer flight overlaps the next one.
        seq.Insert(0.6f * static_cast<float>(k) + 0.3f, tween);
    }
    // Appended after the last motion has ended, so the final amount can be read before the screen
    // closes. With nothing to animate, it closes after just this pause.
    seq.AppendInterval(0.8f);
    seq.AppendCallback([this] { CloseEndScreen(); });
    return seq;
}

void VEKLeagueEndScreen::OnContinueClicked() { CloseEndScreen(); }

void VEKLeagueEndScreen::CloseEndScreen() {
    // Only the shown screen leads on: one hidden with its tab opens nothing.
    const bool shown = IsActiveInTree();
    // `shown` is read before this, since a hidden screen would no longer count as active.
    Hide();
    ChestOpened = false;
    if (!shown) return;
    if (auto* ui = _uiManager.Get()) {
        // The reset comes first, so that the standings open on the fresh board and not on the
        // settled one.
        ui->ResetLeaderboard();
        ui->ShowLeagueUI();
    }
}

}  // namespace game::leagues
