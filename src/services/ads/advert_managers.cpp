/*
 * Holds the base behaviour of the advert managers: showing records the placement, rewards and
 * extra data that signal handlers later read from the manager. The interstitial and rewarded
 * managers also keep show counters, loaded from the preferences on initialisation.
 */
#include "services/ads/advert_managers.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/prefs.h"
#include "hub/foundation/game_constants.h"

namespace game {

bool AppOpenAdManager::Show(const std::string& placement, AdClose closeCallback) {
    CurrentPlacement = placement;
    return true;
}

void BannerAdManager::Show(const std::string& placement) {
    CurrentPlacement = placement;
    SetIsShow(true);
}

void BannerAdManager::Hide() { SetIsShow(false); }

// Emits even when the value has not changed, so listeners must tolerate repeats.
void BannerAdManager::SetIsShow(bool value) {
    _isShow = value;
    IsShowChangedCallback.Emit(value);
}

// A 120-pixel banner on a 2400-pixel-high screen gives 120 / 2400 * 1920 = 96. Without an app the
// canvas height stands in for the screen, and the value comes back unchanged.
float BannerAdManager::GetHeightInCanvas(float heightInScreenPixels) {
    float screenHeight = engine::app::Exists() ? engine::app::Get().ScreenSize().y : GameConstants::DefCanvasSize.y;
    if (screenHeight <= 0) return 0;
    return heightInScreenPixels / screenHeight * GameConstants::DefCanvasSize.y;
}

IntAdManager::IntAdManager() : engine::Node("IntAdManager") {}

void IntAdManager::Update(float dt) {
    if (_cooldownTick > 0) _cooldownTick -= dt;
}

void IntAdManager::Initialize() { _showCount = engine::prefs::GetInt(PrefKeyShowCount, 0); }

bool IntAdManager::Show(const std::string& placement, AdClose closeCallback, const AddiData& addiData) {
    CurrentPlacement = placement;
    CurrentAddiData = addiData;
    return true;
}

// Only the upper end is limited: with 100 of 120 seconds left, adding 30 gives 120.
void IntAdManager::AddCooldown(float seconds) { _cooldownTick = std::min(_cooldownTick + seconds, _cooldownInterval); }

int IntAdManager::AddWatchCounter(int value) { return SetWatchCounter(_showCount + value); }

// Writes through to the preferences at once. Initialize must have run before counting, or the
// stored total is overwritten by one that started from zero.
int IntAdManager::SetWatchCounter(int value) {
    _showCount = value;
    engine::prefs::SetInt(PrefKeyShowCount, _showCount);
    return _showCount;
}

void RVAdManager::Initialize() { _showCount = engine::prefs::GetInt(PrefKeyShowCount, 0); }

bool RVAdManager::Show(const std::string& placement, const std::vector<GameItem>& rewards, AdClose rewardCallback,
                       AdClose closeCallback, const AddiData& addiData) {
    CurrentPlacement = placement;
    CurrentRewards = rewards;
    CurrentAddiData = addiData;
    return true;
}

int RVAdManager::AddWatchCounter(int value) { return SetWatchCounter(_showCount + value); }

int RVAdManager::SetWatchCounter(int value) {
    _showCount = value;
    engine::prefs::SetInt(PrefKeyShowCount, _showCount);
    return _showCount;
}

}  // namespace game
