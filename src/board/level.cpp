/*
 * Keeps the rules of a level in play: lives, win and loss, progress, clearing, look-ups, board
 * size and rewards. Most questions start from GetSlots(), a fresh list of the live cards, so
 * answers follow the cards' current states. Initialize() has to run once the cards are in the
 * list, because it counts the cards already open and fills the lives that progress and loss are
 * worked out from. CheckWin() and CheckLose() only compute an outcome; CompleteLevel() records it
 * and tells the listeners.
 */
#include "board/level.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/level_addon.h"
#include "board/slot_card.h"
#include "board/slot_quest.h"
#include "hub/foundation/game_item_list.h"
#include "hub/game_manager.h"

namespace board {

Level::Level(std::string name) : engine::Node(std::move(name)) {}
Level::~Level() = default;

void Level::Initialize() {
    for (Slot* s : GetSlots()) s->Initialize();
    // Cards open from the start are counted so that progress can leave them out. The count adds to
    // its old value, so this runs once per level.
    for (Slot* s : GetSlots())
        if (s->GetState() == SlotState::Opened) ++InitOpenedSlotCount;
    _maxLife = _templateMaxLife > 0 ? _templateMaxLife : DefaultLife();
    // A negative life means none was set yet; a value set earlier, even 0, is kept.
    if (_life < 0) _life = _maxLife;
}

SlotState Level::InternalPrepareOpenSlot(Slot&, SlotOpenType, bool) { return SlotState::Opened; }

std::string Level::FormatClueText(const std::string& text, const std::string& prefix, const std::string& suffix) const {
    return prefix + text + suffix;
}

Slot& Level::MakeSlot() {
    std::unique_ptr<Slot> slot = _slotPrefab ? _slotPrefab() : nullptr;
    // Covers both a missing template and one that returns null, so AddSlot() gets a real card.
    if (!slot) slot = std::make_unique<SlotCard>();
    return AddSlot(std::move(slot));
}

Slot& Level::AddSlot(std::unique_ptr<Slot> slot) {
    // The node tree takes ownership here; _slots holds only references, which is why GetSlots()
    // has to filter them.
    Slot& ref = static_cast<Slot&>(Adopt(std::move(slot)));
    _slots.emplace_back(&ref);
    return ref;
}

engine::Vec2 Level::SlotDistance() const {
    if (_slotDistance) return *_slotDistance;
    engine::Vec2 size{};
    if (_slotPrefab) {
        // The template's size: measured on a throw-away card.
        if (auto probe = _slotPrefab()) size = probe->GetSlotSize();
    } else if (auto* first = _slots.empty() ? nullptr : _slots.front().Get()) {
        size = first->GetSlotSize();
    } else {
        size = SlotCard().GetSlotSize();
    }
    // Kept until the template or the gap changes. A 200 by 300 card with the default gap of 16
    // gives (216, -316); y is negative, so size calculations take its absolute value.
    _slotDistance = engine::Vec2{size.x + _slotGap.x, -(size.y + _slotGap.y)};
    return *_slotDistance;
}

// ---- lives -------------------------------------------------------------------

int Level::DefaultLife() const {
    if (_defaultLife) return *_defaultLife;
    // The hub's level life comes from remote tuning; a level cannot start without a life.
    if (const auto* hub = game::GameManager::Instance(); hub && hub->LevelDefLife() > 0) return hub->LevelDefLife();
    return 3;
}

// The sum is made in 64 bits: with 3 lives, adding the largest int stays at that int, and adding
// -5 gives 0.
int Level::AddLife(int delta) {
    // Saturates rather than wrapping round to no lives.
    return SetLife(
        static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(_life) + delta, 0, std::numeric_limits<int>::max())));
}

// Listeners are told even when the value stays the same. Nothing caps the value at _maxLife, so
// bought or granted lives can exceed it.
int Level::SetLife(int value) {
    _life = std::max(0, value);
    LifeChangedCallback.Emit(_life);
    return _life;
}

// With a maximum of 3, a life of 1 means 2 chances used, while a life of 5 gives 0 and not -2.
int Level::GetUsedChanceCount() const { return std::max(0, _maxLife - _life); }

// ---- outcome -----------------------------------------------------------------

bool Level::IsAllSlotOpened() const {
    for (Slot* s : GetSlots())
        if (s->IsClosed()) return false;
    return true;
}

