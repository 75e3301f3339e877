/*
 * Implements the small pieces of the level's HUD: the hearts, the criminal counter, the intro band
 * and the booster buttons. Each keeps its own state and redraws from it, so setters can be called
 * in any order. The hearts store how many chances are used and translate that to positions counted
 * from the right. Animated methods return their tween, so that a caller can place it in a longer
 * sequence, while the plain setters take effect at once.
 */
#include "play/views/hud_parts.h"

#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"

#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace play {

using engine::Vec2;

namespace {
// The trailing U+FE0F asks for the coloured emoji form of the heart instead of the plain text
// glyph.
constexpr const char* HeartLit = "\u2764\uFE0F";
constexpr const char* HeartUsed = "\U0001F5A4";
constexpr float HeartSize = 58, HeartGap = 6;
}  // namespace

// ---- ChancesView ----------------------------------------------------------------------

ChancesView::ChancesView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout), _pill(Add<ui::Image>("Pill", theme::Pill.face, engine::Fill())) {
    _pill.SetRaycastTarget(false);
    // Three hearts are the starting count until SetImageCount is called again.
    SetImageCount(3);
}

void ChancesView::SetImageCount(int count) {
    count = std::max(0, count);
    while (static_cast<int>(_hearts.size()) > count) {
        // The node goes before its pointer is dropped, as the vector holds the only handle used
        // here to reach it.
        _hearts.back()->DestroyImmediate();
        _hearts.pop_back();
    }
    while (static_cast<int>(_hearts.size()) < count) {
        // The layout given here is provisional; Arrange below replaces it for old and new hearts
        // alike.
        auto& heart = _pill.Add<ui::Image>(fmt::format("Heart{}", _hearts.size() + 1), engine::Sprite::Emoji(HeartLit),
                                           engine::Left(0, {HeartSize, HeartSize}));
        heart.SetRaycastTarget(false);
        _hearts.push_back(&heart);
    }
    Arrange();
    // Repaints the hearts and clamps the used count to the new total: with 3 used, shrinking to 2
    // hearts leaves 2 used.
    SetValue(_used, false);
}

void ChancesView::Arrange() {
    const float n = static_cast<float>(_hearts.size());
    // Many lives shrink the hearts so that the pill keeps its width.
    const float width = GetSize().x > 0 ? GetSize().x - 40 : 210;
    // At the fallback width of 210, three hearts would fit at 66 and are capped at 58, while five
    // shrink to (210 - 24) / 5 = 37.2. The count check avoids dividing by zero when there are no
    // hearts.
    const float size = std::min(HeartSize, n > 0 ? (width - (n - 1) * HeartGap) / n : HeartSize);
    const float total = n * size + std::max(0.f, n - 1) * HeartGap;
    for (size_t i = 0; i < _hearts.size(); ++i) {
        // The row is centred on the pill: three hearts of 58 with gaps of 6 are 186 wide in total
        // and sit at -64, 0 and 64.
        _hearts[i]->SetLayout(
            engine::Center({-total / 2 + size / 2 + static_cast<float>(i) * (size + HeartGap), 0}, {size, size}));
    }
}

void ChancesView::SetValue(int used, bool animate) {
    // Stopping a change midway can leave a heart enlarged or tilted, so scale and rotation are
    // reset right after.
    _valueTween.Kill();
    for (auto* heart : _hearts) {
        heart->SetScale(1);
        heart->SetRotation(0);
    }
    const int before = _used;
    _used = std::clamp(used, 0, static_cast<int>(_hearts.size()));
    // Hearts are used from the right, as lives run out.
    const int n = static_cast<int>(_hearts.size());
    for (int i = 0; i < n; ++i) {
        const bool isUsed = i >= n - _used;
        _hearts[i]->SetSprite(engine::Sprite::Emoji(isUsed ? HeartUsed : HeartLit));
        // Only newly used hearts pop. With 5 hearts going from 1 used to 2, indices 3 and 4 are
        // used, but only 3 lies below 5 - 1.
        if (animate && isUsed && i < n - before) {
            _hearts[i]->SetScale(1);
            engine::tween::PunchScale(*_hearts[i], {0.4f, 0.4f}, 0.35f);
        }
    }
}

