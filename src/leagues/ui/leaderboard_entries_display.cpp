/*
 * Standings are kept as rows bound to ranks: row i shows whoever holds rank i, so data moves
 * between rows and the rows stay. Init builds them. UpdateData notes where each participant stood,
 * rewrites the rows, lays them out at their final places and, if animated, starts a routine that
 * sets rows back to their old heights and lets them travel home. Heights are anchored y values
 * that fall below zero going down, so a better place has the larger number. _isDataAlreadyUpdating
 * stays set until the routine, Init or ResetData clears it, and _layoutEnabled keeps Relayout from
 * overwriting a running motion.
 */
#include "leagues/ui/leaderboard_entries_display.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "leagues/ui/leaderboard_entry_display.h"
#include "leagues/ui/league_ui_rules.h"

namespace game::leagues {

namespace {
using Kind = LeaderboardEntryDisplay::Kind;
constexpr float SideMargin = 24;

// A row of the scroll area: full width less the margins, hung from the top.
engine::Layout RowLayout(float height) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-2 * SideMargin, height}}; }

// The rank indexes both tables directly, so it must be 0 to 2. Rank 1, for example, stands 340
// left of the middle and 36 lower than rank 0.
engine::Layout PodiumPlace(int rank) {
    // First in the middle and highest, second on the left, third on the right.
    static constexpr float X[] = {0, -340, 340};
    static constexpr float Drop[] = {0, 36, 36};
    engine::Layout l = engine::Top(Drop[rank], {320, 300});
    l.position.x = X[rank];
    return l;
}

float AnchoredY(const engine::Node& n) { return n.GetPosition().y; }
void SetAnchoredY(engine::Node& n, float y) { n.SetPosition({n.GetPosition().x, y}); }
}  // namespace

// _content is taken from _scrollRect, so the members must stay declared in this order. With a
// podium the scroll area starts 338 from the top (330 + 8), without one at 0.
LeaderboardEntriesDisplay::LeaderboardEntriesDisplay(std::string name, const engine::Layout& layout, bool withPodium)
    : Node(std::move(name), layout),
      _withPodium(withPodium),
      _podium(Add<engine::Node>("Podium", engine::TopStrip(0, PodiumHeight))),
      _scrollRect(Add<ui::ScrollView>("Standings", engine::Fill(0, withPodium ? PodiumHeight + 8 : 0, 0, 0))),
      _content(_scrollRect.Content()) {
    _podium.SetActive(withPodium);
    for (int i = 0; withPodium && i < TopRanksCount; ++i) {
        auto& row =
            _podium.Add<LeaderboardEntryDisplay>("Podium" + std::to_string(i + 1), PodiumPlace(i), Kind::Podium);
        _podiumRows.push_back(&row);
    }
    _scrollRect.Scrolled.Connect(*this, [this](float) { CheckVisibility(); });
}

LeaderboardEntriesDisplay::~LeaderboardEntriesDisplay() = default;

// Appends to the end of the content, so the caller must ask for the separator just before it adds
// the row that follows it.
engine::Node& LeaderboardEntriesDisplay::MakeSeparator(bool promotion) {
    auto& sep =
        _content.Add<engine::Node>(promotion ? "PromotionSeparator" : "DemotionSeparator", RowLayout(SeparatorHeight));
    sep.Add<ui::Image>("Band", theme::Flat(promotion ? theme::GreenLip : theme::RedLip, SeparatorHeight / 2),
                       engine::Fill())
        .SetRaycastTarget(false);
    engine::TextStyle style = theme::Sized(theme::OnDark, theme::TextSmall + 4);
    style.wrap = false;
    style.autoSize = true;
    const std::string text =
        promotion ? L10NString("UI/league.promotion_zone", "\U0001F53C Promotion zone \U0001F53C").LocalizedValue()
                  : L10NString("UI/league.demotion_zone", "\U0001F53D Demotion zone \U0001F53D").LocalizedValue();
    sep.Add<ui::Label>("Text", style, engine::Fill(24, 0, 24, 0), text);
    return sep;
}

