/*
 * Drives a level's play from outside for debugging. Keys polled once a frame and a list of card
 * ids both end in the same `AnimateOpenSlot` call on the gameplay controller, with the open type
 * `Debug`, while a click on the debug button goes straight to the current level's timer. Work that
 * runs later holds the cards and the controller through `engine::Ref` and looks again when its
 * turn comes, since a card may be opened or gone by then. The shortcuts and the button hook
 * themselves up in `OnCreated`, after the check for a debug run.
 */
#include "play/debug/gameplay_cheats.h"

#include <fmt/format.h>

#include "board/level_card.h"
#include "board/level_manager.h"
#include "board/slot.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "play/gameplay_manager.h"

namespace play {

namespace {
// Shortcuts stay quiet while the player types into a field.
bool KeyDown(engine::Key key) { return !engine::input::GetFocus() && engine::input::GetKeyDown(key); }
}  // namespace

// ---- GameplayCheat ------------------------------------------------------------

GameplayCheat::GameplayCheat(GameplayManager& gameplayManager, board::LevelManager& levels)
    : Node("GameplayCheat"), _gameplayManager(gameplayManager), _levels(levels) {}

void GameplayCheat::OnCreated() {
    if (!engine::app::IsDebug()) {
        Destroy();
        return;
    }
    _levels.LevelCreatedCallback.Connect(*this, [this](board::LevelCard& level) { OnLevelCreated(level); });
}

// The list starts empty for each created level, and ids join it as the cards finish opening, so
// its order is that of the finished openings, not of the taps.
void GameplayCheat::OnLevelCreated(board::LevelCard& level) {
    _openedSlotIds.clear();
    level.SlotOpenEndCallback.Connect(
        *this, [this](board::Slot& slot, board::SlotOpenType, bool) { OnLevelSlotOpenEnd(slot); });
    level.CompletedCallback.Connect(*this, [this](bool isWin) { OnLevelCompleted(isWin); });
}

void GameplayCheat::OnLevelSlotOpenEnd(board::Slot& slot) { _openedSlotIds.push_back(slot.SlotId()); }

// Each delay is counted from the key press in a sequence of its own on the level: four closed
// cards open at 0, 0.1, 0.2 and 0.3 seconds.
void GameplayCheat::OpenAllClosedSlots(board::LevelCard& level) {
    GameplayManager* gameplay = _gameplayManager.Get();
    if (!gameplay) return;
    int index = 0;
    for (board::Slot* slot : level.GetClosedSlots()) {
        engine::Ref<board::Slot> ref(*slot);
        engine::Ref<GameplayManager> owner(*gameplay);
        // The first opens at once, each further one a tenth of a second after the one before.
        auto open = [ref, owner] {
            board::Slot* s = ref.Get();
            GameplayManager* gm = owner.Get();
            if (s && gm && !s->IsOpened())
                gm->AnimateOpenSlot(*s, board::SlotOpenType::Debug, true, OpenEffect::None, std::nullopt);
        };
        if (index == 0)
            open();
        else
            engine::Sequence(level).AppendInterval(static_cast<float>(index) * 0.1f).AppendCallback(open);
        ++index;
    }
}

// With no current level W, L and O do nothing, while R, N and P still act, because they go through
// the controller and need no level here.
void GameplayCheat::Update(float) {
    GameplayManager* gameplay = _gameplayManager.Get();
    board::LevelCard* level = gameplay ? gameplay->CurrentLevel() : nullptr;
    if (!gameplay) return;
    if (KeyDown(engine::Key::W)) {
        if (level) OpenAllClosedSlots(*level);
    } else if (KeyDown(engine::Key::L)) {
        if (level) level->CompleteLevel(false);
    } else if (KeyDown(engine::Key::R)) {
        // Deleted before the restart, so the stored progress is already gone when the level starts
        // again.
        engine::prefs::DeleteKey(gameplay->GetSaveLevelProgressPrefKey());
        gameplay->ResetThenStartLevel();
    } else if (KeyDown(engine::Key::N)) {
        gameplay->IncrementLevelNumberThenRestartLevel(1);
    } else if (KeyDown(engine::Key::P)) {
        gameplay->IncrementLevelNumberThenRestartLevel(-1);
    } else if (KeyDown(engine::Key::O)) {
        if (level) {
            level->IsLastSlotForceTemplate = false;
            level->DebugOpenAllSlots();
        }
    }
}

// ---- GameplayRecordPlayer ----------------------------------------------------------

GameplayRecordPlayer::GameplayRecordPlayer(GameplayManager& gameplayManager, std::string textAsset)
    : Node("GameplayRecordPlayer"), _gameplayManager(gameplayManager), _textAsset(std::move(textAsset)) {}

// Both `\r` and `\n` end an id and empty pieces are dropped, so "a1\r\n\r\nb2" gives "a1" and
// "b2". Spaces are kept as part of the id.
std::vector<std::string> GameplayRecordPlayer::SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::string current;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!current.empty()) ids.push_back(std::move(current));
            // A moved-from string has no promised content, so it is cleared before the next id is
            // built in it.
            current.clear();
        } else {
            current += c;
        }
    }
    // The last id counts even when the text does not end with a line end.
    if (!current.empty()) ids.push_back(std::move(current));
    return ids;
}