engine::Tween ChancesView::AnimateValue(int used) {
    // Not stopping an earlier change: a move builds its change before it
    // plays, so two quick wrong moves each keep their own heart.
    auto seq = engine::Sequence(*this);
    // _used and the target both stay between 0 and the heart count, so GetImage never returns null
    // in the two loops below.
    const int target = std::clamp(used, 0, static_cast<int>(_hearts.size()));
    // One heart after another: a newly used one pops, a returned one shakes
    // back to red.
    for (int i = _used; i < target; ++i) {
        auto* heart = static_cast<ui::Image*>(GetImage(i));
        // The sequence may play after SetImageCount has destroyed this heart, so the callback
        // holds a Ref and checks it.
        seq.AppendCallback([ref = engine::Ref<ui::Image>(*heart)] {
            if (auto* h = ref.Get()) h->SetSprite(engine::Sprite::Emoji(HeartUsed));
        });
        seq.Append(engine::tween::Scale(*heart, 1.25f, 0.2f).Eased(engine::Ease::OutSine));
        seq.Append(engine::tween::Scale(*heart, 1, 0.15f).Eased(engine::Ease::InSine));
    }
    // Hearts come back in reverse order of use: going from 2 used to 0 restores index 1 first,
    // then index 0 at the far right.
    for (int i = _used - 1; i >= target; --i) {
        auto* heart = static_cast<ui::Image*>(GetImage(i));
        engine::Ref<ui::Image> ref(*heart);
        seq.AppendCallback([ref] {
            if (auto* h = ref.Get()) h->SetSprite(engine::Sprite::Emoji(HeartLit));
        });
        seq.Append(engine::tween::ShakeRotation(*heart, ReduceAnimDuration, 15, 30));
        // The shake may not end exactly upright, so the angle is set back to 0.
        seq.AppendCallback([ref] {
            if (auto* h = ref.Get()) h->SetRotation(0);
        });
    }
    // Updated while building, before anything plays, so the next call starts from this target and
    // animates different hearts.
    _used = target;
    _valueTween = seq;
    return seq;
}

engine::Node* ChancesView::GetImage(int index) {
    // Image i counts used chances from the right: the first used heart is the last one.
    const int n = static_cast<int>(_hearts.size());
    if (index < 0 || index >= n) return nullptr;
    // With 3 hearts, index 0 gives the rightmost one, _hearts[2], and index 2 gives _hearts[0].
    return _hearts[n - 1 - index];
}

// ---- CriminalBarView -------------------------------------------------------------------

CriminalBarView::CriminalBarView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _pill(Add<game::PillCounter>("Pill", engine::Fill(), engine::Sprite::Emoji("\U0001F608"), "")) {}

void CriminalBarView::SetIcon(const std::string& sprite) {
    // An empty name keeps the current icon.
    if (!sprite.empty()) _pill.GetIcon().SetSprite(engine::Sprite::Named(sprite));
}

void CriminalBarView::SetCountText(std::optional<int> count) {
    // With the English default a count of 2 reads "2 left"; no count at all shows UnknownText.
    _pill.SetText(count ? game::StringExtension::Format(
                              game::L10NString("UI/gameplay.criminals_left", "{0} left").LocalizedValue(),
                              {std::to_string(*count)})
                        : UnknownText);
}

engine::Node& CriminalBarView::Icon() { return _pill.GetIcon(); }

// The cast only serves to reach the label through the pill's accessor; nothing is changed.
const std::string& CriminalBarView::Text() const { return const_cast<game::PillCounter&>(_pill).GetLabel().GetText(); }

engine::Tween CriminalBarView::AnimateShake() {
    // A shake that interrupts another would otherwise start from a distorted scale; the completion
    // callback restores 1 for the same reason.
    SetScale(1);
    return engine::tween::ShakeScale(*this, 0.5f, 0.1f, 10).OnComplete([this] { SetScale(1); });
}

// ---- IntroBarView ------------------------------------------------------------------------

namespace {
ui::ShapeStyle BandStyle(bool hard) {
    ui::ShapeStyle s;
    s.fill = hard ? theme::Red : theme::Cream;
    s.lip = hard ? theme::RedLip : theme::CreamShade;
    s.lipHeight = 10;
    s.radius = 24;
    return s;
}
}  // namespace

IntroBarView::IntroBarView(std::string name, const engine::Layout& layout, bool hard)
    : Node(std::move(name), layout),
      _band(Add<ui::Image>("Band", BandStyle(hard), engine::Fill())),
      _text(_band.Add<ui::Label>("Text", hard ? theme::Title : theme::Body, engine::Fill(40, 16, 40, 26))) {
    _band.SetRaycastTarget(false);
    // The hard band brings its own text, whereas the ordinary one stays without text until SetText
    // is called.
    if (hard)
        _text.SetText("\u26A0\uFE0F " +
                      game::L10NString("LevelInfo/Intro/hard_level.intro", "Hard Level").LocalizedValue());
    ImmediateHide();
}

void IntroBarView::SetText(std::string text) { _text.SetText(std::move(text)); }

engine::Tween IntroBarView::AnimateShow(float duration) {
    SetActive(true);
    // Shown at once; the band unfolds from its middle line.
    SetOpacity(1);
    _band.SetScale(engine::Vec2{1, 0});
    auto seq = engine::Sequence(*this);
    // OutBack overshoots full height before settling, which gives the unfolding a slight bounce.
    seq.Append(engine::tween::Scale(_band, engine::Vec2{1, 1}, duration).Eased(engine::Ease::OutBack, 2.5f));
    return seq;
}

