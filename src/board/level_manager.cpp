/*
 * Keeps at most one level in play: creating a level destroys the previous one, looks up a
 * template, builds the level from it, adopts it as a child node and announces it. The debug
 * template wins over the provider, and a lookup that finds nothing ends in a logged error and
 * null. The constructor also registers the playtest answers, which read the current level when
 * asked.
 */
#include "board/level_manager.h"

#include <fmt/format.h>

#include "board/board_playtest.h"
#include "engine/app.h"
#include "engine/log.h"

namespace board {

LevelManager::LevelManager(LevelContent content, LevelPrefabProvider provider, const LevelAddonRegistry* addons)
    : engine::Node("LevelManager"), _content(content), _provider(std::move(provider)), _addons(addons) {
    RegisterBoardPlaytest(
        *this, [this] { return CurrentLevel(); },
        [this](engine::Json& answer) {
            if (PlaytestInfo) PlaytestInfo(answer);
        });
}

const LevelTemplate* LevelManager::DebugLevelPrefab() const {
    return engine::app::IsDebug() ? _debugLevelPrefab : nullptr;
}

const LevelTemplate* LevelManager::GetLevelPrefab(int levelNumber) {
    if (const LevelTemplate* debug = DebugLevelPrefab()) return debug;
    return _provider ? _provider(levelNumber) : nullptr;
}

void LevelManager::DestroyCurrentLevel() {
    if (auto* level = _currentLevel.Get()) level->DestroyImmediate();
    _currentLevel.Reset();
}

LevelCard* LevelManager::CreateLevel(int levelNumber) {
    DestroyCurrentLevel();
    const LevelTemplate* t = GetLevelPrefab(levelNumber);
    if (!t) {
        engine::log::Error(fmt::format("No level to play for number {}", levelNumber));
        return nullptr;
    }
    auto made = CreateLevelFromTemplate(*t, _content, _addons);
    auto& level = static_cast<LevelCard&>(Adopt(std::move(made)));
    level.SetActive(true);
    // Set before the signal, so listeners can already reach the level through CurrentLevel().
    _currentLevel.Reset(&level);
    LevelCreatedCallback.Emit(level);
    return &level;
}

}  // namespace board
