#pragma once
// A running card quest: a timed task attached to the card that handed it
// out. It counts correct openings of matching cards and ends once, with
// success (target reached), failure (time up) or no result (level won).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/level_quest_data.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace board {

class Level;
class Slot;

/// The quest's time runs while the node is live (enabled); disabling it
/// pauses the quest. Callbacks fire after the change they report.
class BaseSlotQuest : public engine::Node {
public:
    BaseSlotQuest() : engine::Node("SlotQuest") {}
    virtual void Initialize(Level& level, Slot& slot, LevelQuestData data);

    Slot* GetSlot() const { return _slot.Get(); }
    const LevelQuestData& QuestData() const { return _data; }
    int Progress() const { return _targetProgress; }
    float Tick() const { return _tick; }
    bool IsEnded() const { return _isEnded; }
    void AddProgress();
    void EndQuest(std::optional<bool> result);
    void ResetTick();
    /// The fraction of time left: 1 at the start, negative once overdue.
    float GetTickPct() const;
    int GetRemainingTarget() const { return _data.Target - _targetProgress; }
    /// The sentence with {DURATION} and {TARGET} (the remaining target) filled in.
    std::string GetParsedQuestText() const;
    /// Advances the time by `dt` (what every frame does while live).
    void Advance(float dt);
    void Update(float dt) override { Advance(dt); }

    engine::Signal<BaseSlotQuest&> TickCallback;
    engine::Signal<BaseSlotQuest&> ProgressCallback;
    engine::Signal<BaseSlotQuest&, std::optional<bool>> CompletedCallback;

protected:
    void HandleLevelSlotOpenEnd(Slot& slot, bool isCorrect);
    virtual void InternalHandleLevelSlotOpenEnd(Slot& slot, bool isCorrect) = 0;

private:
    engine::Ref<Level> _level;
    engine::Ref<Slot> _slot;
    LevelQuestData _data;
    int _targetProgress = 0;
    float _tick = 0;
    bool _isEnded = false;
};

/// Whether `slot` is a card that a quest of `type` counts when it is opened
/// rightly (the genders only on person cards); false for an unknown type.
bool IsQuestMatch(LevelQuestType type, const Slot& slot);

/// A quest of one kind: it counts the right openings of the cards its kind matches.
template <LevelQuestType Kind>
class MatchingSlotQuest : public BaseSlotQuest {
protected:
    void InternalHandleLevelSlotOpenEnd(Slot& slot, bool isCorrect) override {
        if (isCorrect && IsQuestMatch(Kind, slot)) AddProgress();
    }
};
using OpenCriminalSlotQuest = MatchingSlotQuest<LevelQuestType::OpenXCriminal>;
using OpenInnocentSlotQuest = MatchingSlotQuest<LevelQuestType::OpenXInnocent>;
using OpenMaleSlotQuest = MatchingSlotQuest<LevelQuestType::OpenXMale>;
using OpenFemaleSlotQuest = MatchingSlotQuest<LevelQuestType::OpenXFemale>;
using OpenCardSlotQuest = MatchingSlotQuest<LevelQuestType::OpenXCards>;

/// The level-play quest component: which quests a giver can hand out now, and
/// starting one on a card.
class GameplayLevelQuestManager : public engine::Object {
public:
    explicit GameplayLevelQuestManager(const GameLevelQuestManager* settings = nullptr) : _settings(settings) {}
    void SetSettings(const GameLevelQuestManager* settings) { _settings = settings; }
    const GameLevelQuestManager* Settings() const { return _settings; }

    /// One candidate per generator row the board can still satisfy, in row order.
    std::vector<LevelQuestData> GetLevelQuestCandidates(const Level& level, const Slot& giver) const;
    /// The candidate of one row, by the row's kind; nothing for an unknown kind.
    std::optional<LevelQuestData> GetLevelQuestCandidate(const Level& level, const Slot& giver,
                                                         const LevelQuestGenData& row) const;
    std::optional<LevelQuestData> CheckOpenCriminalCandidate(const Level& level, const Slot& giver,
                                                             const LevelQuestGenData& row) const;
    std::optional<LevelQuestData> CheckOpenInnocentCandidate(const Level& level, const Slot& giver,
                                                             const LevelQuestGenData& row) const;
    /// The two gender kinds need a person card as the giver.
    std::optional<LevelQuestData> CheckOpenMaleCandidate(const Level& level, const Slot& giver,
                                                         const LevelQuestGenData& row) const;
    std::optional<LevelQuestData> CheckOpenFemaleCandidate(const Level& level, const Slot& giver,
                                                           const LevelQuestGenData& row) const;
    std::optional<LevelQuestData> CheckOpenCardCandidate(const Level& level, const Slot& giver,
                                                         const LevelQuestGenData& row) const;
    /// Attaches the quest of the data's kind to the card, shows it and registers it.
    BaseSlotQuest* InstantiateSlotQuest(Level& level, Slot& slot, const LevelQuestData& data);

private:
    /// The row's candidate from the closed cards besides the giver that its kind counts.
    static std::optional<LevelQuestData> CountedCandidate(const Level& level, const Slot& giver,
                                                          const LevelQuestGenData& row);
    const GameLevelQuestManager* _settings = nullptr;
};

/// The quest-giver generator run when a level starts fresh; `mainLevelNumber`
/// is the player's progress, `settings` null without a hub. Returns the giver made.
/// The cards played count towards the next giver even when none may be made.
Slot* GenerateLevelQuestGiver(Level& level, const GameLevelQuestManager* settings, int mainLevelNumber);
/// The cards that may become a giver, of one side, shuffled: closed, not a
/// liar, with no clue and no correct-answer reward of their own.
std::vector<Slot*> GetShuffledCandidates(const Level& level, bool isCriminal);
/// Whether the picked card becomes a giver now, with `counter` cards played since the last one.
bool CheckSlotGivingQuest(const Level& level, const Slot* slot, int counter, const GameLevelQuestManager* settings,
                          int mainLevelNumber);

constexpr const char* PrefKeyCardCounter = "PrefKey_GPAddon_LevelQuestCounter";
constexpr const char* PrefKeyLastLevelName = "PrefKey_GPAddon_LevelQuestLastName";

}  // namespace board
