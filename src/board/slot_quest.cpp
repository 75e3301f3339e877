/*
 * Runs timed card quests, works out which quests a board can still satisfy, and picks the card
 * that hands one out. A started quest listens to the level's open-end signal and gains progress
 * from matching cards, while frame updates advance its time; both paths finish in EndQuest, which
 * reports one result. IsQuestMatch serves both the candidate count and the running quest, so a
 * target is drawn from the same kinds of cards that later count. The giver generator keeps its
 * card counter and the last level's name in the preferences between levels.
 */
#include "board/slot_quest.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/level.h"
#include "board/slot_card.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "hub/foundation/float_extension.h"
#include "hub/foundation/saturating.h"

namespace board {

void BaseSlotQuest::Initialize(Level& level, Slot& slot, LevelQuestData data) {
    _level.Reset(&level);
    _slot.Reset(&slot);
    _data = std::move(data);
    _targetProgress = 0;
    _tick = 0;
    // The open type is dropped because progress depends on just the card and whether the opening
    // was correct.
    level.SlotOpenEndCallback.Connect(
        *this, [this](Slot& s, SlotOpenType, bool correct) { HandleLevelSlotOpenEnd(s, correct); });
}

void BaseSlotQuest::HandleLevelSlotOpenEnd(Slot& slot, bool isCorrect) {
    // The giver's own opening never counts, which agrees with CountedCandidate leaving the giver
    // out when it sets the target.
    if (&slot == _slot.Get()) return;
    InternalHandleLevelSlotOpenEnd(slot, isCorrect);
}

void BaseSlotQuest::AddProgress() {
    // Counted before any signal goes out, so listeners read the new progress. With a target of 3,
    // the first two matches emit ProgressCallback and the third emits CompletedCallback instead.
    ++_targetProgress;
    if (_isEnded) return;
    if (_targetProgress < _data.Target)
        ProgressCallback.Emit(*this);
    else
        EndQuest(true);
}

void BaseSlotQuest::EndQuest(std::optional<bool> result) {
    if (_isEnded) return;
    // Set before the signal, so a listener that calls EndQuest again returns at once and the first
    // result stands. An empty result is passed on as it is.
    _isEnded = true;
    CompletedCallback.Emit(*this, result);
}

// Restarts the time alone; progress and the ended flag stay. The signal lets listeners pick up the
// full time without waiting for the next frame.
void BaseSlotQuest::ResetTick() {
    _tick = 0;
    TickCallback.Emit(*this);
}

// With a duration of 20, a tick of 5 gives 0.75 and a tick of 25 gives -0.25. A duration of zero
// or less gives 0 and avoids the division.
float BaseSlotQuest::GetTickPct() const { return _data.Duration > 0 ? 1.f - _tick / _data.Duration : 0.f; }

std::string BaseSlotQuest::GetParsedQuestText() const {
    std::string text = _data.TextL10NString.LocalizedValue();
    auto replaceAll = [&text](std::string_view what, const std::string& with) {
        // The search resumes behind the inserted text, so a replacement is never scanned again and
        // the loop must end.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
            text.replace(at, what.size(), with);
    };
    replaceAll("{DURATION}", fmt::format("{}", _data.Duration));
    replaceAll("{TARGET}", std::to_string(GetRemainingTarget()));
    return text;
}

void BaseSlotQuest::Advance(float dt) {
    _tick += dt;
    // Listeners hear of the new time before the quest may end, so they can see a value past the
    // duration. The end test follows the signal and therefore respects a listener that ended the
    // quest or reset its time. A tick exactly equal to the duration does not fail the quest yet.
    TickCallback.Emit(*this);
    if (!_isEnded && _tick > _data.Duration) EndQuest(false);
}

bool IsQuestMatch(LevelQuestType type, const Slot& slot) {
    // Null for a slot that is not a person card. Such a slot can still count for the criminal,
    // innocent and any-card kinds, but never for a gender kind; a person card without a portrait
    // has gender None and matches neither gender.
    const auto* card = dynamic_cast<const SlotCard*>(&slot);
    switch (type) {
        case LevelQuestType::OpenXCriminal:
            return slot.IsCriminal();
        case LevelQuestType::OpenXInnocent:
            return !slot.IsCriminal();
        case LevelQuestType::OpenXMale:
            return card && card->PersonGender() == Gender::Male;
        case LevelQuestType::OpenXFemale:
            return card && card->PersonGender() == Gender::Female;
        case LevelQuestType::OpenXCards:
            return true;
    }
    return false;
}

// ---- candidates -----------------------------------------------------------------

std::vector<LevelQuestData> GameplayLevelQuestManager::GetLevelQuestCandidates(const Level& level,
                                                                               const Slot& giver) const {
    std::vector<LevelQuestData> out;
    // Without settings there are no generator rows, so the result is empty.
    if (!_settings) return out;
    for (const auto& row : _settings->GenDataList)
        if (auto c = GetLevelQuestCandidate(level, giver, row)) out.push_back(std::move(*c));
    return out;
}

std::optional<LevelQuestData> GameplayLevelQuestManager::GetLevelQuestCandidate(const Level& level, const Slot& giver,
                                                                                const LevelQuestGenData& row) const {
    switch (row.QuestType) {
        case LevelQuestType::OpenXCriminal:
            return CheckOpenCriminalCandidate(level, giver, row);
        case LevelQuestType::OpenXInnocent:
            return CheckOpenInnocentCandidate(level, giver, row);
        case LevelQuestType::OpenXMale:
            return CheckOpenMaleCandidate(level, giver, row);
        case LevelQuestType::OpenXFemale:
            return CheckOpenFemaleCandidate(level, giver, row);
        case LevelQuestType::OpenXCards:
            return CheckOpenCardCandidate(level, giver, row);
    }
    return std::nullopt;
}

std::optional<LevelQuestData> GameplayLevelQuestManager::CheckOpenCriminalCandidate(
    const Level& level, const Slot& giver, const LevelQuestGenData& row) const {
    return CountedCandidate(level, giver, row);
}
std::optional<LevelQuestData> GameplayLevelQuestManager::CheckOpenInnocentCandidate(
    const Level& level, const Slot& giver, const LevelQuestGenData& row) const {
    return CountedCandidate(level, giver, row);
}
std::optional<LevelQuestData> GameplayLevelQuestManager::CheckOpenMaleCandidate(const Level& level, const Slot& giver,
                                                                                const LevelQuestGenData& row) const {
    // A giver that is not a person card gets no gender quest, even when enough matching cards are
    // on the board.
    if (!dynamic_cast<const SlotCard*>(&giver)) return std::nullopt;
    return CountedCandidate(level, giver, row);
}
std::optional<LevelQuestData> GameplayLevelQuestManager::CheckOpenFemaleCandidate(const Level& level, const Slot& giver,
                                                                                  const LevelQuestGenData& row) const {
    if (!dynamic_cast<const SlotCard*>(&giver)) return std::nullopt;
    return CountedCandidate(level, giver, row);
}
std::optional<LevelQuestData> GameplayLevelQuestManager::CheckOpenCardCandidate(const Level& level, const Slot& giver,
                                                                                const LevelQuestGenData& row) const {
    return CountedCandidate(level, giver, row);
}

std::optional<LevelQuestData> GameplayLevelQuestManager::CountedCandidate(const Level& level, const Slot& giver,
                                                                          const LevelQuestGenData& row) {
    int matching = 0;
    for (Slot* s : level.GetSlots()) {
        // Cards already open can no longer add progress, so counting them could set a target that
        // cannot be reached.
        if (s == &giver || s->IsEmptySlot() || !s->IsClosed()) continue;
        matching += IsQuestMatch(row.QuestType, *s);
    }
    const int min = row.TargetRange.MinValue();
    if (matching < min) return std::nullopt;
    // The target is capped by what the board holds. For a range of 2 to 5, one matching card gives
    // no candidate, two give a target of 2 without a random draw, and three lower the maximum to
    // 3.
    const int max = std::min(row.TargetRange.MaxValue(), matching);
    const int target = max <= min ? min : engine::random::Get().Range(min, max + 1);
    return LevelQuestData(row, target);
}

BaseSlotQuest* GameplayLevelQuestManager::InstantiateSlotQuest(Level& level, Slot& slot, const LevelQuestData& data) {
    BaseSlotQuest* quest = nullptr;
    switch (data.QuestType) {
        case LevelQuestType::OpenXCriminal:
            quest = &slot.Add<OpenCriminalSlotQuest>();
            break;
        case LevelQuestType::OpenXInnocent:
            quest = &slot.Add<OpenInnocentSlotQuest>();
            break;
        case LevelQuestType::OpenXMale:
            quest = &slot.Add<OpenMaleSlotQuest>();
            break;
        case LevelQuestType::OpenXFemale:
            quest = &slot.Add<OpenFemaleSlotQuest>();
            break;
        case LevelQuestType::OpenXCards:
            quest = &slot.Add<OpenCardSlotQuest>();
            break;
        default:
            // An unknown kind leaves before anything is attached to the card or registered with
            // the level.
            return nullptr;
    }
    // The quest gets its level, slot and data before the card and the level are handed it, so
    // neither meets a quest with empty data.
    quest->Initialize(level, slot, data);
    slot.InitializeSlotQuest(*quest);
    level.RegisterSlotQuest(*quest);
    return quest;
}

// ---- giver generation -------------------------------------------------------------

std::vector<Slot*> GetShuffledCandidates(const Level& level, bool isCriminal) {
    std::vector<Slot*> candidates;
    for (Slot* s : level.GetSlots())
        if (s->IsClosed() && !s->IsEmptySlot() && !s->IsLiar() && s->RawL10NString().Value.empty() &&
            !s->HasCorrectReward() && s->IsCriminal() == isCriminal)
            candidates.push_back(s);
    // The caller takes the first element, so this shuffle is what makes the choice within one side
    // random.
    engine::random::Get().Shuffle(candidates);
    return candidates;
}

bool CheckSlotGivingQuest(const Level& level, const Slot* slot, int counter, const GameLevelQuestManager* settings,
                          int mainLevelNumber) {
    // The null tests must stay first, since the later terms read through settings. A level with
    // the same name as the last recorded one is refused, so replaying it straight away yields no
    // giver.
    return slot && settings && settings->IsFeatureEnabled() &&
           level.GetName() != engine::prefs::GetString(PrefKeyLastLevelName) &&
           mainLevelNumber >= settings->MinMainLevelNumber() &&
           static_cast<int>(level.Difficulty) >= static_cast<int>(game::LevelDifficulty::Normal) &&
           counter >= settings->GenCardInterval();
}

Slot* GenerateLevelQuestGiver(Level& level, const GameLevelQuestManager* settings, int mainLevelNumber) {
    const auto slots = level.GetSlots();
    // A level that already has a giver returns before the preferences are touched, so its cards
    // are not added to the counter.
    if (std::any_of(slots.begin(), slots.end(), [](Slot* s) { return s->IsGivingQuest(); })) return nullptr;
    int counter = engine::prefs::GetInt(PrefKeyCardCounter, 0);
    const int cards = static_cast<int>(level.GetNonEmptySlots().size());

    const std::vector<Slot*> innocents = GetShuffledCandidates(level, false);
    const std::vector<Slot*> criminals = GetShuffledCandidates(level, true);
    Slot* picked = nullptr;
    if (!innocents.empty() && !criminals.empty())
        picked = game::FloatExtension::Roll(0.5f) ? innocents[0] : criminals[0];
    else if (!innocents.empty())
        picked = innocents[0];
    else if (!criminals.empty())
        picked = criminals[0];

    // This level's cards are added before the check and so help to reach the interval. With an
    // interval of 20, a saved 12 plus 9 cards makes 21 and passes; a saved 5 makes 14, which is
    // stored for the next level.
    counter = game::SaturatingAdd32(counter, cards);  // the saved counter may hold any number
    const bool allowed = CheckSlotGivingQuest(level, picked, counter, settings, mainLevelNumber);
    // A null pick fails the check, so the pointer is used just when a card was found.
    if (allowed) {
        picked->SetIsGivingQuest(true);
        counter = 0;
    }
    engine::prefs::SetInt(PrefKeyCardCounter, counter);
    // Must follow the check, which compares against the stored name; written earlier, the level
    // would match itself and never get a giver.
    engine::prefs::SetString(PrefKeyLastLevelName, level.GetName());
    return allowed ? picked : nullptr;
}

}  // namespace board
