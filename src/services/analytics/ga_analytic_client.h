#pragma once
// The GameAnalytics client.
#include "services/analytics/base_analytic_client.h"

namespace game {

/// Reports the game's events to GameAnalytics. Most become design events whose
/// identifier packs the values as ":"-joined parts; level parts are capped at
/// 450 (`ParseLevelNameNum`). The same few events as the ByteBrew client wait
/// for the SDK. The payload is ignored.
class GAAnalyticClient : public BaseAnalyticClient {
public:
    /// A level name that reads as a whole number n gives min(n, maxValue)
    /// padded to two digits; any other name is returned as it is.
    static std::string ParseLevelNameNum(const std::string& levelName, int maxValue);

    void Initialize() override;
    bool IsInitialized() const override;
    void LevelStart(GameplayMode mode, const std::string& levelName, int attemptNum, const AddiData& addiData) override;
    void LevelStep(GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score,
                   const AddiData& addiData) override;
    void LevelComplete(GameplayMode mode, const std::string& levelName, int attemptNum,
                       const std::vector<GameItem>& rewards, std::optional<int> score,
                       const AddiData& addiData) override;
    void LevelFail(GameplayMode mode, const std::string& levelName, int attemptNum, std::optional<int> score,
                   const AddiData& addiData) override;
    void DoubleLevelReward(GameplayMode mode, const std::string& levelName, int attemptNum,
                           const AddiData& addiData) override;
    void UseBooster(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& booster,
                    const AddiData& addiData) override;
    void BuyBooster(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& booster,
                    const GameItem& buyCost, const AddiData& addiData) override;
    void UseRevive(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost,
                   const AddiData& addiData) override;
    void ShowWitness(GameplayMode mode, const std::string& levelName, int attemptNum,
                     const AddiData& addiData) override;
    void UseWitness(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& itemCost,
                    const AddiData& addiData) override;
    void LevelWrongAnswer(GameplayMode mode, const std::string& levelName, const std::vector<std::string>& slotIds,
                          const AddiData& addiData) override;
    void OpenSlotCorrectReward(GameplayMode mode, const std::string& levelName, const GameItem& reward, bool isCorrect,
                               const AddiData& addiData) override;
    void AddTimerStart(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost,
                       const AddiData& addiData) override;
    void AddTimerEnd(GameplayMode mode, const std::string& levelName, int attemptNum, const GameItem& cost,
                     const AddiData& addiData) override;
    void StartTown(const std::string& townId, int townNumber, const AddiData& addiData) override;
    void ProgressTown(const std::string& townId, int townNumber, int builtCount, std::optional<bool> isTutorial,
                      const AddiData& addiData) override;
    void CompleteTown(const std::string& townId, int townNumber, int builtCount, const AddiData& addiData) override;
    void AddTownPerson(const std::string& townId, int townNumber, int personNumber,
                       const std::vector<GameItem>& itemsCost, const AddiData& addiData) override;
    void PickBuildingModel(const std::string& townId, int townNumber, const std::string& buildingId,
                           const BuildingModel* model, const GameItem& itemCost, const AddiData& addiData) override;
    void ProgressTownTutorial(int stepNumber, const AddiData& addiData) override;
    void PayRetryStory(const GameItem& costItem, const AddiData& addiData) override;
    void PayReplayStory(const GameItem& costItem, const AddiData& addiData) override;
    void EnterStoryMenu(const AddiData& addiData) override;
    void UnlockLevelStories(const std::vector<int>& storyNums, const AddiData& addiData) override;
    void TrackCompleteStoryCount(int count, const AddiData& addiData) override;
    void PayRetryDailyChallenge(const GameItem& costItem, const AddiData& addiData) override;
    void PayPlayPrevDailyChallenge(const GameItem& costItem, const AddiData& addiData) override;
    void ClaimDailyChallengeChest(const DateTime& date, int chestIndex, const std::vector<GameItem>& rewards,
                                  const AddiData& addiData) override;
    void TrackCompleteDailyChallengeCount(int count, const AddiData& addiData) override;
    void RefillEnergy(int refillFrom, int refillTo, const GameItem& itemCost, const AddiData& addiData) override;
    void UseEnergy(GameplayMode mode, const std::string& levelNum, int attemptNum, int toValue,
                   const AddiData& addiData) override;
    void QuitWithDepletedEnergy(const AddiData& addiData) override;
    void StartPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) override;
    void ViewPiggyBankPage(const PiggyBankProgress& data, const AddiData& addiData) override;
    void FillPiggyBank(const PiggyBankProgress& data, int fromValue, const AddiData& addiData) override;
    void ClaimPiggyBank(const PiggyBankProgress& data, const AddiData& addiData) override;
    void NewSpin(const SpinProgress& data, const AddiData& addiData) override;
    void FillSpinProgress(const SpinProgress& data, int fromValue, const AddiData& addiData) override;
    void ClaimSpinReward(bool isPremium, const SpinProgress& data, const GameItem& reward,
                         const AddiData& addiData) override;
    void ClaimDailyReward(const DailyRewardInfo& data, int rewardIndex, const GameItem& reward, const GameItem& cost,
                          const AddiData& addiData) override;
    void ClickEscapeRoomButton(const AddiData& addiData) override;
    void PlayEscapeRoomLevel(const std::string& levelName, int chapterNumber, int levelNumber, const GameItem& itemCost,
                             const AddiData& addiData) override;
    void OpenEventCalendar(const std::string& calendarName, const AddiData& addiData) override;
    void ClaimCalendarReward(const std::string& calendarName, int fromCount, int toCount,
                             const std::vector<GameItem>& rewards, const GameItem& cost,
                             const AddiData& addiData) override;
    void StartLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData, const AddiData& addiData) override;
    void CompleteLevelQuest(GameplayMode gpMode, const LevelQuestInfo& questData, std::optional<bool> isSuccess,
                            const AddiData& addiData) override;
    void AbortLevelQuest(GameplayMode gpMode, const AddiData& addiData) override;
    void WatchInt(const std::string& placement, const AddiData& addiData) override;
    void WatchRV(const std::string& placement, const AddiData& addiData) override;
    void IAPInitialize(const AddiData& addiData) override;
    void IAPInitializeSuccess(const AddiData& addiData) override;
    void IAPInitializeFail(const std::string& reason, const AddiData& addiData) override;
    void IAPPurchase(const std::string& purchaseName, const std::string& productId, const std::string& itemCurrency,
                     float itemPrice, const std::string& transactionId, const AddiData& addiData) override;
    void IAPFail(const std::string& productId, const AddiData& addiData) override;
};

}  // namespace game
