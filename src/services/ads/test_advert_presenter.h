#pragma once
// What the local test adverts look like: a full-screen card plainly marked as
// a test advert, with a countdown and a close button, and a marked banner strip
// along the bottom of the screen.
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "sdk/ad_info.h"

namespace game {

/// Lives under the persistent root and keeps its views on the canvas of the
/// scene being shown. A full-screen card counts down from at most 3 seconds;
/// closing it before the end gives no reward. While the advert switch says
/// "reward" the card closes by itself when the countdown ends (watched), and
/// while it says "skip" it closes at once (not watched).
class TestAdvertLayer : public engine::Node {
public:
    TestAdvertLayer();
    ~TestAdvertLayer() override;

    static constexpr float CountdownSeconds = 3;

    void ShowFullScreen(const sdk::AdInfo& ad, bool rewarded, std::function<void(bool watched)> finished);
    void ShowBanner(engine::Color background);
    void HideBanner();
    bool IsCardShown() const { return static_cast<bool>(_finished); }
    bool IsBannerShown() const { return _bannerShown; }
    float Remaining() const { return _remaining; }
    /// The close button of the card (the player's way out).
    void Close();

    void Update(float dt) override;

    /// Creates the layer and makes it the local mediation's presenter.
    static TestAdvertLayer& Install();

private:
    void Finish(bool watched);
    void SyncViews();
    void BuildCard(engine::Node& canvas);
    void BuildBanner(engine::Node& canvas);

    std::function<void(bool)> _finished;
    sdk::AdInfo _ad;
    bool _rewarded = false;
    float _remaining = 0;
    bool _bannerShown = false;
    engine::Color _bannerColor{1, 1, 1, 1};
    engine::Ref<engine::Node> _card, _banner;
    engine::Ref<ui::Label> _countdown;
};

}  // namespace game
