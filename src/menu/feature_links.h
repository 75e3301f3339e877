#pragma once
// What a meta feature needs of the hub's other services. The hub hands each
// feature these links once at start-up; tests hand in their own.
#include <functional>

namespace game {

class AnalyticManager;
class BalancyManager;

/// The hub services a feature calls. Any link may be missing: a feature then
/// reports nothing (analytics), asks no back end (the game clock stands in for
/// its time and profile writes are dropped) or sees main level 1.
struct FeatureLinks {
    AnalyticManager* Analytics = nullptr;
    BalancyManager* Balancy = nullptr;
    /// The main level the player plays next (at least 1).
    std::function<int()> MainLevelNumber;

    int GetMainLevelNumber() const { return MainLevelNumber ? MainLevelNumber() : 1; }
};

}  // namespace game
