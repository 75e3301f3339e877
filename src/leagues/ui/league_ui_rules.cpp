/*
 * Turns ranks, counts, times and typed text into the values the league views draw. Apart from
 * TapCounter, which remembers the last tap, nothing here keeps state between calls. Ranks are
 * zero-based with 0 as the best place, and -1 stands for no known place.
 */
#include "leagues/ui/league_ui_rules.h"

#include <algorithm>
#include <cstdlib>

#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "leagues/engine/leaderboard_time.h"

namespace game::leagues::ui_rules {

// With 5 leagues, 20 players and a `promoCount` of 5, ranks 0-4 rise, 5-14 stay and 15-19 fall. In
// the top league the first test fails, so ranks 0-4 are stable too.
Zone CheckForZone(int currentLeague, int leaguesCount, int playerRank, int promoCount, int playerCount) {
    if (currentLeague < leaguesCount - 1 && playerRank < promoCount) return Zone::Promotion;
    if (playerRank < playerCount - promoCount || currentLeague <= 0) return Zone::Stable;
    return Zone::Demotion;
}

SeparatorPlaces Separators(int participants, int promoteCount, bool hasPromotionZone, bool hasDemotionZone) {
    SeparatorPlaces out;
    // A zone that would hold every row, or none, marks nothing.
    if (promoteCount <= 0 || promoteCount >= participants) return out;
    if (hasPromotionZone) out.promotionBefore = promoteCount;
    if (hasDemotionZone) out.demotionBefore = participants - promoteCount;
    return out;
}

ClimbTiming PlayerClimb(int previousRank, int newRank, bool climbed, float perRankTime, float minTime, float maxTime) {
    ClimbTiming t;
    if (!climbed) return t;
    if (previousRank == -1) {
        // A row that was not there before has nowhere to travel from.
        t.move = 2;
        return t;
    }
    t.ranks = std::abs(std::abs(previousRank) - std::abs(newRank));
    if (t.ranks == 0) return t;
    // The upper bound is applied last, so it wins over a larger `minTime`, where std::clamp would
    // be undefined. At 0.3 s per rank with bounds 1 and 3, two ranks take 1 s and each row 0.5 s.
    t.move = std::min(std::max(perRankTime * static_cast<float>(t.ranks), minTime), maxTime);
    t.each = t.move / static_cast<float>(t.ranks);
    t.animated = true;
    return t;
}

float Interpolate(float first, float last, int index, int count) {
    // A single item takes `first`, which also avoids a division by zero.
    float t = count <= 1 ? 0.f : std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.f, 1.f);
    return first + (last - first) * t;
}

RankTrend TrendOf(int lastRank, int rank) {
    if (lastRank < 0 || rank == lastRank) return RankTrend::Same;
    return rank < lastRank ? RankTrend::Up : RankTrend::Down;
}

int BadgeIndex(int rank, int spriteCount) {
    if (rank < 0 || spriteCount <= 0) return -1;
    return std::min(rank, spriteCount - 1);
}

std::string RemainingText(bool joined, bool showTimeWhenNotJoined, bool finished, const std::string& timeLeft) {
    if (!joined && !showTimeWhenNotJoined) return L10NString("UI/league.join", "JOIN").LocalizedValue();
    if (finished) return L10NString("UI/league.finished", "Finished").LocalizedValue();
    return timeLeft;
}

std::string Ordinal(int n) {
    const std::string suffix = StatUtils::OrdinalSuffix(n);
    return StringExtension::FormatArgs(L10NString("UI/league.ordinal_" + suffix, "{0}" + suffix).LocalizedValue(), n);
}

std::string CleanUserName(std::string_view typed, int maxChars) {
    std::string out;
    int chars = 0;
    for (size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // The lead byte gives the length of the UTF-8 character; a byte that cannot start one
        // counts as a character of its own.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A character cut short by the end of the input is dropped.
        if (i + len > typed.size()) break;
        const bool control = lead < 0x20 || lead == 0x7f;
        if (!control) {
            if (chars == maxChars) break;
            out.append(typed.substr(i, len));
            ++chars;
        }
        i += len;
    }
    return out;
}

bool TapCounter::Tap(double now) {
    // Completing the count leaves 0, so a quick eleventh tap counts as 1.
    _clicks = now < _lastClick + DelayBetweenClick ? _clicks + 1 : 1;
    _lastClick = now;
    if (_clicks < NumberClicks) return false;
    _clicks = 0;
    return true;
}

}  // namespace game::leagues::ui_rules