// Drops all scroll rows and builds new ones, while podium rows are reused. The settings are stored
// because UpdateData passes them back in when it has to rebuild. No pinned copy is made here;
// UpdateData does that.
void LeaderboardEntriesDisplay::Init(const LeaderboardCalculatedData& data, int promoteCount, bool hasPromotionZone,
                                     bool hasDemotionZone, bool animatePlayerOnly, float perRankSpeed,
                                     float maxPlayerAnimationTime, float minPlayerAnimationTime) {
    _animation.Stop();
    // This walks _scrollRows, so it has to run before the rows are destroyed and the list is
    // cleared.
    KillOwnTweens();
    _animatePlayerOnly = animatePlayerOnly;
    _perRankTime = perRankSpeed;
    _maxPlayerAnimationTime = maxPlayerAnimationTime;
    _minPlayerAnimationTime = minPlayerAnimationTime;
    _promoteCount = promoteCount;
    _hasPromotionZone = hasPromotionZone;
    _hasDemotionZone = hasDemotionZone;
    // The pinned copy hangs from the scroll view and not from the content, so the loop below would
    // not remove it.
    DestroyBottomPlayerEntry();
    // Counting down keeps the remaining indices valid while children disappear.
    for (int i = _content.ChildCount() - 1; i >= 0; --i) _content.GetChild(i).DestroyImmediate();
    _scrollRows.clear();
    _scrollRankEntries.clear();
    _topThreeRankEntries.clear();
    _previousPositions.clear();
    _movedRows.clear();
    _playerEntry = nullptr;
    _promotionSeparator = _demotionSeparator = nullptr;

    const auto& list = data.participantDatas;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < static_cast<int>(_podiumRows.size()); ++i) {
        // A podium place with nobody on it stays empty.
        _podiumRows[i]->SetActive(i < count);
        if (i >= count) continue;
        _podiumRows[i]->Init(i, list[i], i == data.playerIndex);
        _topThreeRankEntries.push_back({list[i].name(), _podiumRows[i]});
    }
    const auto places = ui_rules::Separators(count, promoteCount, hasPromotionZone, hasDemotionZone);
    for (int i = 0; i < count; ++i) {
        // A place outside 0 to count - 1 matches no row, and then that separator is not created
        // and its pointer stays null.
        if (i == places.promotionBefore) _promotionSeparator = &MakeSeparator(true);
        if (i == places.demotionBefore) _demotionSeparator = &MakeSeparator(false);
        auto& row = _content.Add<LeaderboardEntryDisplay>("Row" + std::to_string(i + 1),
                                                          RowLayout(LeaderboardEntryDisplay::RowHeight));
        // Set before Init, which reads it to decide whether the pencil shows.
        row.nameEditable = nameEditable;
        row.Init(i, list[i], i == data.playerIndex);
        if (i == data.playerIndex) _playerEntry = &row;
        _scrollRows.push_back(&row);
        _scrollRankEntries.push_back({list[i].name(), &row});
    }
    _layoutEnabled = true;
    Relayout();
    _isDataAlreadyUpdating = false;
}