bool Level::CheckWin() const {
    const auto slots = GetSlots();
    const bool isScoutLevel = std::any_of(slots.begin(), slots.end(), [](Slot* s) { return s->IsScoutCard(); });
    if (isScoutLevel) {
        // Only the first win card in list order counts. While it is not open, the ordinary rules
        // below still apply, so an escape-room level can be won either way.
        auto win = std::find_if(slots.begin(), slots.end(), [](Slot* s) { return s->IsScoutWinCard(); });
        if (win != slots.end() && (*win)->IsOpened()) return true;
    }
    // Both rules hold when there is nothing to check: a level without cards, or one without
    // criminals under the criminals-found rule, is won at once.
    if (!_isWinWhenCriminalsFound) return IsAllSlotOpened();
    return std::all_of(slots.begin(), slots.end(), [](Slot* s) { return !s->IsCriminal() || s->IsOpened(); });
}

// The win is tested first, so losing the last life on the opening that wins the level is still a
// win.
bool Level::CheckLose() const { return !CheckWin() && _life <= 0; }

bool Level::IsEnded() const { return CompleteStatus != game::LevelCompleteStatus::None || CheckWin() || CheckLose(); }

void Level::CompleteLevel(bool isWin) {
    // The first outcome stands until ResetCompletion(). The status is stored before the hook and
    // the signal, so a listener that calls back in sees a finished level and cannot complete it
    // again.
    if (CompleteStatus != game::LevelCompleteStatus::None) return;
    CompleteStatus = isWin ? game::LevelCompleteStatus::Win : game::LevelCompleteStatus::Fail;
    OnLevelCompleted();
    CompletedCallback.Emit(isWin);
}

// ---- progress ----------------------------------------------------------------

int Level::GetCurrProgressCount() const {
    if (_isWinWhenCriminalsFound) {
        int n = 0;
        for (Slot* s : GetSlots()) n += s->IsCriminal() && s->IsOpened();
        return n;
    }
    return std::max(0, static_cast<int>(GetOpenedSlots().size()) - InitOpenedSlotCount);
}

int Level::GetMaxProgressCount() const {
    if (_isWinWhenCriminalsFound) return static_cast<int>(GetCriminalSlots().size());
    // With 9 non-Empty cards, 1 open at the start and 3 open now, progress is 2 of 8, or 0.25. The
    // minimum of 1 makes a board that was fully open at the start read 0 of 1.
    return std::max(1, static_cast<int>(GetNonEmptySlots().size()) - InitOpenedSlotCount);
}

float Level::GetProgressPct() const {
    const int max = GetMaxProgressCount();
    // A level without criminals under the criminals-found rule is complete.
    if (max <= 0) return 1.f;
    return std::clamp(static_cast<float>(GetCurrProgressCount()) / static_cast<float>(max), 0.f, 1.f);
}

// ---- clearing and queries ------------------------------------------------------

std::vector<Slot*> Level::GetSlots() const {
    std::vector<Slot*> out;
    out.reserve(_slots.size());
    for (const auto& r : _slots)
        if (Slot* s = r.Get(); s && !s->IsDestroying()) out.push_back(s);
    return out;
}

namespace {
template <class Pred>
std::vector<Slot*> Filter(const std::vector<Slot*>& slots, Pred pred) {
    std::vector<Slot*> out;
    for (Slot* s : slots)
        if (pred(*s)) out.push_back(s);
    return out;
}
}  // namespace

std::vector<Slot*> Level::GetClearableSlots() const {
    return Filter(GetSlots(), [](const Slot& s) { return s.IsClearable(); });
}
std::vector<Slot*> Level::GetClearableInnocentSlots() const {
    return Filter(GetSlots(), [](const Slot& s) { return s.IsClearable() && !s.IsCriminal(); });
}
std::vector<Slot*> Level::GetCriminalSlots() const {
    return Filter(GetSlots(), [](const Slot& s) { return s.IsCriminal() && !s.IsEmptySlot(); });
}
std::vector<Slot*> Level::GetClosedCriminalSlots() const {
    return Filter(GetSlots(), [](const Slot& s) { return s.IsCriminal() && s.IsClosed(); });
}
std::vector<Slot*> Level::GetOpenedSlots() const {
    return Filter(GetSlots(), [](const Slot& s) { return s.IsOpened(); });
}
std::vector<Slot*> Level::GetClosedSlots() const {
    return Filter(GetSlots(), [](const Slot& s) { return s.IsClosed(); });
}
std::vector<Slot*> Level::GetNonEmptySlots() const {
    return Filter(GetSlots(), [](const Slot& s) { return !s.IsEmptySlot(); });
}
std::vector<Slot*> Level::GetSlotsWithState(SlotState state) const {
    return Filter(GetSlots(), [state](const Slot& s) { return s.GetState() == state; });
}
std::vector<Slot*> Level::GetScoutNumberedSlots(const std::vector<int>& numbers) const {
    return Filter(GetSlots(), [&](const Slot& s) {
        return std::find(numbers.begin(), numbers.end(), s.ScoutNumber()) != numbers.end();
    });
}

