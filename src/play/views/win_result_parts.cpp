/*
 * Prepares and animates the combo pieces of the win result. `MakeComboRewardDisplay` separates the
 * combo's coins from the level's, and the `Set` methods turn such numbers into text and layout
 * without making their nodes visible. The nodes start inactive: the banner switches itself on and
 * off inside a sequence the caller owns, while the tooltip runs its own tween and is driven by
 * `Update` through its phases.
 */
#include "play/views/win_result_parts.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"

namespace play {

using game::GameItem;
using game::GameItemType;

namespace {
engine::TextStyle Outlined(float size, engine::Color colour = theme::White) {
    engine::TextStyle s = theme::Title;
    s.size = size;
    s.color = colour;
    return s;
}

// Keeps the text on one line and lets it shrink to its box, so a long translation or a large
// amount does not wrap.
engine::TextStyle Ink(float size, engine::FontFace face = engine::FontFace::Bold) {
    engine::TextStyle s = theme::Body;
    s.size = size;
    s.face = face;
    s.wrap = false;
    s.autoSize = true;
    return s;
}

// The warm tone of a perfect combo, and its darker ring so it reads on cream.
constexpr engine::Color PerfectTone = theme::Rgb(0xff8a1f);
constexpr engine::Color PerfectRing = theme::Rgb(0x8a2a12);

}  // namespace

// With 15 piggy coins in `rewards` and a bonus of 5, the display item and `piggyLevelReward`
// become 10 while `rewards` keeps 15. With no piggy item and a bonus of 5, `rewards` gains an item
// of 5, the display one of 0, and the level share stays 0. A second call on the same list gives
// the same split, since the added 5 less the bonus is again 0.
ComboRewardDisplay MakeComboRewardDisplay(std::vector<GameItem>& rewards, const ComboResult& combo) {
    ComboRewardDisplay out;
    out.items = rewards;
    if (!combo.featureEnabled) return out;
    // A negative bonus counts as 0, so it can neither raise the level's share nor add an item.
    const int bonus = std::max(0, combo.bonus);
    auto piggy = std::find_if(out.items.begin(), out.items.end(),
                              [](const GameItem& i) { return i.ItemType == GameItemType::PiggyBankCoin; });
    if (piggy != out.items.end()) {
        // The bonus counts up on the screen later, so the item starts without it.
        out.piggyLevelReward = std::max(0, piggy->IntValue - bonus);
        // Changes the display's copy; `rewards` still holds the full amount.
        piggy->IntValue = out.piggyLevelReward;
    } else if (bonus > 0) {
        rewards.emplace_back(GameItemType::PiggyBankCoin, bonus);
        out.items.emplace_back(GameItemType::PiggyBankCoin, 0);
    }
    return out;
}

std::string CoinAmountText(int amount) { return fmt::format("<sprite name=SpriteAsset_Coin>{}", amount); }

ui::Image& Decoration(engine::Node& parent, std::string name, engine::Sprite sprite, const engine::Layout& layout) {
    auto& image = parent.Add<ui::Image>(std::move(name), std::move(sprite), layout);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

// ---- perfect-combo banner ---------------------------------------------------

PerfectComboBanner::PerfectComboBanner()
    : Node("PerfectCombo", engine::Center({0, 260}, {1080, 420})),
      _ray(Decoration(*this, "Ray", engine::Sprite::Named("combo_ray"), engine::Center({}, {760, 760}))),
      _text(Add<ui::Label>("PerfectComboText", Outlined(96, theme::Gold), engine::Center({}, {1000, 150}))) {
    engine::TextStyle s = _text.GetStyle();
    s.outlineColor = PerfectRing;
    s.outlineWidth = 8;
    s.autoSize = true;
    s.wrap = false;
    _text.SetStyle(s);
    SetTouchable(false);
    SetActive(false);
}

void PerfectComboBanner::AppendShow(engine::Tween& seq) {
    // The starting state is set when the sequence gets here, not when it is built. The banner
    // stays hidden through the earlier steps, and a repeated show starts again from scale 0 with
    // the ray turned back.
    seq.AppendCallback([this] {
        _text.SetText(game::L10NString("UI/combo.floatingtext.perfect", "PERFECT COMBO!").LocalizedValue());
        SetOpacity(0);
        SetScale(0);
        _ray.SetRotation(0);
        SetActive(true);
    });
    seq.Append(engine::tween::Fade(*this, 1, 1.f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::Scale(*this, 1, 1.f).Eased(engine::Ease::OutBack, 1.1f));
    seq.AppendInterval(1.f);
    seq.Append(engine::tween::Fade(*this, 0, 0.3f).Eased(engine::Ease::Linear));
    // The ray makes its half turn during the 0.3 s fade-out; it stands still while the banner
    // grows and holds.
    seq.Join(engine::tween::Rotate(_ray, -180, 0.3f).Eased(engine::Ease::Linear));
    seq.AppendCallback([this] { SetActive(false); });
}

// ---- combo block ------------------------------------------------------------

ComboInfoBlock::ComboInfoBlock(const engine::Layout& layout)
    : Node("ComboInfo", layout),
      _particle(Decoration(*this, "PerfectParticle", engine::Sprite::Emoji("\u2728"), engine::Left(0, {72, 72}))),
      _title(Add<ui::Label>("ComboTitle", Ink(36), engine::Left(80, {300, 60}))),
      _value(Add<ui::Label>("ComboValue", Outlined(60), engine::Left(300, {140, 76}))) {
    engine::TextStyle t = _title.GetStyle();
    t.align = engine::HAlign::Left;
    _title.SetStyle(t);
    engine::TextStyle v = _value.GetStyle();
    v.align = engine::HAlign::Left;
    v.wrap = false;
    _value.SetStyle(v);
    SetActive(false);
}

// The title's text must be set before its width is measured at the end, because the number's
// position depends on it.
void ComboInfoBlock::Set(const ComboResult& combo) {
    _title.SetText(combo.perfect ? game::L10NString("UI/result.combo.perfectcombo", "Perfect Combo").LocalizedValue()
                                 : game::L10NString("UI/result.combo.bestcombo", "Best Combo").LocalizedValue());
    _value.SetText(fmt::format("{}", combo.highest));
    _title.SetColor(combo.perfect ? PerfectRing : theme::InkSoft);
    engine::TextStyle v = _value.GetStyle();
    v.color = combo.perfect ? PerfectTone : theme::Blue;
    v.outlineColor = combo.perfect ? PerfectRing : theme::BlueLip;
    // A ring as wide as the figures' strokes: the warm tone alone is too
    // light for the cream panel.
    v.outlineWidth = 6;
    _value.SetStyle(v);
    _particle.SetActive(combo.perfect);
    // The number follows the title on its line, whatever the language's words.
    const float titleWidth = std::min(_title.PreferredSize().x, _title.GetSize().x);
    // The title starts at 80 and its box is 300 wide. A title of 210 puts the number at 80 + 210 +
    // 16 = 306; one that would need 400 is shrunk into its box, so the width counts as 300 and the
    // number stands at 396.
    _value.SetPosition({80 + titleWidth + 16, 0});
}

// ---- combo bonus badge ------------------------------------------------------

ComboBonusBadge::ComboBonusBadge(float restY)
    // Low enough to rest between the combo row and the item's amount.
    : Node("ComboBonus", engine::Center({0, restY}, {220, 88})),
      _restY(restY),
      _title(Add<ui::Label>("ComboBonusTitle", Outlined(28), engine::Top(2, {206, 36}))),
      _value(Add<ui::Label>("ComboBonusValue", Outlined(40, theme::Gold), engine::Top(34, {206, 48}))) {
    ui::ShapeStyle back;
    back.fill = theme::Red;
    back.gradientTop = theme::RedTop;
    back.lip = theme::RedLip;
    back.lipHeight = 8;
    back.radius = 28;
    auto& plate = Add<ui::Image>("Plate", back, engine::Fill());
    plate.SetRaycastTarget(false);
    // Added after the two labels, the plate would otherwise cover them.
    plate.SetAsFirstSibling();
    SetTouchable(false);
    SetActive(false);
}

void ComboBonusBadge::Set(int bonus) {
    _title.SetText(game::L10NString("UI/result.combo.combobonus", "Combo Bonus").LocalizedValue());
    _value.SetText(CoinAmountText(bonus));
}

// ---- piggy tooltip ----------------------------------------------------------

PiggyTooltip::PiggyTooltip(const engine::Layout& layout)
    : Node("PiggyTooltip", layout),
      _rewardRow(Add<engine::Node>("TooltipReward", engine::Top(14, {400, 50}))),
      _rewardValue(_rewardRow.Add<ui::Label>("Value", Ink(34), engine::Right(0, {150, 50}))),
      _comboRow(Add<engine::Node>("TooltipCombo", engine::Top(68, {400, 50}))),
      _comboValue(_comboRow.Add<ui::Label>("Value", Ink(34), engine::Right(0, {150, 50}))) {
    ui::ShapeStyle back;
    back.fill = theme::White;
    back.stroke = theme::CreamShade;
    back.strokeWidth = 4;
    back.radius = 24;
    auto& plate = Add<ui::Image>("Plate", back, engine::Fill());
    plate.SetAsFirstSibling();
    // A small pointer under the balloon, towards the piggy item.
    ui::ShapeStyle tip = back;
    tip.radius = 4;
    // A square turned by 45 degrees, hanging 14 below the balloon's edge. It goes to the front of
    // the child list after the plate did, so the plate covers its upper part and just the tip
    // shows.
    auto& pointer = Add<ui::Image>("Pointer", tip, engine::Bottom(-14, {30, 30}));
    pointer.SetRotation(45);
    pointer.SetAsFirstSibling();
    engine::TextStyle left = Ink(32, engine::FontFace::Medium);
    left.align = engine::HAlign::Left;
    // Longer languages shrink their titles rather than run into the amounts.
    left.autoSize = true;
    left.minSize = theme::TextMin;
    _rewardRow.Add<ui::Label>("Title", left, engine::Left(0, {250, 50}))
        .SetText(game::L10NString("UI/result.tooltip.reward", "Reward").LocalizedValue());
    _comboRow.Add<ui::Label>("Title", left, engine::Left(0, {250, 50}))
        .SetText(game::L10NString("UI/result.tooltip.combobonus", "Combo Bonus").LocalizedValue());
    _restPosition = GetPosition();
    AddTag("tooltip");
    SetActive(false);
}

void PiggyTooltip::Set(int piggyLevelReward, int bonus) {
    _rewardRow.SetActive(piggyLevelReward > 0);
    _rewardValue.SetText(CoinAmountText(piggyLevelReward));
    _comboValue.SetText(CoinAmountText(bonus));
    // With one row the balloon shrinks to it.
    const float h = piggyLevelReward > 0 ? 132.f : 78.f;
    // Two rows need 14 + 50 + 4 + 50 + 14 = 132, one row 14 + 50 + 14 = 78.
    SetSizeDelta({GetSizeDelta().x, h});
    // The combo row moves up into the first row's place when that row is hidden. The offsets are
    // the 68 and 14 of the top layout, negative because they count downwards from the top edge.
    _comboRow.SetPosition({0, piggyLevelReward > 0 ? -68.f : -14.f});
}

void PiggyTooltip::Open(engine::Vec2 world) {
    // A tooltip that is open or still closing ignores the call, so its timer and tween are not
    // restarted.
    if (_phase != Phase::Closed) return;
    _tween.Kill();
    SetWorldPosition(world);
    // Remembered before the jump starts, so that `ImmediateClose` can put the node back even when
    // it stops the jump in mid-air.
    _restPosition = GetPosition();
    SetScale(0);
    SetActive(true);
    _tween = engine::Sequence(*this);
    _tween.Append(engine::tween::Scale(*this, 1, 0.2f));
    // The jump ends where it began: the balloon hops 50 high in place while it grows.
    _tween.Join(engine::tween::LocalJump(*this, GetLocalPosition(), 50, 1, 0.2f));
    _timer = WaitSeconds;
    _phase = Phase::WaitDown;
}

// Works in any phase. The phase is reset here because the killed closing sequence may not reach
// the callback that would do it.
void PiggyTooltip::ImmediateClose() {
    _tween.Kill();
    _phase = Phase::Closed;
    SetPosition(_restPosition);
    SetActive(false);
}

void PiggyTooltip::BeginClose() {
    // `Update` does nothing in this phase and `Open` is refused, so the close cannot start twice.
    // It lasts 0.25 + 0.2 = 0.45 s, and `IsOpen` stays true until the last callback.
    _phase = Phase::Closing;
    // A quick tap can lift within the 0.2 s pop-in, so the running tween is ended before the
    // closing sequence takes its place.
    _tween.Kill(true);
    _tween = engine::Sequence(*this);
    _tween.AppendInterval(0.25f);
    _tween.Append(engine::tween::Scale(*this, 0, 0.2f));
    _tween.AppendCallback([this] {
        SetActive(false);
        _phase = Phase::Closed;
    });
}

// The timer counts down only while waiting for a touch to go down. Once a finger is down with time
// left, the tooltip stays open until a touch ends, however long it is held.
void PiggyTooltip::Update(float dt) {
    const auto& touches = engine::input::Touches();
    if (_phase == Phase::WaitDown) {
        // The first touch that goes down ends the wait for a touch.
        const bool down = !touches.empty() && touches.front().phase == engine::TouchPhase::Began;
        if (down || _timer <= 0) _phase = Phase::WaitUp;
        _timer -= dt;
    }
    // Not an `else`: when the time runs out above, the phase has just changed and the timer is at
    // or below 0, so the close begins in the same frame without any touch.
    if (_phase == Phase::WaitUp) {
        bool up = false;
        for (const auto& t : touches) up = up || t.phase == engine::TouchPhase::Ended;
        if (up || _timer <= 0) BeginClose();
    }
}

}  // namespace play