// The participant count is compared before the busy flag, so standings of another size rebuild the
// list even in mid-animation, while those of the same size are dropped until the running update
// ends.
void LeaderboardEntriesDisplay::UpdateData(const LeaderboardCalculatedData& data, bool focusOnPlayer, bool animated) {
    const auto& list = data.participantDatas;
    const int count = static_cast<int>(list.size());
    if (count != static_cast<int>(_scrollRows.size())) {
        // Rows are bound by rank: other standings need other rows.
        Init(data, _promoteCount, _hasPromotionZone, _hasDemotionZone, _animatePlayerOnly, _perRankTime,
             _maxPlayerAnimationTime, _minPlayerAnimationTime);
        if (focusOnPlayer) FocusOnPlayer();
        CreateBottomPlayerEntry(_playerEntry);
        CheckVisibility();
        return;
    }
    if (_isDataAlreadyUpdating) return;
    _isDataAlreadyUpdating = true;
    KillOwnTweens();
    _previousPositions.clear();
    // Puts every row at its resting place first, so the heights recorded below are not those of an
    // interrupted motion.
    SetLayoutEnabled(true);
    DestroyBottomPlayerEntry();

    // Read before the rows are rewritten, since UpdateData on a row replaces both its rank and its
    // player mark. It stays -1 if no row was the player's.
    int previousPlayerRank = -1;
    for (auto* row : _scrollRows)
        if (row->IsPlayer()) {
            previousPlayerRank = row->Rank();
            break;
        }
    // Pairs the row a participant is about to get with the height of the row they had. Someone
    // moving from rank 5 to rank 2 gives row 2 with the height of row 5. The stored names must
    // still be the old ones here. A newcomer gets no pair, and participants sharing a name all get
    // the first match's height.
    for (int i = 0; i < count; ++i)
        for (auto& entry : _scrollRankEntries)
            if (entry.participantName == list[i].name()) {
                _previousPositions.emplace_back(_scrollRows[i], AnchoredY(*entry.row));
                break;
            }
    _playerEntry = nullptr;
    for (int i = 0; i < count; ++i) {
        const bool isPlayer = i == data.playerIndex;
        // _topThreeRankEntries holds only the podium places filled by Init, so a list without a
        // podium, or with fewer than three participants, never reads past _podiumRows.
        if (i < static_cast<int>(_topThreeRankEntries.size())) {
            _topThreeRankEntries[i].participantName = list[i].name();
            _podiumRows[i]->UpdateData(i, list[i], isPlayer);
        }
        _scrollRankEntries[i].participantName = list[i].name();
        _scrollRows[i]->UpdateData(i, list[i], isPlayer);
        if (isPlayer) _playerEntry = _scrollRows[i];
    }
    // The rows now take their final places, and the animations read their targets from these
    // positions.
    PlaceChildren();
    Relayout();
    if (focusOnPlayer) FocusOnPlayer();
    if (animated) {
        // The flag stays set on this path; the routine clears it when done. The handle is kept so
        // that Init and ResetData can stop the routine.
        _animation = engine::Start(*this, _animatePlayerOnly ? AnimateOnlyPlayerEntry(focusOnPlayer, previousPlayerRank)
                                                             : AnimateAllEntries(focusOnPlayer));
        return;
    }
    _isDataAlreadyUpdating = false;
    CreateBottomPlayerEntry(_playerEntry);
    CheckVisibility();
}

void LeaderboardEntriesDisplay::PlaceChildren() {
    for (int i = 0; i < static_cast<int>(_scrollRows.size()); ++i) _scrollRows[i]->SetSiblingIndex(i);
    const int rows = static_cast<int>(_scrollRows.size());
    // The demotion line goes in first, while only rows stand before it. With 10 rows and a count
    // of 3 it takes index 7, then the promotion line takes 3 and pushes it to 8, between rows 6
    // and 7. In the other order it would land one row early. The clamp covers a count larger than
    // the list.
    if (_demotionSeparator) _demotionSeparator->SetSiblingIndex(std::clamp(rows - _promoteCount, 0, rows));
    if (_promotionSeparator) _promotionSeparator->SetSiblingIndex(std::clamp(_promoteCount, 0, rows));
}

void LeaderboardEntriesDisplay::Relayout() {
    if (!_layoutEnabled) return;
    // A separator 76 high as first child sits at -12 and the next child at -100 (12 + 76 + 12).
    // The final sum, with a gap at the end, becomes the content height.
    float y = Spacing;
    for (auto& child : _content.Children()) {
        if (!child->IsActiveSelf() || child->IsDestroying()) continue;
        child->SetPosition({0, -y});
        y += child->GetSizeDelta().y + Spacing;
    }
    _content.SetSizeDelta({_content.GetSizeDelta().x, y});
}

// Must skip and add exactly as Relayout does. It moves nothing, so it gives the resting place of a
// row even in mid-tween. 0 means the target is inactive, being destroyed or not a child; a real
// place is at most -12.
float LeaderboardEntriesDisplay::LaidOutY(const engine::Node& target) const {
    float y = Spacing;
    for (auto& child : _content.Children()) {
        if (!child->IsActiveSelf() || child->IsDestroying()) continue;
        if (child.get() == &target) return -y;
        y += child->GetSizeDelta().y + Spacing;
    }
    return 0;
}

void LeaderboardEntriesDisplay::SetLayoutEnabled(bool on) {
    _layoutEnabled = on;
    if (on) Relayout();
}

void LeaderboardEntriesDisplay::FocusOnPlayer() {
    engine::Node* target = _playerEntry;
    if (!target && !_scrollRows.empty()) target = _scrollRows.front();
    if (target) _scrollRect.ScrollTo(*target, 0.5f);
}

void LeaderboardEntriesDisplay::KillOwnTweens() {
    // Only what this list started: the rest of the game's motion runs on.
    engine::KillTweensOf(*this, true);
    for (auto* row : _scrollRows) engine::KillTweensOf(*row, true);
}