engine::Tween IntroBarView::AnimateHide(float duration) {
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Fade(*this, 0, duration).Eased(engine::Ease::Linear));
    // Deactivated only after the fade, so the band stays visible until it is fully transparent.
    seq.AppendCallback([this] { SetActive(false); });
    return seq;
}

void IntroBarView::ImmediateHide() {
    SetOpacity(0);
    SetActive(false);
}

// ---- BoosterButton -------------------------------------------------------------------------

namespace {
ui::ShapeStyle ArmedRing() {
    ui::ShapeStyle s;
    // The fill is fully transparent, so only the gold outline shows and the button stays visible
    // inside it.
    s.fill = theme::Gold.WithAlpha(0);
    s.radius = theme::ButtonRadius + 6;
    s.stroke = theme::Gold;
    s.strokeWidth = 10;
    return s;
}
}  // namespace

BoosterButton::BoosterButton(std::string name, const engine::Layout& layout, game::GameItemType type, std::string icon)
    : Node(std::move(name), layout),
      _type(type),
      _icon(Add<game::IconButton>("Icon", engine::Fill(), engine::Sprite::Emoji(icon))),
      // The unlock level reads on a dark plate along the button's foot, at
      // full strength while the dimmed glyph shows through above it.
      _lockPlate(Add<ui::Image>("LockPlate", theme::Flat(theme::NightDeep.WithAlpha(0.85f), 22),
                                engine::BottomStrip(14, 48, 8))),
      _lock(_lockPlate.Add<ui::Label>("Lock", theme::Number, engine::Fill(4, 0, 4, 0))),
      _armed(Add<ui::Image>("Armed", ArmedRing(), engine::Fill(-10))) {
    // The ring and the plate lie over the button and must not take its taps.
    _armed.SetRaycastTarget(false);
    _lockPlate.SetRaycastTarget(false);
    // A click is passed on whatever the state is; the listener gets the button itself and can
    // check.
    _icon.GetButton().Clicked.Connect(*this, [this] { ClickedCallback.Emit(*this); });
    ApplyLook();
}

void BoosterButton::SetState(BoosterButtonState state, bool notify) {
    const BoosterButtonState old = _state;
    _state = state;
    ApplyLook();
    // Sent after the new look is applied, and also when old and new state are the same. Passing
    // notify as false changes the state silently.
    if (notify) StateChangedCallback.Emit(*this, old, state);
}

void BoosterButton::SetQuantity(int quantity) {
    _quantity = quantity;
    ApplyLook();
}

void BoosterButton::SetLockLevelText(int level) {
    _lockLevel = level;
    ApplyLook();
}

// Separate from the state: ApplyLook dims the button but does not change whether it can be
// pressed.
void BoosterButton::SetComponentEnabled(bool enabled) { _icon.GetButton().SetInteractable(enabled); }

ui::Button& BoosterButton::GetButton() { return _icon.GetButton(); }

// Rebuilds the whole look from state, quantity and lock level. Every setter of these three ends up
// here, so none has to know what the others changed.
void BoosterButton::ApplyLook() {
    const bool locked = _state == BoosterButtonState::Locked;
    _lockPlate.SetActive(locked);
    _lock.SetText(
        locked ? "\U0001F512 " +
                     game::StringExtension::FormatArgs(
                         game::L10NString("UI/general.level_number_short", "Lv. {0}").LocalizedValue(), _lockLevel)
               : std::string());
    // Only the button dims: its count stays as legible as ever.
    _icon.GetButton().SetOpacity(locked || _state == BoosterButtonState::Disabled ? 0.5f : 1.f);
    // No stock shows a plus: a tap offers to buy one.
    _icon.SetBadge(locked ? 0 : _quantity);
    _armed.SetActive(_state == BoosterButtonState::Active);
    // The pulses loop without end, so the old one must be stopped before another starts, and the
    // scale reset because it may have stopped midway. Even a quantity change therefore restarts
    // the pulse.
    _pulse.Kill();
    _icon.SetScale(1);
    if (_state == BoosterButtonState::IdleHighlight) {
        _pulse =
            engine::tween::Scale(_icon, 1.08f, 0.45f).Loops(-1, engine::LoopType::Yoyo).Eased(engine::Ease::InOutSine);
    } else if (_state == BoosterButtonState::Active) {
        // An armed button beats faster and more gently than a highlighted one: 1.05 in 0.3 seconds
        // against 1.08 in 0.45.
        _pulse =
            engine::tween::Scale(_icon, 1.05f, 0.3f).Loops(-1, engine::LoopType::Yoyo).Eased(engine::Ease::InOutSine);
    }
}

}  // namespace play
