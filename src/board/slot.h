#pragma once
// One cell of a level's board: the model of a card and the base of every
// card view. The level creates and owns its slots and drives their states;
// views override the virtual operations to draw them.
#include <optional>
#include <string>
#include <vector>

#include "board/board_types.h"
#include "board/l10n.h"
#include "board/slot_data.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/game_item.h"

namespace board {

class BaseSlotQuest;

/// A card. Its state is changed only through `SetState` (immediate) and
/// `AnimateChangeState` (the state changes at once, the returned animation
/// only shows it); both fire `SlotStateChangedCallback` after the change.
/// The base draws nothing: every view operation is a no-op or the base
/// animation described at its declaration.
class Slot : public engine::Node {
public:
    static constexpr const char* KeyCorectRewardItem = "correward_item";
    static constexpr const char* KeyCorectRewardClaimed = "correward_claimed";

    Slot();
    ~Slot() override;

    // ---- queries ----------------------------------------------------------
    const std::string& SlotId() const { return _slotId; }
    Cell SlotIndex() const { return _slotIndex; }
    SlotState GetState() const { return _slotState; }
    bool IsCriminal() const { return _isCriminal; }
    bool IsLiar() const { return _isLiar; }
    bool IsGivingQuest() const { return _isGivingQuest; }
    bool IsClosed() const { return IsClosedState(_slotState); }
    bool IsOpened() const { return IsOpenedState(_slotState); }
    bool IsEmptySlot() const { return _slotState == SlotState::Empty; }
    bool IsScoutCard() const { return _scoutNumber >= 0; }
    bool HasCorrectReward() const;
    /// True when the toggle's side matches the card: innocent mode (true) on an
    /// innocent, criminal mode on a criminal.
    bool IsOpenCorrect(bool isOpenMode) const { return isOpenMode != _isCriminal; }
    /// Every answer card is Empty or in a state of 150 or more (true for none).
    bool IsCompleted() const;
    /// Exactly Opened, no running quest, and completed.
    bool IsClearable() const;
    /// "A1" from row and column, or the scout number of a numbered card.
    std::string GetSlotLabel() const;
    SlotDataMap DataMap() const;
    bool IsAnswerSet() const;
    bool HasAnswerSlot(const Slot& slot) const;
    std::vector<Slot*> AnswerSlots() const;
    const std::string& DataString() const { return _dataString; }
    const L10NString& RawL10NString() const { return _rawL10NString; }
    const game::GameItem& OpenReward() const { return _openReward; }
    const std::optional<game::GameItem>& CorrectReward() const { return _correctReward; }
    bool IsCorrectRewardClaimed() const { return _isCorrectRewardClaimed; }
    BaseSlotQuest* GetSlotQuest() const { return _slotQuest.Get(); }
    /// The first Slot on the node or its ancestors, looking at ten nodes at most.
    static Slot* GetFromRaycast(engine::Node* hit);

    // ---- state ------------------------------------------------------------
    void SetState(SlotState to);
    engine::Tween AnimateChangeState(SlotState to);
    void SetStateOnly(SlotState to) { _slotState = to; }

    // ---- set-up and data ----------------------------------------------------
    void SetAnchorPos(float x, float y) { SetPosition({x, y}); }
    void SetAnswerSlots(const std::vector<Slot*>& slots);
    void SetSlotId(std::string id) { _slotId = std::move(id); }
    void SetSlotIndex(Cell cell) { _slotIndex = cell; }
    void SetIsCriminal(bool v) { _isCriminal = v; }
    void SetIsLiar(bool v) { _isLiar = v; }
    void SetRawL10NString(L10NString s) { _rawL10NString = std::move(s); }
    void SetDataString(std::string data) { _dataString = std::move(data); }
    void SetOpenReward(game::GameItem item) { _openReward = std::move(item); }
    void SetIsCorrectRewardClaimed(bool v) { _isCorrectRewardClaimed = v; }
    /// An escape-room card's number; -1 on any other card.
    int ScoutNumber() const { return _scoutNumber; }
    bool IsScoutWinCard() const { return _isScoutWinCard; }
    MechanismType Mechanism() const { return _mechanism; }
    const std::string& MechanismPassword() const { return _mechanismPassword; }
    const std::string& MechanismRightText() const { return _mechanismRightText; }
    const std::string& MechanismWrongText() const { return _mechanismWrongText; }
    void SetScoutNumber(int n) { _scoutNumber = n; }
    void SetIsScoutWinCard(bool v) { _isScoutWinCard = v; }
    void SetMechanism(MechanismType type, std::string password, std::string right, std::string wrong);
    engine::Json GetCorrectRewardJSON() const;
    void SetCorrectRewardJSON(const engine::Json& json);
    void DestroySlot() { Destroy(); }