// When ids repeat, the first card in list order is returned.
Slot* Level::GetSlot(std::string_view id) const {
    for (Slot* s : GetSlots())
        if (s->SlotId() == id) return s;
    return nullptr;
}

Slot* Level::GetSlot(Cell cell) const {
    if (cell.row < 0 || cell.column < 0) return nullptr;
    // Fast path through the row-major index: with _maxColumn 4, cell (2, 3) is entry 2 * 5 + 3 =
    // 13. The entry is used only if the card still reports that cell; otherwise the scan below
    // decides.
    if (!_cellIndex.empty() && cell.row <= _maxRow && cell.column <= _maxColumn) {
        const size_t at = static_cast<size_t>(cell.row) * (static_cast<size_t>(_maxColumn) + 1) + cell.column;
        if (at < _cellIndex.size())
            if (Slot* s = _cellIndex[at].Get(); s && !s->IsDestroying() && s->SlotIndex() == cell) return s;
    }
    for (Slot* s : GetSlots())
        if (s->SlotIndex() == cell) return s;
    return nullptr;
}

bool Level::IsLastClosedSlot(const Slot& slot) const {
    if (!slot.IsClosed()) return false;
    bool listed = false;
    for (Slot* s : GetSlots()) {
        if (s == &slot)
            listed = true;
        else if (s->IsClosed())
            return false;
    }
    // A closed card that is not in this level's list gives false, even when no other card is
    // closed.
    return listed;
}

std::vector<Slot*> Level::GetNeighborSlots(const Slot& slot) const {
    std::vector<Slot*> around;
    const Cell at = slot.SlotIndex();
    for (int row = at.row - 1; row <= at.row + 1; ++row)
        for (int column = at.column - 1; column <= at.column + 1; ++column) {
            if (row == at.row && column == at.column) continue;
            // Cells off the board find no card and drop out, so a card at (0, 0) has at most three
            // neighbours.
            if (Slot* s = GetSlot(Cell{row, column})) around.push_back(s);
        }
    return around;
}

// Walks the clues breadth first. With five cards where only A is open, A names B and C, and B
// names D, the tiers are {A}, {B, C}, {D} and then {E}, the card nobody names. Without an open
// card, all cards land in the single last tier.
std::vector<std::vector<Slot*>> Level::GetTieredSlots() const {
    const std::vector<Slot*> cards = GetNonEmptySlots();
    std::vector<const Slot*> reached;
    const auto isReached = [&](const Slot* s) { return std::find(reached.begin(), reached.end(), s) != reached.end(); };
    std::vector<std::vector<Slot*>> tiers;
    std::vector<Slot*> tier = Filter(cards, [](const Slot& s) { return s.IsOpened(); });
    while (!tier.empty()) {
        // The whole tier is marked before its answers are followed, so cards that name each other
        // are not listed again and the loop ends.
        reached.insert(reached.end(), tier.begin(), tier.end());
        std::vector<Slot*> next;
        for (const Slot* from : tier) {
            const std::vector<Slot*> answers = from->AnswerSlots();
            // A clue about the whole board says nothing about which card it leads to.
            if (answers.size() >= cards.size()) continue;
            // The search in next keeps a card single when two cards of this tier both name it.
            for (Slot* to : answers)
                if (!to->IsEmptySlot() && !isReached(to) && std::find(next.begin(), next.end(), to) == next.end())
                    next.push_back(to);
        }
        tiers.push_back(std::move(tier));
        tier = std::move(next);
    }
    std::vector<Slot*> unreached = Filter(cards, [&](const Slot& s) { return !isReached(&s); });
    if (!unreached.empty()) tiers.push_back(std::move(unreached));
    return tiers;
}

std::pair<engine::Tween, std::vector<Slot*>> Level::AnimateClearSlots(Slot* excluded) {
    auto slots = GetClearableSlots();
    // A null excluded card removes nothing, as the list holds no nulls.
    std::erase(slots, excluded);
    engine::Tween anim = engine::Sequence(*this);
    for (Slot* s : slots) anim.Join(s->AnimateChangeState(SlotState::Cleared));
    return {anim, slots};
}

