// The daily challenge's stars on the win result.
#include <fmt/format.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "play/views/win_result_parts.h"

namespace play {

namespace {
// Works on a copy of the shared title style, so the changes here reach no other label.
engine::TextStyle StarTitleStyle() {
    engine::TextStyle s = theme::Title;
    s.size = 72;
    s.color = theme::Gold;
    s.outlineColor = theme::GoldLip;
    s.outlineWidth = 6;
    return s;
}

}  // namespace

// ---- daily stars ------------------------------------------------------------

ResultStarsBlock::ResultStarsBlock(const engine::Layout& layout, int starCount)
    : Node("ResultStars", layout),
      _title(Add<ui::Label>("StarTitle", StarTitleStyle(), engine::Center({}, {700, 100}))),
      _starsGroup(Add<engine::Node>("StarsGroup", engine::Fill())),
      _fullParticle(Decoration(_starsGroup, "FullStarsParticle", engine::Sprite::Named("combo_ray"),
                               engine::Center({0, 16}, {420, 420}))) {
    // Slots lie 128 apart, centred on zero: three stars give x = -128, 0, 128 and two give -64,
    // 64.
    for (int i = 0; i < starCount; ++i) {
        // The middle star stands a little higher and larger, as on a podium.
        const float x = (static_cast<float>(i) - (static_cast<float>(starCount) - 1) / 2) * 128;
        // An even count has no middle, so all its stars keep size 92 on the base line.
        const bool middle = starCount % 2 == 1 && i == starCount / 2;
        const float size = middle ? 112.f : 92.f;
        const engine::Layout at = engine::Center({x, middle ? 12.f : 0.f}, {size, size});
        // The empty slot and its star share one layout; the slot stays in view until the star over
        // it is activated.
        auto& empty = Decoration(_starsGroup, fmt::format("StarSlot{}", i), engine::Sprite::Named("star_empty"), at);
        empty.SetColor(theme::CreamShade);
        _stars.push_back(&Decoration(_starsGroup, fmt::format("Star{}", i), engine::Sprite::Emoji("\u2B50"), at));
    }
    // Must come after the loop, since it hides the stars gathered there.
    Reset();
}

// Back to no stars, nothing queued and the whole block inactive; no other method in this file
// activates the block again.
void ResultStarsBlock::Reset() {
    SetActive(false);
    _starsGroup.SetOpacity(0);
    _title.SetOpacity(0);
    _fullParticle.SetActive(false);
    engine::KillTweensOf(_fullParticle);
    for (ui::Image* s : _stars) s->SetActive(false);
    _starCount = 0;
    _toAnimate.clear();
}

bool ResultStarsBlock::IsStarShown(int i) const {
    return i >= 0 && i < StarImageCount() && _stars[static_cast<size_t>(i)]->IsActiveSelf();
}

// Fills slots from the left at once, without animation. Call it before SetCurrentClaimedStars,
// which queues only stars that are still inactive.
void ResultStarsBlock::SetAlreadyClaimedStars(int n) {
    for (int i = 0; i < std::min(n, StarImageCount()); ++i) _stars[static_cast<size_t>(i)]->SetActive(true);
    _starCount += n;
}

// Queues the first n inactive stars for AppendShow and leaves them hidden until then. With one of
// three already claimed and n = 1, the second star is queued and the total becomes 2.
void ResultStarsBlock::SetCurrentClaimedStars(int n) {
    _toAnimate.clear();
    for (ui::Image* s : _stars) {
        if (static_cast<int>(_toAnimate.size()) >= n) break;
        if (!s->IsActiveSelf()) _toAnimate.push_back(s);
    }
    _starCount += n;
}

// Any count outside 1 to 3 gives an empty string, on which AppendShow keeps the label's present
// text.
std::string ResultStarsBlock::TitleFor(int count) {
    switch (count) {
        case 3:
            return game::L10NString("UI/combo.floatingtext.starsystem.fantastic", "FANTASTIC!").LocalizedValue();
        case 2:
            return game::L10NString("UI/combo.floatingtext.starsystem.awesome", "AWESOME!").LocalizedValue();
        case 1:
            return game::L10NString("UI/combo.floatingtext.starsystem.impressive", "IMPRESSIVE!").LocalizedValue();
        default:
            return {};
    }
}

void ResultStarsBlock::PrepareShow() {
    if (_starCount < StarImageCount()) return;
    // A full set shines behind the stars, turning slowly while it shows.
    _fullParticle.SetActive(true);
    // The turn loops without end and belongs to no sequence, so an earlier one is stopped before
    // the next starts; Reset stops it too.
    engine::KillTweensOf(_fullParticle);
    _fullParticle.SetRotation(0);
    engine::tween::Rotate(_fullParticle, -360, 12).Eased(engine::Ease::Linear).Loops(-1);
}

// Sets the title's text immediately but only appends the animation: the title pops in, holds for a
// second and fades, then the stars' group appears and the queued stars land one by one.
void ResultStarsBlock::AppendShow(engine::Tween& seq, game::AudioManager* audio) {
    if (std::string t = TitleFor(_starCount); !t.empty()) _title.SetText(std::move(t));
    seq.AppendCallback([this] { _title.SetScale(0); });
    seq.Append(engine::tween::Scale(_title, 1, 0.3f).Eased(engine::Ease::OutBack));
    seq.Join(engine::tween::Fade(_title, 1, 0.3f).Eased(engine::Ease::Linear));
    seq.AppendInterval(1.f);
    seq.Append(engine::tween::Fade(_title, 0, 0.3f).Eased(engine::Ease::Linear));
    seq.Append(engine::tween::Fade(_starsGroup, 1, 0.3f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::PunchScale(_starsGroup, {0.2f, 0.2f}, 0.1f, 10, 1));
    const int queued = QueuedCount();
    for (int i = 0; i < queued; ++i) {
        ui::Image* star = _toAnimate[static_cast<size_t>(i)];
        // Counts on from the stars claimed before, so the pitch keeps climbing: with one old star
        // and two queued, the new ones are 2 and 3.
        const int ordinal = i + _starCount - queued + 1;
        // The callback runs later, when the star may be gone, so it holds a checked reference
        // instead of the bare pointer.
        engine::Ref<ui::Image> ref(*star);
        seq.AppendCallback([ref, audio, ordinal] {
            if (ui::Image* s = ref.Get()) {
                // Shrunk before it is activated, or it would flash at full size ahead of the scale
                // tween.
                s->SetScale(0);
                s->SetActive(true);
            }
            game::AudioManagerExtension::PlayWithGlobalFallback(
                audio, game::AudioClipType::Star1,
                std::pow(game::AudioManager::PitchScale, static_cast<float>(ordinal)), "daily_challenge_star");
        });
        seq.Append(engine::tween::Scale(*star, 1, 0.25f).Eased(engine::Ease::OutBack, 1.5f));
    }
    if (_starCount >= 3)
        seq.AppendCallback(
            [audio] { game::AudioManagerExtension::PlayWithGlobalFallback(audio, game::AudioClipType::StarFull); });
}

}  // namespace play
