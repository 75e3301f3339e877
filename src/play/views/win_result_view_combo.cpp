// The result's combo bonus show, its piggy tooltip and the daily stars block.
#include <memory>

#include "engine/ui/button.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_item_view.h"
#include "play/views/win_result_view.h"

namespace play {

using game::AudioClipType;
using game::GameItemType;

void WinResultView::AppendComboBonus(engine::Tween& seq) {
    ComboBonusBadge& badge = _comboBadge;
    const float restY = badge.RestY();
    const float x = badge.GetPosition().x;
    seq.AppendInterval(0.5f);
    // It rises out of the piggy item's picture to its place above it: the row
    // under the items (their amounts, then the hint or the buttons) holds
    // words that a badge passing over them would cover.
    seq.AppendCallback([&badge, x] {
        badge.SetScale(0.25f);
        badge.SetPosition({x, 0});
        badge.SetActive(true);
    });
    seq.Append(engine::tween::AnchorMoveY(badge, restY, 0.25f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::Scale(badge, 1.1f, 0.1f).Eased(engine::Ease::Linear));
    seq.Append(engine::tween::AnchorMoveY(badge, restY, 0.25f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::Scale(badge, 1, 0.25f).Eased(engine::Ease::Linear));
    seq.AppendCallback(
        [this] { game::AudioManagerExtension::PlayWithGlobalFallback(_audio, AudioClipType::ComboBonusShow); });
    seq.AppendInterval(0.75f);
    // Down into the piggy item, whose centre is the badge's height 0.
    seq.Append(engine::tween::AnchorMoveY(badge, 0, 0.25f).Eased(engine::Ease::OutQuad));
    seq.Join(engine::tween::Scale(badge, 0.25f, 0.25f).Eased(engine::Ease::InQuad));
    seq.AppendCallback([this, &badge] {
        badge.SetActive(false);
        _piggyInfo.SetActive(_piggyInfoDue);
        game::AudioManagerExtension::PlayWithGlobalFallback(_audio, AudioClipType::ComboBonusHide);
    });
    const int from = _piggyLevelReward;
    const int to = _piggyLevelReward + _combo.bonus;
    auto shown = std::make_shared<int>(from);
    game::GameItemView& piggy = PiggyItemView();
    seq.Append(engine::tween::Int(
                   *this, [shown] { return *shown; },
                   [this, shown, &piggy](int v) {
                       if (v == *shown) return;
                       *shown = v;
                       piggy.UpdateView(game::GameItem(GameItemType::PiggyBankCoin, v));
                       game::AudioManagerExtension::PlayWithGlobalFallback(_audio, AudioClipType::CoinCollect);
                   },
                   to, 0.5f)
                   .Eased(engine::Ease::Linear));
}

void WinResultView::OnPiggyInfoButtonClicked() {
    if (_tooltip.IsOpen()) return;
    // Over the piggy item, its pointer just above the item's top, so that it
    // hides as little of the panel as it can.
    game::GameItemView& piggy = PiggyItemView();
    const engine::Vec2 above = piggy.LocalToWorld({0, piggy.GetSize().y / 2 + _tooltip.GetSizeDelta().y / 2 + 16});
    _tooltip.Open(above);
}

void WinResultView::ShowStars(bool show) {
    _isUsingStars = show;
    _stars.SetActive(show);
}

void WinResultView::SetAlreadyClaimedStars(int n) { _stars.SetAlreadyClaimedStars(n); }

void WinResultView::SetCurrentClaimedStars(int n) { _stars.SetCurrentClaimedStars(n); }

}  // namespace play
