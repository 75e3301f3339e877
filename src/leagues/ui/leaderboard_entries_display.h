#pragma once
// The league standings as a list: a podium of the first three, a scrolling
// row per participant with the promotion and demotion lines, and a copy of
// the player's row pinned to the bottom while the real one is scrolled out
// below. New standings move onto the same rows, and the player's climb is
// animated: its row travels up while the rows it passes slide down.
#include <map>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/ui/fwd.h"
#include "leagues/engine/leaderboard_data.h"

namespace game::leagues {

class LeaderboardEntryDisplay;

/// The standings list. Its owner passes every set of standings in; the list
/// reads the league engine only for the rewards its rows show. An update
/// while one is still animating is dropped; hiding the list ends the
/// animation and stops only the list's and its rows' own tweens. Standings
/// with another number of participants than the list was built for rebuild
/// it, so no row is ever read that the list does not have.
class LeaderboardEntriesDisplay : public engine::Node {
public:
    static constexpr int TopRanksCount = 3;
    static constexpr float RANK_SCALING_ANIMATION = 0.2f;
    static constexpr float ONE_RANK_OFFSET_VALUE_PERCENTAGE = 0.05f;
    static constexpr float PodiumHeight = 330;
    static constexpr float SeparatorHeight = 76;
    static constexpr float Spacing = 12;

    LeaderboardEntriesDisplay(std::string name, const engine::Layout& layout, bool withPodium = true);
    ~LeaderboardEntriesDisplay() override;
    /// Rows made from now on offer the player's name pencil (see `LeaderboardEntryDisplay`).
    bool nameEditable = true;

    void Init(const LeaderboardCalculatedData& data, int promoteCount, bool hasPromotionZone, bool hasDemotionZone,
              bool animatePlayerOnly, float perRankSpeed, float maxPlayerAnimationTime, float minPlayerAnimationTime);
    void UpdateData(const LeaderboardCalculatedData& data, bool focusOnPlayer, bool animated);
    /// Scrolls the player's row (else the first row) to the middle of the view at once.
    void FocusOnPlayer();
    /// The same, as a tween's per-frame step (the value is not used).
    void FocusOnPlayer(float) { FocusOnPlayer(); }
    /// Ends a running update: its wait, the list's and rows' tweens, the
    /// frozen layout. Runs whenever the list is hidden.
    void ResetData();
    /// Shows the pinned copy exactly while the player's row lies below the view.
    void CheckVisibility();
    void OnDisable() override;

    bool IsUpdating() const { return _isDataAlreadyUpdating; }
    const std::vector<LeaderboardEntryDisplay*>& ScrollRows() const { return _scrollRows; }
    const std::vector<LeaderboardEntryDisplay*>& PodiumRows() const { return _podiumRows; }
    LeaderboardEntryDisplay* PlayerEntry() const { return _playerEntry; }
    LeaderboardEntryDisplay* PinnedPlayerEntry() const { return _bottomPlayer; }
    engine::Node* PromotionSeparator() const { return _promotionSeparator; }
    engine::Node* DemotionSeparator() const { return _demotionSeparator; }
    ui::ScrollView& ScrollRect() { return _scrollRect; }
    /// Where a row sits when the list is laid out (its anchored y).
    float LaidOutY(const engine::Node& child) const;

private:
    struct EntryData {
        std::string participantName;
        LeaderboardEntryDisplay* row = nullptr;
    };
    engine::Node& MakeSeparator(bool promotion);
    void PlaceChildren();
    void Relayout();
    void SetLayoutEnabled(bool on);
    void CreateBottomPlayerEntry(LeaderboardEntryDisplay* playerRow);
    void DestroyBottomPlayerEntry();
    void KillOwnTweens();
    void ShowTrueRanks();
    void ReleaseNextRow(float offset, float each);
    engine::Routine AnimateOnlyPlayerEntry(bool focusOnPlayer, int previousPlayerRank);
    engine::Routine AnimateAllEntries(bool focusOnPlayer);

    bool _withPodium;
    engine::Node& _podium;
    ui::ScrollView& _scrollRect;
    engine::Node& _content;
    std::vector<LeaderboardEntryDisplay*> _podiumRows, _scrollRows;
    std::vector<EntryData> _topThreeRankEntries, _scrollRankEntries;
    // Where each row's participant stood before the latest update, in row order.
    std::vector<std::pair<LeaderboardEntryDisplay*, float>> _previousPositions;
    // The rows the player passes, nearest first, with their laid-out places.
    std::vector<std::pair<LeaderboardEntryDisplay*, float>> _movedRows;
    LeaderboardEntryDisplay* _playerEntry = nullptr;
    LeaderboardEntryDisplay* _bottomPlayer = nullptr;
    engine::Node* _promotionSeparator = nullptr;
    engine::Node* _demotionSeparator = nullptr;
    int _promoteCount = 0;
    bool _hasPromotionZone = false, _hasDemotionZone = false;
    bool _isDataAlreadyUpdating = false, _animatePlayerOnly = true, _layoutEnabled = true;
    int _siblingMovementIndex = -1;
    float _perRankTime = 0.15f, _maxPlayerAnimationTime = 3, _minPlayerAnimationTime = 0.5f;
    engine::RoutineHandle _animation;
};

}  // namespace game::leagues