// The routine is stopped first, so its closing steps no longer run; what they would restore, such
// as draw order, ranks and layout, is restored here along with the scale.
void LeaderboardEntriesDisplay::ResetData() {
    _animation.Stop();
    KillOwnTweens();
    for (auto* row : _scrollRows) {
        row->ResetSortingOrder();
        row->SetScale(1);
    }
    ShowTrueRanks();
    SetLayoutEnabled(true);
    _isDataAlreadyUpdating = false;
}

void LeaderboardEntriesDisplay::ShowTrueRanks() {
    // Row i shows rank i once nothing travels any more.
    for (int i = 0; i < static_cast<int>(_scrollRows.size()); ++i) {
        // CustomRank saves the previously shown rank, so the saved rank has to be set after it.
        _scrollRows[i]->CustomRank(i);
        _scrollRows[i]->SetSavedRank(i);
    }
}

// Without this, an update cut short by hiding would leave the busy flag set, and UpdateData would
// drop later standings of the same size.
void LeaderboardEntriesDisplay::OnDisable() { ResetData(); }

// The copy is a snapshot of the row's rank and participant, so it is made anew after each update.
// It starts hidden until CheckVisibility runs.
void LeaderboardEntriesDisplay::CreateBottomPlayerEntry(LeaderboardEntryDisplay* playerRow) {
    DestroyBottomPlayerEntry();
    if (!playerRow) return;
    // Both anchors are the same point, so nothing stretches and the row's actual size has to be
    // given.
    engine::Layout pinned{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, playerRow->GetSize()};
    _bottomPlayer = &_scrollRect.Add<LeaderboardEntryDisplay>("PinnedPlayer", pinned);
    _bottomPlayer->SetActive(false);
    _bottomPlayer->nameEditable = nameEditable;
    _bottomPlayer->Init(playerRow->Rank(), playerRow->Participant(), playerRow->IsPlayer());
}

void LeaderboardEntriesDisplay::DestroyBottomPlayerEntry() {
    if (_bottomPlayer) _bottomPlayer->DestroyImmediate();
    _bottomPlayer = nullptr;
}

void LeaderboardEntriesDisplay::CheckVisibility() {
    if (!_bottomPlayer || !_playerEntry) return;
    const bool below = _playerEntry->GetWorldRect().y < _scrollRect.GetWorldRect().y;
    _bottomPlayer->SetActive(below);
}

// Runs on each step of the player's climb and releases at most one row per call.
// _siblingMovementIndex points at the next row waiting in _movedRows.
void LeaderboardEntriesDisplay::ReleaseNextRow(float offset, float each) {
    const int k = _siblingMovementIndex;
    if (k < 0 || k >= static_cast<int>(_movedRows.size()) || !_playerEntry) return;
    auto [row, laidOut] = _movedRows[k];
    // With an offset of 60 and a row at -300, a player at -370 keeps it waiting (-370 <= -360),
    // and a player at -350 sets it off.
    if (AnchoredY(*_playerEntry) <= AnchoredY(*row) - offset) return;
    ++_siblingMovementIndex;
    // The released row shows its new rank and the player's number improves by one in the same
    // step, so the two never disagree for long.
    row->ResetRankToSavedRank();
    _playerEntry->LowerRankByOne();
    // Half a rank's time: at the height of its climb the player's row passes
    // a rank in about that, and the row keeps up with it.
    engine::tween::AnchorMoveY(*row, laidOut, each / 2).Eased(engine::Ease::OutQuad);
}

