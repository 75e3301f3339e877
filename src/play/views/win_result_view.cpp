#include "play/views/win_result_view.h"

#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/piggy_bank/piggy_bank_views.h"
#include "play/views/win_result_league.h"

namespace play {

using game::GameItemType;

namespace {

// The panel stands this far over the canvas's bottom edge: low, so that the
// board framed above it (five rows of tall cards under a combo row and the
// double offer, or under a daily's stars) keeps its texts readable. The
// gameplay manager's usual cover counts it.
constexpr float PanelBottom = 24;
// The piggy button's rail: on the left, over the panel's lower corner, where
// the result's buttons come only once the button has slid out again. Under the
// counters it would stand on the board's first card, over its label.
constexpr float PiggyRailBottom = PanelBottom + 10;

game::GamePiggyBankManager* HubPiggyBank() {
    game::GameManager* hub = game::GameManager::Instance();
    return hub ? &hub->PiggyBankManager() : nullptr;
}

// The rows of the panel, each as tall as it needs and no more: the combo line,
// the reward items (icon over amount) and the buttons, which share one row when
// the double offer shows.
constexpr float ComboRow = 60, StarsRow = 124, RewardRow = 178, ButtonRow = 124;
constexpr engine::Vec2 RewardItem{190, 170};
constexpr engine::Vec2 LoneButton{660, 120}, PairedButton{400, 120};
constexpr float PairedButtonX = 214;

// Confetti draws from its own generator so that it never shifts the game's.
engine::Random& Cosmetic() {
    static engine::Random r(7);
    return r;
}

// Paper scraps that drift down while the result shows.
class Confetti : public engine::Node {
public:
    Confetti() : Node("Confetti", engine::Fill()) {}
    void Start() {
        for (int i = 0; i < 36; ++i) {
            static const engine::Color colours[] = {theme::Gold, theme::Blue, theme::Red, theme::Green, theme::White};
            ui::ShapeStyle s;
            s.fill = colours[i % 5];
            s.radius = 4;
            auto& bit = Add<ui::Image>("Bit", s, engine::Center({}, {18, 28}));
            bit.SetRaycastTarget(false);
            const float x = Cosmetic().Range(-520.f, 520.f);
            bit.SetPosition({x, 1000});
            bit.SetRotation(Cosmetic().Range(0.f, 360.f));
            const float d = Cosmetic().Range(1.6f, 2.8f);
            engine::tween::LocalMove(bit, {x + Cosmetic().Range(-120.f, 120.f), -1000}, d)
                .Delay(Cosmetic().Range(0.f, 0.6f))
                .Eased(engine::Ease::Linear)
                .OnComplete([&bit] { bit.Destroy(); });
            engine::tween::Rotate(bit, bit.GetRotation() + 540, d).Eased(engine::Ease::Linear);
        }
    }
    void Stop() {
        for (int i = ChildCount() - 1; i >= 0; --i) GetChild(i).Destroy();
    }
};

}  // namespace

WinResultView::WinResultView(game::AudioManager* audio)
    : Node("WinResultView", engine::Fill()),
      _audio(audio),
      _panel(Add<game::DialogFrame>("Panel", engine::Bottom(PanelBottom, {900, 760}),
                                    game::L10NString("UI/result.case_solved", "Case solved!").LocalizedValue(), false)),
      _title(static_cast<game::DialogFrame&>(_panel).GetTitle()),
      _rewardBox(Content().Add<engine::Node>("Rewards", engine::Top(0, {820, RewardItem.y}))),
      _noRewardText(Content().Add<ui::Label>("NoReward", theme::Body, engine::Top(0, {760, RewardItem.y}))),
      _double(Content().Add<ui::Button>(
          "Double", theme::GreenButton, engine::Top(0, PairedButton),
          "\U0001F3AC  " + game::L10NString("UI/result.double_reward", "x2 Reward").LocalizedValue())),
      _continue(Content().Add<ui::Button>("Continue", theme::GoldButton, engine::Top(0, LoneButton),
                                          game::L10NString("UI/general.continue", "Continue").LocalizedValue())),
      // Where the buttons will come, until they come: a tap meanwhile hurries the flourish on.
      _hurryHint(
          Content().Add<ui::Label>("HurryHint", theme::Body, engine::Top(0, {LoneButton.x, LoneButton.y}),
                                   game::L10NString("UI/result.tap_to_hurry", "Tap to speed up").LocalizedValue())),
      _coinView(Add<game::CurrencyView>("ResultCoins", engine::TopLeft({30, 30}, {250, 88}),
                                        engine::Sprite::Emoji("\U0001FA99"))),
      _hammerView(Add<game::CurrencyView>("ResultHammers", engine::TopLeft({300, 30}, {220, 88}),
                                          engine::Sprite::Emoji("\U0001F528"))),
      _coinSpawner(Add<game::SpawnExplodeSpawner>("CoinSpawner", engine::Sprite::Emoji("\U0001FA99"), this)),
      _hammerSpawner(Add<game::SpawnExplodeSpawner>("HammerSpawner", engine::Sprite::Emoji("\U0001F528"), this)),
      _confetti(Add<Confetti>()),
      _perfectBanner(Add<PerfectComboBanner>()),
      _stars(Content().Add<ResultStarsBlock>(engine::Top(0, {700, 130}))),
      _comboInfo(Content().Add<ComboInfoBlock>(engine::TopLeft({6, 0}, {560, ComboRow}))),
      // The badge rests over the piggy item's picture, between the combo row
      // above and the item's amount below, covering neither.
      _comboBadge(_rewardBox.Add<ComboBonusBadge>(RewardItem.y / 2 - 60)),
      _tooltip(Add<PiggyTooltip>(engine::Center({}, {440, 132}))),
      _piggyInfo(_rewardBox.Add<ui::Button>("PiggyInfo", theme::RoundButton, engine::Center({70, 80}, {88, 88}), "i")),
      _piggy(HubPiggyBank()),
      _piggyButton(Add<engine::Node>("PiggyRail", engine::BottomLeft({0, PiggyRailBottom}, {240, 260}))
                       .Add<game::PiggyBankButton>()),
      _piggyReceiver(Add<game::PiggyBankSpawnReceiver>(_piggyButton, _piggy)) {
    // Only a picture of the bank here: a press on it opens nothing.
    static_cast<game::DialogFrame&>(_panel).SetTone(game::DialogFrame::Tone::Good);
    // Coins, hammers and piggy-bank coins, side by side.
    const GameItemType kinds[] = {GameItemType::Coin, GameItemType::Hammer, GameItemType::PiggyBankCoin,
                                  GameItemType::Trophy};
    for (int i = 0; i < 4; ++i) {
        auto& v = _rewardBox.Add<game::GameItemView>(fmt::format("Reward{}", i), engine::Center({}, RewardItem));
        v.SetItemType(kinds[i]);
        _itemViews.push_back(&v);
    }
    // The badge and the info button lie over the item views, the tooltip over all.
    _comboInfo.SetAsFirstSibling();
    _piggyInfo.SetAsLastSibling();
    _comboBadge.SetAsLastSibling();
    _tooltip.SetAsLastSibling();
    _piggyInfo.SetActive(false);
    _piggyInfo.Clicked.Connect(*this, [this] { OnPiggyInfoButtonClicked(); });
    _continue.Clicked.Connect(*this, [this] { OnContinueButtonClicked(); });
    _double.Clicked.Connect(*this, [this] { OnDoubleButtonClicked(); });
    // The league's backdrop lies behind the panel; the table, the trophy and its shade over all.
    auto& resultBackdrop = Add<ui::Image>("ResultBackdrop", theme::Flat(theme::Shade), engine::Fill());
    resultBackdrop.SetRaycastTarget(false);
    resultBackdrop.SetAsFirstSibling();
    _league = &Add<WinResultLeague>(resultBackdrop, _audio);
    // The counters stay bright over the trophy's shade while the rewards fly in.
    _coinView.SetAsLastSibling();
    _hammerView.SetAsLastSibling();
    ImmediateHide();
}

engine::Tween WinResultView::AnimateTrophyEffect() { return _league->AnimateTrophyEffect(); }

void WinResultView::StartLeagueAnimation() { _league->StartLeagueAnimation(); }

bool WinResultView::IsLeagueClimbing() { return _league->IsClimbing(); }

engine::Node& WinResultView::Content() { return static_cast<game::DialogFrame&>(_panel).Content(); }

game::GameItemView* WinResultView::ViewOf(GameItemType type) {
    for (auto* v : _itemViews)
        if (v->ItemType() == type && v->IsActiveSelf()) return v;
    return nullptr;
}

void WinResultView::SetWithOrWithoutRewardActive(bool withReward) { _withReward = withReward; }

void WinResultView::SetNoRewardText(std::string text) { _noRewardText.SetText(std::move(text)); }

void WinResultView::SetDoubleButtonActive(bool value) {
    _doubleActive = value;
    _double.SetActive(value);
}

void WinResultView::RefreshRewardItemViews(const std::vector<game::GameItem>& rewards) {
    for (const auto& item : rewards)
        if (auto* v = ViewOf(item.ItemType)) v->UpdateView(item);
}

void WinResultView::UpdateRewardView(std::vector<game::GameItem>& rewards,
                                     const std::vector<GameItemType>& doubleTypes) {
    const ComboRewardDisplay display = MakeComboRewardDisplay(rewards, _combo);
    const bool comboOn = _combo.featureEnabled;
    const int bonus = comboOn ? std::max(0, _combo.bonus) : 0;
    _piggyLevelReward = comboOn ? display.piggyLevelReward : 0;
    const bool comboShown = bonus > 0;
    _comboInfo.SetActive(comboShown);
    if (comboShown) _comboInfo.Set(_combo);
    _comboBadge.Set(bonus);
    _comboBadge.SetActive(false);
    _tooltip.ImmediateClose();
    _tooltip.Set(_piggyLevelReward, bonus);
    // Item views by kind; a kind the rewards lack hides, and the rest spread
    // evenly. The piggy item shows from 0 when the combo bonus will count up.
    std::vector<game::GameItemView*> shown;
    for (auto* v : _itemViews) {
        const game::GameItem* found = nullptr;
        for (const auto& item : display.items)
            if (item.ItemType == v->ItemType()) found = &item;
        const bool countsUp = v->ItemType() == GameItemType::PiggyBankCoin && comboShown;
        const bool show = found && _withReward && (found->IntValue > 0 || countsUp);
        v->SetActive(show);
        if (show) {
            v->UpdateView(*found);
            shown.push_back(v);
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetPosition({(static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * 210, 0});
    const float piggyX = _itemViews[2]->GetPosition().x;
    // While the combo bonus's badge drops in it lies where the info button
    // stands: the button comes once the badge is in (AppendComboBonus).
    _piggyInfo.SetActive(false);
    _piggyInfoDue = comboShown && _itemViews[2]->IsActiveSelf();
    _piggyInfo.SetPosition({piggyX + 78, RewardItem.y / 2 - 20});
    _comboBadge.SetPosition({piggyX, _comboBadge.RestY()});
    _noRewardText.SetActive(shown.empty());
    if (shown.empty() && _noRewardText.GetText().empty())
        _noRewardText.SetText(game::L10NString("UI/result.no_reward", "Well done, detective!").LocalizedValue());
    bool anyDouble = false;
    for (auto t : doubleTypes)
        for (const auto& item : rewards)
            if (item.ItemType == t && item.IntValue > 0) anyDouble = true;
    _double.SetActive(_doubleActive && anyDouble);
    // The combo block takes the panel's first row; the rest moves down for it.
    // The rows stack from the top, each only when it shows, so the panel is
    // no taller than what it holds and covers as little of the board as it can.
    float y = 0;
    if (comboShown) {
        _comboInfo.SetPosition({6, -y});
        y += ComboRow;
    }
    if (_isUsingStars) {
        _stars.SetPosition({0, -y});
        y += StarsRow;
    }
    _rewardBox.SetPosition({0, -y});
    _noRewardText.SetPosition({0, -y});
    y += RewardRow;
    // The double offer and continue side by side; continue alone is wider.
    const bool paired = _double.IsActiveSelf();
    _double.SetPosition({-PairedButtonX, -y});
    _continue.SetSizeDelta(paired ? PairedButton : LoneButton);
    _continue.SetPosition({paired ? PairedButtonX : 0, -y});
    _hurryHint.SetPosition({0, -y});
    y += ButtonRow;
    // The frame's ribbon and margins around the content (see DialogFrame).
    _panel.SetSizeDelta({900, y + 180});
}

float WinResultView::CoveredHeight() const { return PanelBottom + _panel.GetSizeDelta().y; }

engine::Tween WinResultView::AnimateShow(std::vector<game::GameItem>& rewards,
                                         const std::vector<GameItemType>& doubleTypes) {
    _showHideTween.Kill(true);
    _shown = true;
    SetActive(true);
    SetOpacity(1);
    SetBlocksTouches(true);
    SetInteractable(true);
    _perfectBanner.SetActive(false);
    UpdateRewardView(rewards, doubleTypes);
    _rewardBox.SetScale(0);
    _double.SetScale(0);
    _continue.SetScale(0);
    _hurryHint.SetActive(true);
    _panel.SetScale(0.6f);
    _panel.SetOpacity(0);
    _title.SetScale(0);
    if (_isUsingStars) _stars.PrepareShow();
    int trophies = 0;
    for (const auto& item : rewards)
        if (item.ItemType == GameItemType::Trophy) trophies += item.IntValue;
    _league->PrepareShow(trophies > 0, CoveredHeight());

    auto seq = engine::Sequence(*this);
    seq.AppendCallback([this] {
        static_cast<Confetti&>(_confetti).Start();
        SetButtonInteractable(true);
    });
    seq.InsertCallback(
        0.1f, [this] { game::AudioManagerExtension::PlayWithGlobalFallback(_audio, game::AudioClipType::Win); });
    if (_combo.featureEnabled && _combo.perfect) _perfectBanner.AppendShow(seq);
    seq.Append(engine::tween::Fade(_panel, 1, 0.25f));
    seq.Join(engine::tween::Scale(_panel, 1, 0.3f).Eased(engine::Ease::OutBack, 1.5f));
    seq.Join(engine::tween::Scale(_title, 1, 0.35f).Eased(engine::Ease::OutBack, 1.5f));
    seq.Append(engine::tween::Scale(_rewardBox, 1, 0.3f).Eased(engine::Ease::OutBack, 1.5f));
    _league->JoinShow(seq);
    if (_isUsingStars) _stars.AppendShow(seq, _audio);
    if (_combo.featureEnabled && _combo.bonus > 0)
        AppendComboBonus(seq);
    else
        _piggyInfo.SetActive(_piggyInfoDue);
    _showHideTween = seq;
    return seq;
}

void WinResultView::HideHurryHint() { _hurryHint.SetActive(false); }

engine::Tween WinResultView::AnimateShowButtons() {
    HideHurryHint();
    auto seq = engine::Sequence(*this);
    if (_double.IsActiveSelf()) seq.Append(engine::tween::Scale(_double, 1, 0.35f).Eased(engine::Ease::OutBack));
    seq.Append(engine::tween::Scale(_continue, 1, 0.35f).Eased(engine::Ease::OutBack));
    return seq;
}

engine::Tween WinResultView::FlyTo(GameItemType type, int quantity, game::CurrencyView& counter, int balance,
                                   game::SpawnExplodeSpawner& spawner) {
    game::GameItemView* from = ViewOf(type);
    if (!from) {
        engine::log::Crash(type == GameItemType::Coin
                               ? "GameplayManager.AnimateWinReward win result coin item is NULL!"
                               : "GameplayManager.AnimateWinReward win result hammer item is NULL!");
        return {};
    }
    counter.ImmediateValue(std::max(0, balance - quantity));
    counter.AnimateShow();
    const bool coin = type == GameItemType::Coin;
    return game::SpawnTweener::AnimateSpawnFly(
        spawner, std::clamp(quantity, 1, 12), from->IconImage(), counter, balance, _audio,
        coin ? game::AudioClipType::CoinSpawn : game::AudioClipType::HammerSpawn,
        coin ? game::AudioClipType::CoinCollect : game::AudioClipType::HammerCollect);
}

engine::Tween WinResultView::FlyToPiggyBank(int quantity) {
    game::GameItemView* from = ViewOf(GameItemType::PiggyBankCoin);
    if (!from) {
        engine::log::Crash("GameplayManager.AnimateWinReward win result piggy-bank item is NULL!");
        return {};
    }
    if (!_piggy) return {};
    // The bank already holds this win's coins: the bar starts where it stood before them.
    const auto& data = _piggy->GetPiggyBankData();
    const int before = std::max(0, data.CurrentValue - quantity);
    _piggyButton.SetBarPct(data.TargetValue > 0 ? std::clamp(static_cast<float>(before) / data.TargetValue, 0.f, 1.f)
                                                : 1.f);
    _piggyButton.SetBarText(before, data.TargetValue);
    _piggyButton.SetReadyViewActive(before >= data.TargetValue);
    _piggyReceiver.SetFromValue(before);
    _piggyButton.SetActive(true);
    _piggyButton.AnimateShow();
    return game::SpawnTweener::AnimateSpawnFly(_coinSpawner, std::clamp(quantity, 1, 12), from->IconImage(),
                                               _piggyReceiver, data.CurrentValue, _audio,
                                               game::AudioClipType::CoinSpawn, game::AudioClipType::CoinCollect);
}

void WinResultView::OnContinueButtonClicked() { ContinueButtonCallback.Emit(); }

void WinResultView::OnDoubleButtonClicked() { DoubleButtonCallback.Emit(); }

void WinResultView::RefreshPiggyBankButton() { _piggyButton.UpdateViewByCurrentData(_piggy); }

engine::Tween WinResultView::AnimateWinReward(const std::vector<game::GameItem>& rewards) {
    auto seq = engine::Sequence(*this);
    std::vector<engine::Tween> flies;
    for (const auto& item : rewards) {
        if (item.IntValue <= 0) continue;
        if (item.ItemType == GameItemType::Coin)
            flies.push_back(FlyTo(item.ItemType, item.IntValue, _coinView,
                                  Balance ? Balance(GameItemType::Coin) : item.IntValue, _coinSpawner));
        else if (item.ItemType == GameItemType::Hammer)
            flies.push_back(FlyTo(item.ItemType, item.IntValue, _hammerView,
                                  Balance ? Balance(GameItemType::Hammer) : item.IntValue, _hammerSpawner));
    }
    for (const auto& item : rewards)
        if (item.ItemType == GameItemType::PiggyBankCoin && item.IntValue > 0) {
            if (engine::Tween fly = FlyToPiggyBank(item.IntValue); fly.IsValid()) flies.push_back(fly);
            break;
        }
    if (!flies.empty()) {
        seq.AppendInterval(0.2f);
        seq.Append(flies[0]);
        for (size_t i = 1; i < flies.size(); ++i) seq.Join(flies[i]);
    }
    seq.AppendInterval(0.3f);
    seq.AppendCallback([this] {
        _coinView.AnimateHide();
        _hammerView.AnimateHide();
        // Tucked away, its bar would still peek in at the screen's edge: once
        // out of sight it is put away altogether.
        if (_piggyButton.IsActiveSelf())
            _piggyButton.AnimateHide().OnComplete([this] { _piggyButton.SetActive(false); });
    });
    seq.Join(_league->FadeOutBackdrop());
    seq.AppendInterval(0.2f);
    return seq;
}

void WinResultView::SetButtonInteractable(bool value) {
    _continue.SetInteractable(value);
    _double.SetInteractable(value);
}

void WinResultView::ShowLeaving() {
    SetButtonInteractable(false);
    ui::ButtonStyle busy = theme::GoldButton;
    busy.disabledFace = busy.face;
    _continue.SetStyle(busy);
    // The words say what the wait is: the next screen is on its way.
    _continue.SetText("\u23F3 " + game::L10NString("UI/result.leaving", "Loading…").LocalizedValue());
    _leaving.Kill();
    _leaving = engine::Sequence(*this)
                   .Append(engine::tween::Scale(_continue, 1.05f, 0.35f).Eased(engine::Ease::InOutSine))
                   .Append(engine::tween::Scale(_continue, 1, 0.35f).Eased(engine::Ease::InOutSine));
    _leaving.Loops(-1);
}

void WinResultView::ImmediateHide() {
    _showHideTween.Kill();
    if (_leaving.IsValid()) {
        _leaving.Kill();
        _continue.SetStyle(theme::GoldButton);
        _continue.SetText(game::L10NString("UI/general.continue", "Continue").LocalizedValue());
    }
    _perfectBanner.SetActive(false);
    _comboInfo.SetActive(false);
    _comboBadge.SetActive(false);
    HideHurryHint();
    _tooltip.ImmediateClose();
    _shown = false;
    static_cast<Confetti&>(_confetti).Stop();
    SetOpacity(0);
    SetInteractable(false);
    SetBlocksTouches(false);
    SetActive(false);
    _coinView.ImmediateHide();
    _hammerView.ImmediateHide();
    if (_league) _league->ImmediateHide();
    _piggyButton.ImmediateHide();
    _piggyButton.SetActive(false);
}

}  // namespace play