    // ---- quests -------------------------------------------------------------
    virtual void InitializeSlotQuest(BaseSlotQuest& quest);

    // ---- view operations (base behaviour as noted) ---------------------------
    /// Sets the grid label from `GetSlotLabel`.
    virtual void Initialize();
    virtual void SetCorrectReward(const game::GameItem& item) { _correctReward = item; }
    virtual void RefreshCorrectRewardView() {}
    /// The image of the correct-answer reward on the card; none when the card draws none.
    virtual engine::Node* GetCorrectRewardImageRef() { return nullptr; }
    virtual void SetIsGivingQuest(bool v) { _isGivingQuest = v; }
    virtual void RefreshSlotQuestTickView() {}
    virtual void RefreshSlotQuestProgressView() {}
    /// Hops up 0.25 world units and back.
    virtual engine::Tween AnimateSlotQuestProgress();
    virtual engine::Tween AnimateQuestCompleted() { return engine::Sequence(*this); }
    virtual engine::Node& GetTopLeftSpawnRef() { return *this; }
    virtual engine::Node& GetTopSpawnRef() { return *this; }
    virtual engine::Node& GetClueSpawnRef() { return *this; }
    /// Canvas pixels; the base gives the node's own size.
    virtual engine::Vec2 GetSlotSize() const { return GetSize(); }
    virtual void SetGridLabelText(const std::string& text) { _gridLabel = text; }
    virtual std::string GetGridLabelText() const { return _gridLabel; }
    virtual void SetClueText(const std::string& text) { _clueText = text; }
    /// The clue as last given (tests and the playtest driver read it).
    const std::string& GetClueText() const { return _clueText; }
    virtual void SetPromptText(const std::string&) {}
    virtual engine::Tween AnimateOpenWrong();
    virtual engine::Tween AnimatePressActive();
    virtual engine::Tween AnimatePressAbort();
    virtual engine::Tween AnimateHighlightAnswer();
    virtual engine::Tween AnimateHighlightCriminal();
    /// Loops forever: a random wait, a hop, another wait.
    virtual engine::Tween AnimateWin();
    void StopWinAnimation() { _winTween.Kill(); }

    engine::Signal<Slot&> HighlightCriminalCallback;
    engine::Signal<Slot&, SlotState, SlotState> SlotStateChangedCallback;

protected:
    virtual void InternalSetStateTo(SlotState) {}
    virtual engine::Tween InternalAnimateChangeState(SlotState, SlotState) { return engine::Sequence(*this); }
    void OnDestroyed() override;

private:
    int _scoutNumber = -1;
    bool _isScoutWinCard = false;
    MechanismType _mechanism = MechanismType::None;
    std::string _mechanismPassword, _mechanismRightText, _mechanismWrongText;
    void ClearSlotQuest();

    std::string _slotId;
    Cell _slotIndex;
    bool _isCriminal = false;
    bool _isLiar = false;
    L10NString _rawL10NString;
    std::vector<engine::Ref<Slot>> _answerSlots;
    std::string _dataString;
    SlotState _slotState = SlotState::None;
    game::GameItem _openReward;
    std::optional<game::GameItem> _correctReward;
    bool _isCorrectRewardClaimed = false;
    bool _isGivingQuest = false;
    engine::Tween _winTween;
    engine::Ref<BaseSlotQuest> _slotQuest;
    std::vector<engine::Connection> _questConnections;
    std::string _gridLabel;
    std::string _clueText;
};

}  // namespace board
