#pragma once
// Pieces of the win result that tell about the combo and the daily stars: the
// piggy amount's split between level reward and combo bonus, the perfect-combo
// banner, the combo block, the "Combo Bonus" badge, the piggy tooltip and the
// row of stars.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"

namespace engine {
class Sprite;
}

namespace game {
class AudioManager;
}

namespace play {

/// What the level's combo left for the result screen. `bonus` is the combo's
/// piggy-bank coins that this mode actually grants: 0 in a mode that pays
/// none, so that nothing on the screen promises coins that never come.
struct ComboResult {
    bool featureEnabled = false;
    bool perfect = false;
    int highest = 0;
    int bonus = 0;
};

/// The reward items as the result first shows them: the piggy-bank coins
/// without the combo bonus, which is counted up later in the show.
struct ComboRewardDisplay {
    std::vector<game::GameItem> items;
    int piggyLevelReward = 0;
};

/// Splits the piggy coins of `rewards` into the level's own share and the
/// combo bonus. When the combo is on and the bonus is not yet in the list, a
/// piggy item of the bonus is appended to `rewards` (so that the fly that
/// follows carries it) and one of 0 to the display. Off, the display is the
/// rewards unchanged.
ComboRewardDisplay MakeComboRewardDisplay(std::vector<game::GameItem>& rewards, const ComboResult& combo);

/// "<sprite name=SpriteAsset_Coin>15": a coin amount in rich text.
std::string CoinAmountText(int amount);

/// A picture of the result that only decorates: it keeps its aspect and lets
/// touches through to what lies below.
ui::Image& Decoration(engine::Node& parent, std::string name, engine::Sprite sprite, const engine::Layout& layout);

/// The full-screen "PERFECT COMBO!" banner with a ray turning behind it.
class PerfectComboBanner : public engine::Node {
public:
    PerfectComboBanner();
    /// Shows it in `seq`: fade and grow over 1 s, hold 1 s, fade over 0.3 s.
    void AppendShow(engine::Tween& seq);
    ui::Label& Text() { return _text; }

private:
    ui::Image& _ray;
    ui::Label& _text;
};

/// "Best Combo" or "Perfect Combo" over the highest count, with a sparkle
/// and a warmer colour for a perfect one.
class ComboInfoBlock : public engine::Node {
public:
    explicit ComboInfoBlock(const engine::Layout& layout);
    void Set(const ComboResult& combo);
    ui::Label& Title() { return _title; }
    ui::Label& Value() { return _value; }
    ui::Image& PerfectParticle() { return _particle; }

private:
    ui::Image& _particle;
    ui::Label& _title;
    ui::Label& _value;
};

/// The "Combo Bonus" badge that pops up over the piggy item and drops in.
class ComboBonusBadge : public engine::Node {
public:
    /// `restY` is its laid-out height above the piggy item's centre.
    ComboBonusBadge(float restY);
    void Set(int bonus);
    float RestY() const { return _restY; }
    ui::Label& Value() { return _value; }

private:
    float _restY;
    ui::Label& _title;
    ui::Label& _value;
};

/// Explains the piggy amount: the level's own coins and the combo bonus.
/// Opened by its info button; it closes itself on the next touch (when the
/// touch is lifted) or after 5 s, whichever comes first.
class PiggyTooltip : public engine::Node {
public:
    PiggyTooltip(const engine::Layout& layout);
    /// The rows; the reward row shows only for a positive level share.
    void Set(int piggyLevelReward, int bonus);
    /// Pops in with its centre at `world`; does nothing while it is already
    /// open (or closing).
    void Open(engine::Vec2 world);
    void ImmediateClose();
    bool IsOpen() const { return _phase != Phase::Closed; }
    void Update(float dt) override;
    engine::Node& LevelRewardRow() { return _rewardRow; }
    engine::Node& ComboRow() { return _comboRow; }

    float WaitSeconds = 5;

private:
    enum class Phase { Closed, WaitDown, WaitUp, Closing };
    void BeginClose();
    Phase _phase = Phase::Closed;
    float _timer = 0;
    engine::Vec2 _restPosition;
    engine::Tween _tween;
    engine::Node& _rewardRow;
    ui::Label& _rewardValue;
    engine::Node& _comboRow;
    ui::Label& _comboValue;
};

/// The daily challenge's stars: a title ("AWESOME!") and the star images in
/// order. Stars held before the level show at once; stars won now pop in.
class ResultStarsBlock : public engine::Node {
public:
    ResultStarsBlock(const engine::Layout& layout, int starCount = 3);
    /// Back to no star shown and a count of 0 (once per gameplay scene).
    void Reset();
    void SetAlreadyClaimedStars(int n);
    void SetCurrentClaimedStars(int n);
    int StarCount() const { return _starCount; }
    int StarImageCount() const { return static_cast<int>(_stars.size()); }
    int QueuedCount() const { return static_cast<int>(_toAnimate.size()); }
    bool IsStarShown(int i) const;
    /// The title for a count: 3 "FANTASTIC!", 2 "AWESOME!", 1 "IMPRESSIVE!";
    /// empty for any other count (the title is then left as it was).
    static std::string TitleFor(int count);
    /// Prepares the block for the show (full-set sparkle at once when due).
    void PrepareShow();
    /// Title in and out, the stars group in, then each queued star pops.
    void AppendShow(engine::Tween& seq, game::AudioManager* audio);
    ui::Label& Title() { return _title; }
    engine::Node& Stars() { return _starsGroup; }

private:
    ui::Label& _title;
    engine::Node& _starsGroup;
    ui::Image& _fullParticle;
    std::vector<ui::Image*> _stars;
    std::vector<ui::Image*> _toAnimate;
    int _starCount = 0;
};

}  // namespace play
