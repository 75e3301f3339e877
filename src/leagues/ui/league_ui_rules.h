#pragma once
// The arithmetic behind the league screens, apart from any view so it can be
// checked on its own: zones and separators of the standings, the timing of
// the player's climb, the icons row's widths, the show button's look, the
// rank badge, the countdown's words, ordinals and the developer panel's taps.
#include <string>
#include <string_view>

#include "leagues/engine/leaderboard_data.h"
#include "leagues/engine/leagues_manager.h"

namespace game::leagues::ui_rules {

/// The zone of a zero-based rank: promotion when a higher league exists and
/// the rank lies in the top `promoCount`; stable above the bottom
/// `promoCount` or in the lowest league; demotion otherwise.
Zone CheckForZone(int currentLeague, int leaguesCount, int playerRank, int promoCount, int playerCount);

/// Where the standings draw their separators: before row `promotionBefore`
/// and before row `demotionBefore`; -1 where there is none.
struct SeparatorPlaces {
    int promotionBefore = -1;
    int demotionBefore = -1;
};
SeparatorPlaces Separators(int participants, int promoteCount, bool hasPromotionZone, bool hasDemotionZone);

/// The player row's climb: seconds of its move, seconds each overtaken row
/// slides, and how long the list waits before it settles.
struct ClimbTiming {
    bool animated = false;  ///< a climb of at least one rank from a known rank
    int ranks = 0;          ///< ranks gained
    float move = 0, each = 0.1f;
    float Wait() const { return move + 0.4f + each; }
};
/// `previousRank` -1: the player had no row before. Bounds with `minTime`
/// above `maxTime` are read as the same value (the smaller), never as an error.
ClimbTiming PlayerClimb(int previousRank, int newRank, bool climbed, float perRankTime, float minTime, float maxTime);

/// The icons row: a league's background width and icon scale grow from the
/// lowest to the highest league.
float Interpolate(float first, float last, int index, int count);

/// The show button's three looks and the rank arrows against the last visit.
enum class ShowButtonState { Join, Progress, Finished };
enum class RankTrend { Same, Up, Down };
RankTrend TrendOf(int lastRank, int rank);

/// The badge of a zero-based rank: the sprite index (the last one for every
/// rank beyond) or -1 to hide it; the number shown is rank + 1.
int BadgeIndex(int rank, int spriteCount);

/// The countdown's text: "JOIN" while not joined (unless it shows time
/// anyway), "Finished" while a finished tournament waits, else the time left.
std::string RemainingText(bool joined, bool showTimeWhenNotJoined, bool finished, const std::string& timeLeft);

/// "1st", "22nd" in English, "1.º" in Spanish: the texts decide.
std::string Ordinal(int n);

/// A typed league name: cut to `maxChars` characters (UTF-8 kept whole),
/// with line breaks and other control characters dropped.
std::string CleanUserName(std::string_view typed, int maxChars);
constexpr int UserNameMaxChars = 16;

/// Ten quick taps open the developer panel: each tap less than `delay`
/// seconds after the last counts on, a slower one starts again at 1.
class TapCounter {
public:
    static constexpr float DelayBetweenClick = 0.5f;
    static constexpr int NumberClicks = 10;
    /// True when this tap completes the count (which then starts again).
    bool Tap(double now);
    int Count() const { return _clicks; }

private:
    double _lastClick = -1e9;
    int _clicks = 0;
};

}  // namespace game::leagues::ui_rules
