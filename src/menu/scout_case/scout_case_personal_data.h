#pragma once
// The escape room's saved progress: the chapter and level played next, how
// many plays each level has had (for analytics), and the paid play still open.
#include <map>
#include <string>

#include "hub/foundation/personal_data.h"

namespace game {

class ScoutCasePersonalData : public BasePersonalData {
public:
    static constexpr int AttemptMultiplier = 100;
    static constexpr const char* KeyChapterNumber = "ch";
    static constexpr const char* KeyLevelNumber = "lv";
    static constexpr const char* KeyAttemptMap = "att_map";
    static constexpr const char* KeyPaidAttempt = "paid_att";
    static constexpr const char* KeyPaidAttemptCounted = "paid_att_counted";

    int ChapterNumber = 1;
    int LevelNumber = 1;
    /// The level (as `GetChapterLevelAttNumber`) of a play that was paid for
    /// and has not ended yet, 0 for none: closing the game or leaving the room
    /// does not spend it. Whether its start has been counted already.
    int PaidAttempt = 0;
    bool PaidAttemptCounted = false;

    std::string FileName() const override { return "ScoutCasePersonalData.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;

    static int GetChapterLevelAttNumber(int chapter, int level) { return chapter * AttemptMultiplier + level; }
    int GetAttemptCount(int chapter, int level) const;
    void SetAttemptCount(int chapter, int level, int value);
    void AddAttemptCount(int chapter, int level, int value) {
        SetAttemptCount(chapter, level, GetAttemptCount(chapter, level) + value);
    }
    /// Negative, 0 or positive as (chapter, level) is before, at or after the progress.
    int CompareProgress(int chapter, int level) const;
    void ProgressChapter() {
        ++ChapterNumber;
        LevelNumber = 1;
    }
    void ProgressLevel() { ++LevelNumber; }
    void SetChapterNumber(int n) { ChapterNumber = n; }
    void SetLevelNumber(int n) { LevelNumber = n; }

private:
    std::map<int, int> _attemptMap;
};

}  // namespace game