engine::Vec2 Level::GetSlotSize() const {
    const auto slots = GetSlots();
    if (slots.empty()) return {};
    const engine::Vec2 size = slots.front()->GetSlotSize();
    return {size.x / 100.f, size.y / 100.f};
}

engine::Vec2 Level::GetLevelOnlySize() const {
    const engine::Vec2 card = GetSlotSize();
    // Leaves before SlotDistance() would measure and keep a step for a board without cards.
    if (card.x == 0 && card.y == 0) return {};
    const engine::Vec2 step = SlotDistance();
    // The highest index equals the number of steps: 200 px cards with a step of 216 and _maxColumn
    // 3 give 2 + 6.48 = 8.48 units.
    return {card.x + std::abs(step.x) * static_cast<float>(_maxColumn) / 100.f,
            card.y + std::abs(step.y) * static_cast<float>(_maxRow) / 100.f};
}

engine::Vec2 Level::GetLevelOnlyCenterPos() const {
    const engine::Vec2 board = GetLevelOnlySize();
    const engine::Vec2 card = GetSlotSize();
    // Half the span between the first and last card: a board 8.48 wide with cards 2 wide gives
    // 3.24.
    return {(board.x - card.x) / 2.f, (board.y - card.y) / 2.f};
}

// ---- opening, timer, witnesses, rewards -------------------------------------------

SlotState Level::PrepareOpenSlot(Slot& slot, SlotOpenType type, bool isCorrect) {
    // The target state is settled before the add-ons hear of the opening. It is only returned, so
    // the caller has to set it on the card.
    const SlotState to = InternalPrepareOpenSlot(slot, type, isCorrect);
    OnSlotOpenStart(slot);
    return to;
}

float Level::TimerTickPct() const {
    // A level without a timer reads 0, which also avoids dividing by zero.
    if (_timerDuration <= 0) return 0;
    return std::clamp(_timerTick / _timerDuration, 0.f, 1.f);
}

void Level::AddWitnessShown(int n) {
    _witnessShownCount += n;
    WitnessShownCountChangedCallback.Emit(_witnessShownCount);
}

void Level::SetWitnessShown(int n) {
    _witnessShownCount = n;
    WitnessShownCountChangedCallback.Emit(_witnessShownCount);
}

// The limit already means what may still be shown, so the shown count plays no part; its initial
// -1 gives false.
bool Level::CanShowMoreWitness() const { return _witnessLimitCount > 0 && !GetClosedSlots().empty(); }

void Level::AddWinReward(const game::GameItem& item) {
    // Keeps one entry per item type by passing the amount on to an existing entry.
    for (auto& r : _winReward)
        if (r.ItemType == item.ItemType) {
            r.AddIntValue(item.IntValue);
            return;
        }
    _winReward.push_back(item);
}

std::vector<game::GameItem> Level::GetClaimedCorrectRewards() const {
    std::vector<game::GameItem> out;
    for (Slot* s : GetSlots()) {
        // Unclaimed rewards are left out. Totals build up in copies, so the cards' own rewards
        // stay unchanged.
        if (!s->HasCorrectReward() || !s->IsCorrectRewardClaimed()) continue;
        const auto& item = *s->CorrectReward();
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& o) { return o.ItemType == item.ItemType; });
        if (it == out.end())
            out.push_back(item);
        else
            it->AddIntValue(item.IntValue);
    }
    return out;
}

engine::Tween Level::AnimateHighlightCriminals() {
    engine::Tween anim = engine::Sequence(*this);
    int k = 0;
    // Start times count from the beginning of the sequence: the third criminal starts at 0.36 s,
    // whether or not the earlier highlights have ended.
    for (Slot* s : GetCriminalSlots()) anim.Insert(0.18f * static_cast<float>(k++), s->AnimateHighlightCriminal());
    return anim;
}

void Level::StartSlotsWinAnimation() {
    // The innocent cards celebrate, hole fillers included; criminals stay still.
    for (Slot* s : GetSlots())
        if (!s->IsCriminal()) s->AnimateWin();
}

void Level::DebugOpenAllSlots() {
    for (Slot* s : GetClosedSlots()) {
        const SlotState to = PrepareOpenSlot(*s, SlotOpenType::Debug, true);
        s->SetState(to);
    }
    // Asked for only after every closed card was handled, so cards that became clearable on the
    // way are included.
    for (Slot* s : GetClearableSlots()) s->SetState(SlotState::Cleared);
}

}  // namespace board
