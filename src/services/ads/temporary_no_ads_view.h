#pragma once
// The counter of a timed ad-free period, which also opens its offer.
#include "engine/assets.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"

namespace game {

class NoAdsService;

/// A pill that counts down the running ad-free period ("12m 30s") or reads
/// "INACTIVE" with a plus sign when none runs; a tap shows the live-ops offers
/// of the placement "TemporaryNoAds". Follows the no-ads service while enabled.
class TemporaryNoAdsView : public engine::Node {
public:
    static constexpr const char* OfferPlacement = "TemporaryNoAds";

    explicit TemporaryNoAdsView(const engine::Layout& layout);

    void UpdateNoAdsStatus(bool active);
    bool IsActive() const { return _isActive; }
    ui::Label& Title() { return _titleText; }
    ui::Button& GetButton() { return _button; }

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    // The sprites come first: the image below is made with one of them.
    engine::Sprite _noAdsActiveSprite = engine::Sprite::Named("emoji:\U0001F6AB");
    engine::Sprite _noAdsDisabledSprite = engine::Sprite::Named("emoji:\U0001F4FA");
    ui::Button& _button;
    ui::Image& _noAdsImage;
    ui::Label& _titleText;
    ui::Label& _plusIcon;
    NoAdsService* _noAdsService = nullptr;
    bool _isActive = false;
};

}  // namespace game
