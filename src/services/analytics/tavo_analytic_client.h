/*
 * Declares the event overrides of the publisher client, which adds no data members of its own. The
 * game raises each event through the base class, and the override either forwards it, drops it
 * according to how it was paid for, or holds it until the core is ready. Calls return nothing, so
 * a caller cannot tell whether an event was sent. An override must match the base signature
 * exactly, or the override keyword stops the build.
 */
#pragma once
// The publisher analytics client.
#include "services/analytics/base_analytic_client.h"

namespace game {

/// Maps the game's events onto the publisher's vocabulary: level events become
/// missions (type the snake-case mode, name type + "_" + level, id the level
/// name), paid actions economy events at location "General", a few screens UI
/// interactions and feature unlocks. The only client that forwards the
/// payload. A/B cohorts and level starts wait for the publisher core; the rest
/// rely on the facade's own queue.
class TavoAnalyticClient : public BaseAnalyticClient {
public:
    // True once the publisher core reports that it is running.
    bool IsInitialized() const override;
    // Sends the experiment and cohort names alone; the payload is not part of the cohort call.
    void TrackABTest(const std::string& experimentName, const std::string& experimentCohort,
                     const AddiData& addiData) override;
    // May be called before the core is ready, since the event and a clone of its payload are kept
    // until then.
    void LevelStart(GameplayMode mode, const std::string& levelName, int attemptNum, const AddiData& addiData) override;
    // Pass nullopt when the mode has no score; it is reported as 0. The same holds for complete,
    // fail and abandon.
    void LevelStep(GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score,
                   const AddiData& addiData) override;
    void LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                       const std::vector<GameItem>& rewards, std::optional<int> score,
                       const AddiData& addiData) override;
    void LevelFail(GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score,
                   const AddiData& addiData) override;
    void LevelAbandoned(GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score,
                        const AddiData& addiData) override;
    void UseBooster(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& booster,
                    const AddiData& addiData) override;
    // Reports purchases made with coins only; a booster gained by an advert leaves no economy
    // record here.
    void BuyBooster(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& booster,
                    const GameItem& buyCost, const AddiData& addiData) override;
    void UseRevive(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost,
                   const AddiData& addiData) override;
    // Can send two events: the power-up use, and the coin payment if there was one.
    void UseWitness(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& itemCost,
                    const AddiData& addiData) override;
    // Does nothing unless isCorrect is true, so callers may pass every slot result.
    void OpenSlotCorrectReward(GameplayMode mode, const std::string& levelName, const GameItem& reward, bool isCorrect,
                               const AddiData& addiData) override;
    void AddTimerStart(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost,
                       const AddiData& addiData) override;
    void AddTimerEnd(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost,
                     const AddiData& addiData) override;
    // The town number, not townId, identifies the mission, so it must stay the same through start,
    // progress and completion.
    void StartTown(const std::string& townId, int townNumber, const AddiData& addiData) override;
    // builtCount is reported as the mission score.
    void ProgressTown(const std::string& townId, int townNumber, int builtCount, std::optional<bool> isTutorial,
                      const AddiData& addiData) override;
    void CompleteTown(const std::string& townId, int townNumber, int builtCount, const AddiData& addiData) override;
    void AddTownPerson(const std::string& townId, int townNumber, int personNumber,
                       const std::vector<GameItem>& itemsCost, const AddiData& addiData) override;
    // Neither the building id nor the model is read; details of the choice must come in the
    // payload.
    void PickBuildingModel(const std::string& townId, int townNumber, const std::string& buildingId,
                           const BuildingModel* model, const GameItem& itemCost, const AddiData& addiData) override;
    void ProgressTownTutorial(int stepNumber, const AddiData& addiData) override;
    // The four paid replay and retry events skip adverts and report any other cost.
    void PayRetryStory(const GameItem& costItem, const AddiData& addiData) override;
    void PayReplayStory(const GameItem& costItem, const AddiData& addiData) override;
    void PayRetryDailyChallenge(const GameItem& costItem, const AddiData& addiData) override;
    void PayPlayPrevDailyChallenge(const GameItem& costItem, const AddiData& addiData) override;
    void ClaimDailyChallengeChest(const DateTime& date, int chestIndex, const std::vector<GameItem>& rewards,
                                  const AddiData& addiData) override;
    void ViewPiggyBankPage(const PiggyBankProgress& data, const AddiData& addiData) override;
    // fromValue is the value before the fill, while data must already hold the state after it;
    // otherwise the moment of becoming full is missed.
    void FillPiggyBank(const PiggyBankProgress& data, int fromValue, const AddiData& addiData) override;
    void ClaimPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) override;
    void ViewSpin(const SpinProgress& data, const AddiData& addiData) override;
    // Expects the old value and the updated progress, as FillPiggyBank does.
    void FillSpinProgress(const SpinProgress& data, int fromValue, const AddiData& addiData) override;
    // Call it for premium spins too; they are filtered out inside.
    void ClaimSpinReward(bool isPremium, const SpinProgress& data, const GameItem& reward,
                         const AddiData& addiData) override;
    void ClaimDailyReward(const DailyRewardInfo& data, int rewardIndex, const GameItem& reward, const GameItem& cost,
                          const AddiData& addiData) override;
    void ClickEscapeRoomButton(const AddiData& addiData) override;
    void PlayEscapeRoomLevel(const std::string& levelName, int chapterNumber, int levelNumber, const GameItem& itemCost,
                             const AddiData& addiData) override;
    void ClaimCalendarReward(const std::string& calendarName, int fromCount, int toCount,
                             const std::vector<GameItem>& rewards, const GameItem& cost,
                             const AddiData& addiData) override;
    // An undecided result, given as nullopt, is treated like a failed quest and sends nothing.
    void CompleteLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData, std::optional<bool> isSuccess,
                            const AddiData& addiData) override;
    void UIInteract(const std::string& uiName, const std::string& uiAction, const std::string& uiType,
                    const std::string& uiLocation, const AddiData& addiData) override;
};

}  // namespace game
