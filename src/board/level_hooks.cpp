// The level as the hub between level play and its add-ons and card quests.
#include <algorithm>

#include "board/level.h"
#include "board/level_addon.h"
#include "board/slot_quest.h"
#include "engine/log.h"

namespace board {

// An add-on that overrides this must call it, or set the two pointers itself; they are null until
// then.
void BaseLevelAddon::OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level) {
    _gpManager = controller;
    _level = &level;
}

// Ownership passes to the level's node tree, and the list keeps only a reference. The order of
// adding is the order in which hooks are called.
BaseLevelAddon& Level::AddAddon(std::unique_ptr<BaseLevelAddon> addon) {
    auto& ref = static_cast<BaseLevelAddon&>(Adopt(std::move(addon)));
    _levelAddons.emplace_back(&ref);
    return ref;
}

// Returns a fresh list, so a hook may add or remove add-ons without upsetting the loop that called
// it; one added meanwhile is first called at the next hook.
std::vector<BaseLevelAddon*> Level::GetAddons() const {
    std::vector<BaseLevelAddon*> out;
    for (const auto& r : _levelAddons)
        if (auto* a = r.Get(); a && !a->IsDestroying()) out.push_back(a);
    return out;
}

void Level::RemoveAddonNow(BaseLevelAddon& addon) {
    // Leaves the list before being destroyed, so no later hook can reach it.
    std::erase_if(_levelAddons, [&](const auto& r) { return r.Get() == &addon; });
    addon.Destroy();
}

void Level::InitializeAddon(play::GameplayManager* controller) {
    for (auto* a : GetAddons()) a->OnGameplayAndLevelCreated(controller, *this);
}
void Level::OnLevelIntroStart(bool loaded) {
    for (auto* a : GetAddons()) a->OnLevelIntroStart(loaded);
}
void Level::OnLevelIntroEnd(bool loaded) {
    for (auto* a : GetAddons()) a->OnLevelIntroEnd(loaded);
}
// The first refusal ends the questioning, so an add-on can't count on being asked about every
// choice.
bool Level::CanSelectSlot(Slot& slot) {
    for (auto* a : GetAddons())
        if (!a->CanSelectSlot(slot)) return false;
    return true;
}
void Level::OnSlotOpenStart(Slot& slot) {
    for (auto* a : GetAddons()) a->OnSlotOpenStart(slot);
}
void Level::OnSlotOpenEnd(Slot& slot, SlotOpenType type, bool isCorrect) {
    for (auto* a : GetAddons()) a->OnSlotOpenEnd(slot, type, isCorrect);
    // Listeners outside the level hear of the opening after the add-ons have dealt with it.
    SlotOpenEndCallback.Emit(slot, type, isCorrect);
}
bool Level::CanSwitchToggle(bool isOpenMode) {
    for (auto* a : GetAddons())
        if (!a->CanSwitchOpenMode(isOpenMode)) return false;
    return true;
}
void Level::OnOpenModeSwitched(bool isOpenMode) {
    for (auto* a : GetAddons()) a->OnOpenModeSwitched(isOpenMode);
}
void Level::OnFocusSlotViewStart(Slot& slot) {
    for (auto* a : GetAddons()) a->OnFocusSlotViewStart(slot);
}
void Level::OnFocusSlotViewHidden(Slot& slot) {
    for (auto* a : GetAddons()) a->OnFocusSlotViewHidden(slot);
}

// ---- card quests ------------------------------------------------------------------

void Level::SetGPLevelQuestManager(GameplayLevelQuestManager* manager) { _gpLevelQuestManager.Reset(manager); }
GameplayLevelQuestManager* Level::GetGPLevelQuestManager() const { return _gpLevelQuestManager.Get(); }

std::vector<BaseSlotQuest*> Level::RunningQuests() const {
    std::vector<BaseSlotQuest*> out;
    for (const auto& r : _slotQuests)
        if (auto* q = r.Get()) out.push_back(q);
    return out;
}

// A quest already running is logged and ignored, which avoids connecting its completion twice.
void Level::RegisterSlotQuest(BaseSlotQuest& quest) {
    for (auto* q : RunningQuests())
        if (q == &quest) {
            engine::log::Error("Something is wrong, this slot quest already reqistered!");
            return;
        }
    // Sent before the quest joins the list, so a listener calling RunningQuests does not find it
    // yet.
    SlotQuestStartedCallback.Emit(quest);
    quest.CompletedCallback.Connect(
        *this, [this](BaseSlotQuest& q, std::optional<bool> outcome) { HandleSlotQuestCompleted(q, outcome); });
    _slotQuests.emplace_back(&quest);
}

// The quest leaves the list first, together with references that have gone dead, so later steps no
// longer see it as running. The level then sets the card's text, the card animates, and outside
// listeners are told last.
void Level::HandleSlotQuestCompleted(BaseSlotQuest& quest, std::optional<bool> outcome) {
    std::erase_if(_slotQuests, [&](const auto& r) { return r.Get() == &quest || !r.Get(); });
    quest.CompletedCallback.DisconnectOwner(*this);
    InternalHandleSlotQuestCompleted(quest, outcome);
    if (Slot* card = quest.GetSlot()) card->AnimateQuestCompleted();
    SlotQuestCompletedCallback.Emit(quest, outcome);
}

// Acts only when exactly one card is closed and it gives a quest; with two closed cards nothing
// changes and the answer is false.
bool Level::UnmarkLastClosedQuestGiver() {
    const auto closed = GetClosedSlots();
    if (closed.size() != 1 || !closed.front()->IsGivingQuest()) return false;
    closed.front()->SetIsGivingQuest(false);
    return true;
}

void Level::SetPauseAllRunningQuests(bool paused) {
    auto quests = RunningQuests();
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) (*it)->SetEnabled(!paused);
}

void Level::EndAllRunningQuests() {
    // The loop needs this copy, because a quest that completes is erased from _slotQuests by
    // HandleSlotQuestCompleted. Quests end newest first and without an outcome.
    auto quests = RunningQuests();
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) (*it)->EndQuest(std::nullopt);
}

}  // namespace board
