#pragma once
// Creates the level of the current mode from its template, one at a time.
#include <functional>
#include <memory>

#include "board/level_template.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace board {

/// Finds the template that a level number plays (main levels by number, the
/// daily challenge by its date, story levels by the story): the mode decides.
using LevelPrefabProvider = std::function<const LevelTemplate*(int levelNumber)>;

/// A scene node under which the level in play lives. This one plays main
/// levels by number (or what its provider finds); the daily challenge and the
/// story levels have sources of their own (play/modes/level_mode_managers.h).
class LevelManager : public engine::Node {
public:
    /// Also answers the playtest driver's `board` command while it lives.
    LevelManager(LevelContent content, LevelPrefabProvider provider, const LevelAddonRegistry* addons = nullptr);

    /// Destroys the level in play, makes the new one (named as its template)
    /// and reports it. Null (logged) when no template is found.
    LevelCard* CreateLevel(int levelNumber);
    virtual const LevelTemplate* GetLevelPrefab(int levelNumber);
    void DestroyCurrentLevel();
    LevelCard* CurrentLevel() const { return _currentLevel.Get(); }
    /// In debug runs, a template to play instead of every other.
    void SetDebugLevelPrefab(const LevelTemplate* level) { _debugLevelPrefab = level; }

    engine::Signal<LevelCard&> LevelCreatedCallback;
    /// Adds level play's own fields ("number", "mode", "toggle") to the `board` answer.
    std::function<void(engine::Json&)> PlaytestInfo;

protected:
    /// The debug template in a debug run, else null: every source asks it first.
    const LevelTemplate* DebugLevelPrefab() const;

private:
    LevelContent _content;
    LevelPrefabProvider _provider;
    const LevelAddonRegistry* _addons;
    const LevelTemplate* _debugLevelPrefab = nullptr;
    engine::Ref<LevelCard> _currentLevel;
};

}  // namespace board
