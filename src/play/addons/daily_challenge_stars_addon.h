#pragma once
// Stars of the timed daily challenge: stars on the timer bar fall one by one
// as the time left drops below their milestones; at a win the standing ones
// are claimed for the day and pay coins.
#include <vector>

#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "play/addons/gameplay_addons.h"

namespace play {

/// The level's share of its starting time still left, in percent. It reads
/// the duration at level start, so time bought later never moves the marks.
float StarsPercentLeft(float timeLeft, float originalDuration);

class DailyChallengeWithStarsAddon : public BaseGameplayAddon {
public:
    DailyChallengeWithStarsAddon();
    void OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) override;
    void OnLevelIntroEnded(GameplayManager& gm, bool isProgressLoaded) override;
    void OnLevelEnded(GameplayManager& gm, bool isWin) override;
    void Update(float dt) override;
    bool IsUsingStars() const { return _isUsingStars; }
    int StandingStars() const;

private:
    void ClearStars();
    GameplayManager* _gm = nullptr;
    bool _isUsingStars = false;
    float _originalLevelDuration = 0;
    int _currentLevelStarsCollected = 0;
    std::vector<int> _timerMilestone;
    int _cachedTimerSec = -1;
    std::vector<ui::Image*> _stars;
    std::vector<engine::Tween> _sequences;
};

}  // namespace play
