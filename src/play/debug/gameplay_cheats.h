#pragma once
// Developer tools of the level play: keyboard shortcuts that open every card,
// lose, restart or change the level; a player that opens a level's cards in a
// scripted order; and a button that adds time to the level's timer. The
// shortcuts and the button remove themselves in a run that is not a debug run.
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace board {
class LevelCard;
class LevelManager;
class Slot;
}  // namespace board

namespace play {

class GameplayManager;

/// The level play's keys, read once a frame (the first of W, L, R, N, P, O
/// pressed decides): W opens every closed card one after another, L loses the
/// level, R deletes its saved progress and restarts it, N and P move the main
/// level number by one and restart, O opens every card at once. Keys typed
/// into a text field are not shortcuts. Also keeps, in memory, the ids of the
/// cards opened in each level.
class GameplayCheat : public engine::Node {
public:
    GameplayCheat(GameplayManager& gameplayManager, board::LevelManager& levels);
    void OnCreated() override;
    void Update(float dt) override;
    const std::vector<std::string>& OpenedSlotIds() const { return _openedSlotIds; }

private:
    void OnLevelCreated(board::LevelCard& level);
    void OnLevelSlotOpenEnd(board::Slot& slot);
    void OnLevelCompleted(bool isWin) {}
    /// The opened ids are only kept in memory: nothing is written.
    void SaveOpenedSlotIdsToPersistentDataPath() {}
    void OpenAllClosedSlots(board::LevelCard& level);

    engine::Ref<GameplayManager> _gameplayManager;
    board::LevelManager& _levels;
    std::vector<std::string> _openedSlotIds;
};

/// Opens the cards of the current level in the order of a card-id list (one
/// id a line, a "records" content text), `_perSlotInterval` seconds apart.
/// Ids without a card and cards already open are skipped.
class GameplayRecordPlayer : public engine::Node {
public:
    explicit GameplayRecordPlayer(GameplayManager& gameplayManager, std::string textAsset = {});
    void SetTextAsset(std::string name) { _textAsset = std::move(name); }
    /// Stops a running playback and starts one; the sequence is kept and returned.
    engine::Tween AnimatePlay();
    void Stop();
    /// The card ids of a text: split at line ends of any platform, blanks dropped.
    static std::vector<std::string> SplitIds(const std::string& text);

    float _perSlotInterval = 1;

private:
    engine::Ref<GameplayManager> _gameplayManager;
    std::string _textAsset;
    engine::Tween _playTween;
};

/// On a button: each click adds `_tickAddition` seconds to the level's timer.
class GameplayTimerDebugButton : public engine::Node {
public:
    GameplayTimerDebugButton(ui::Button& button, board::LevelManager& levels);
    void OnCreated() override;
    void AddLevelTimerTick();

    float _tickAddition = 10;

private:
    engine::Ref<ui::Button> _button;
    board::LevelManager& _levels;
};

}  // namespace play