engine::Routine LeaderboardEntriesDisplay::AnimateOnlyPlayerEntry(bool focusOnPlayer, int previousPlayerRank) {
    if (focusOnPlayer) FocusOnPlayer();
    co_await engine::NextFrame();
    ui_rules::ClimbTiming timing;
    if (LeaderboardEntryDisplay* player = _playerEntry) {
        float oldY = 0;
        bool known = false;
        for (auto& [row, y] : _previousPositions)
            if (row == player) {
                oldY = y;
                known = true;
            }
        if (!known) engine::log::Crash("League.AnimateOnlyPlayerEntry: `entryDisplay` is null");
        const float target = AnchoredY(*player);
        // The margin of 1 keeps tiny differences in height from counting as a climb.
        const bool climbed = target > oldY + 1;
        timing = ui_rules::PlayerClimb(previousPlayerRank, player->Rank(), climbed, _perRankTime,
                                       _minPlayerAnimationTime, _maxPlayerAnimationTime);
        if (timing.animated) {
            SetLayoutEnabled(false);
            // A passed row starts down once the player's row is half-way up
            // to it, so the two cross and the row fills the place the player
            // leaves: the rows close up around the player, no place stands empty.
            const float offset = (LeaderboardEntryDisplay::RowHeight + Spacing) / 2;
            // From here Rank() gives the displayed number, so the timing above had to read the
            // real rank first.
            player->CustomRank(previousPlayerRank);
            _movedRows.clear();
            // Sets each passed row back to the place and number it had. With a previous rank of 5
            // and 3 ranks climbed, rows 5, 4 and 3 move to the places of rows 4, 3 and 2. Going
            // down from 5 matters: row j - 1 must still be at its laid-out place when row j copies
            // it. For the same reason the player's own row is moved only after the loop.
            for (int j = previousPlayerRank; j >= previousPlayerRank - timing.ranks + 1; --j) {
                if (j < 1 || j >= static_cast<int>(_scrollRows.size())) continue;
                LeaderboardEntryDisplay* row = _scrollRows[j];
                _movedRows.emplace_back(row, AnchoredY(*row));
                SetAnchoredY(*row, AnchoredY(*_scrollRows[j - 1]));
                row->CustomRank(j - 1);
            }
            _siblingMovementIndex = 0;
            SetAnchoredY(*player, oldY);
            if (focusOnPlayer) FocusOnPlayer();
            player->PutThisOnTopOfSortingOrder();
            const float each = timing.each;
            auto focus = [this, focusOnPlayer] {
                if (focusOnPlayer) FocusOnPlayer();
            };
            auto seq = engine::Sequence(*this);
            seq.Append(engine::tween::Scale(*player, 1.1f, RANK_SCALING_ANIMATION).OnUpdate(focus));
            seq.Append(engine::tween::AnchorMoveY(*player, target, timing.move)
                           .Eased(engine::Ease::InOutQuad)
                           .OnUpdate([this, focus, offset, each] {
                               focus();
                               ReleaseNextRow(offset, each);
                           }));
            engine::Ref<LeaderboardEntryDisplay> ref(*player);
            // Lands the row exactly on its target, whatever the last tween step left. The
            // reference is checked because the row may be gone by then.
            seq.AppendCallback([ref, target] {
                if (auto* p = ref.Get()) SetAnchoredY(*p, target);
            });
            seq.Append(engine::tween::Scale(*player, 1, RANK_SCALING_ANIMATION).OnUpdate(focus));
        } else {
            player->ResetSortingOrder();
            SetLayoutEnabled(true);
        }
    }
    // The wait is cut down to whole milliseconds, so 0.9876 seconds becomes 0.987.
    co_await engine::Seconds(static_cast<float>(static_cast<int>(timing.Wait() * 1000)) / 1000.f);
    SetLayoutEnabled(true);
    // Comes before the pinned copy is made, which takes over the rank the player's row shows at
    // that moment.
    ShowTrueRanks();
    if (_playerEntry) _playerEntry->ResetSortingOrder();
    CreateBottomPlayerEntry(_playerEntry);
    _isDataAlreadyUpdating = false;
}

// Each paired row starts at its old height and moves to where UpdateData laid it out; rows without
// a pair stay where they are.
engine::Routine LeaderboardEntriesDisplay::AnimateAllEntries(bool focusOnPlayer) {
    SetLayoutEnabled(false);
    for (auto& [row, oldY] : _previousPositions) {
        const float target = AnchoredY(*row);
        SetAnchoredY(*row, oldY);
        if (focusOnPlayer && row == _playerEntry) {
            row->PutThisOnTopOfSortingOrder();
            engine::tween::AnchorMoveY(*row, target, 1).OnUpdate([this] { FocusOnPlayer(); });
        } else {
            row->ResetSortingOrder();
            engine::tween::AnchorMoveY(*row, target, 0.7f);
        }
    }
    // Outlasts the longest move, which is 1 second for a followed player and 0.7 for the others,
    // before the layout takes over again.
    co_await engine::Seconds(1.1f);
    if (_playerEntry) _playerEntry->ResetSortingOrder();
    CreateBottomPlayerEntry(_playerEntry);
    SetLayoutEnabled(true);
    _isDataAlreadyUpdating = false;
}

}  // namespace game::leagues