// Looks the ids up in the level that is current now. With the default interval three cards open at
// 0, 1 and 2 seconds and the sequence ends at 3, as a pause follows the last one too. An id
// skipped here takes no time, but a card that gets opened during playback still uses up its pause.
// Without a level or a record the returned sequence is empty.
engine::Tween GameplayRecordPlayer::AnimatePlay() {
    // The old playback must end before its handle is overwritten, or both would run and `Stop`
    // could no longer reach the first.
    Stop();
    _playTween = engine::Sequence(*this);
    GameplayManager* gameplay = _gameplayManager.Get();
    board::LevelCard* level = gameplay ? gameplay->CurrentLevel() : nullptr;
    std::string text;
    if (!level) return _playTween;
    if (!engine::assets::ReadText("records", _textAsset, text)) {
        engine::log::Error(fmt::format("GameplayRecordPlayer: no record named \"{}\"", _textAsset));
        return _playTween;
    }
    engine::Ref<GameplayManager> owner(*gameplay);
    for (const std::string& id : SplitIds(text)) {
        board::Slot* slot = level->GetSlot(id);
        if (!slot || slot->IsOpened()) continue;
        engine::Ref<board::Slot> ref(*slot);
        _playTween.AppendCallback([ref, owner] {
            board::Slot* s = ref.Get();
            GameplayManager* gm = owner.Get();
            // A card the player opened meanwhile is not opened twice.
            if (s && gm && !s->IsOpened())
                gm->AnimateOpenSlot(*s, board::SlotOpenType::Debug, true, OpenEffect::None, std::nullopt);
        });
        _playTween.AppendInterval(_perSlotInterval);
    }
    return _playTween;
}

void GameplayRecordPlayer::Stop() { _playTween.Kill(); }

// ---- GameplayTimerDebugButton ----------------------------------------------------------

GameplayTimerDebugButton::GameplayTimerDebugButton(ui::Button& button, board::LevelManager& levels)
    : Node("GameplayTimerDebugButton"), _button(button), _levels(levels) {}

// Outside a debug run the button goes together with this node, so no button without an effect is
// left on the screen.
void GameplayTimerDebugButton::OnCreated() {
    if (!engine::app::IsDebug()) {
        if (ui::Button* button = _button.Get()) button->Destroy();
        Destroy();
        return;
    }
    if (ui::Button* button = _button.Get()) button->Clicked.Connect(*this, [this] { AddLevelTimerTick(); });
}

void GameplayTimerDebugButton::AddLevelTimerTick() {
    if (board::LevelCard* level = _levels.CurrentLevel()) level->AddTimerTick(_tickAddition);
}

}  // namespace play
