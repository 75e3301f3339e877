/*
 * Holds the card logic shared by the views: queries, state changes, the quest link and the default
 * tweens. A state change stores the new state, runs a protected hook that views override, then
 * emits SlotStateChangedCallback. Answer cards are held as references that may turn null, so their
 * readers skip null entries. A running quest drives the card through three signal connections,
 * which live exactly as long as the quest link.
 */
#include "board/slot.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/slot_quest.h"
#include "engine/random.h"

namespace board {

Slot::Slot() = default;
// Defined here, where slot_quest.h completes BaseSlotQuest; the header only forward declares it.
Slot::~Slot() = default;

// The win tween loops without end, so it has to be stopped when the node goes.
void Slot::OnDestroyed() { _winTween.Kill(); }

// A stored item of type None counts as no reward, just like an unset optional.
bool Slot::HasCorrectReward() const { return _correctReward && _correctReward->ItemType != game::GameItemType::None; }

bool Slot::IsCompleted() const {
    for (const auto& ref : _answerSlots) {
        const Slot* s = ref.Get();
        if (!s) continue;
        const int state = static_cast<int>(s->GetState());
        if (s->GetState() != SlotState::Empty && state < static_cast<int>(SlotState::ClosedMarked)) return false;
    }
    return true;
}

// The comparison is exact, so a card in another opened state is not clearable.
bool Slot::IsClearable() const { return _slotState == SlotState::Opened && !_slotQuest && IsCompleted(); }

// Column picks the letter and row the digit, both from zero: column 2, row 3 gives "C4". Scout
// number 0 is valid and gives "0"; only a negative number falls through to the grid label.
std::string Slot::GetSlotLabel() const {
    if (_scoutNumber >= 0) return std::to_string(_scoutNumber);
    std::string label;
    label += static_cast<char>('A' + _slotIndex.column);
    label += static_cast<char>('1' + _slotIndex.row);
    return label;
}

// Parsed afresh on each call, so keep the result when several keys are needed.
SlotDataMap Slot::DataMap() const { return LevelSlotUtil::ParseSlotDataMap(_dataString, _slotId); }

bool Slot::IsAnswerSet() const { return DataMap().count(LevelSlotUtil::DataKeyAnswer) > 0; }

bool Slot::HasAnswerSlot(const Slot& slot) const {
    return std::any_of(_answerSlots.begin(), _answerSlots.end(), [&](const auto& r) { return r.Get() == &slot; });
}

std::vector<Slot*> Slot::AnswerSlots() const {
    std::vector<Slot*> out;
    for (const auto& r : _answerSlots)
        if (Slot* s = r.Get()) out.push_back(s);
    return out;
}

Slot* Slot::GetFromRaycast(engine::Node* hit) {
    for (int i = 0; hit && i < 10; ++i, hit = hit->GetParent())
        if (auto* slot = dynamic_cast<Slot*>(hit)) return slot;
    return nullptr;
}

// The state is stored before the hook and the signal run, so both already see the new value in
// GetState.
void Slot::SetState(SlotState to) {
    const SlotState from = _slotState;
    _slotState = to;
    InternalSetStateTo(to);
    SlotStateChangedCallback.Emit(*this, from, to);
}

// Listeners are told while the animation has only been built, so they must not take the signal to
// mean that it has finished.
engine::Tween Slot::AnimateChangeState(SlotState to) {
    const SlotState from = _slotState;
    _slotState = to;
    engine::Tween anim = InternalAnimateChangeState(from, to);
    SlotStateChangedCallback.Emit(*this, from, to);
    return anim;
}

void Slot::SetAnswerSlots(const std::vector<Slot*>& slots) {
    _answerSlots.clear();
    for (Slot* s : slots) _answerSlots.emplace_back(s);
}

void Slot::SetMechanism(MechanismType type, std::string password, std::string right, std::string wrong) {
    _mechanism = type;
    _mechanismPassword = std::move(password);
    _mechanismRightText = std::move(right);
    _mechanismWrongText = std::move(wrong);
}

// Without a reward the object stays empty, and the claimed flag is left out too.
engine::Json Slot::GetCorrectRewardJSON() const {
    auto json = engine::Json::Object();
    if (!_correctReward) return json;
    json.Set(KeyCorectRewardItem, _correctReward->ToJSON());
    json.Set(KeyCorectRewardClaimed, _isCorrectRewardClaimed);
    return json;
}

// A missing key leaves its current value alone. The item goes through the virtual setter so that
// an overriding view learns of it.
void Slot::SetCorrectRewardJSON(const engine::Json& json) {
    if (json.Has(KeyCorectRewardItem)) SetCorrectReward(game::GameItem(json[KeyCorectRewardItem]));
    if (json.Has(KeyCorectRewardClaimed)) _isCorrectRewardClaimed = json[KeyCorectRewardClaimed].AsBool();
}

// Any earlier quest is unlinked first, otherwise its signals would keep moving this card.
void Slot::InitializeSlotQuest(BaseSlotQuest& quest) {
    ClearSlotQuest();
    _slotQuest.Reset(&quest);
    _questConnections.push_back(quest.TickCallback.Connect(*this, [this](BaseSlotQuest&) {
        if (_slotQuest) RefreshSlotQuestTickView();
    }));
    _questConnections.push_back(quest.ProgressCallback.Connect(*this, [this](BaseSlotQuest&) {
        RefreshSlotQuestProgressView();
        AnimateSlotQuestProgress();
    }));
    _questConnections.push_back(quest.CompletedCallback.Connect(*this, [this](BaseSlotQuest&, std::optional<bool>) {
        if (_slotQuest) ClearSlotQuest();
    }));
}

void Slot::ClearSlotQuest() {
    for (auto& c : _questConnections) c.Disconnect();
    _questConnections.clear();
    _slotQuest.Reset();
}

void Slot::Initialize() { SetGridLabelText(GetSlotLabel()); }

engine::Tween Slot::AnimateSlotQuestProgress() {
    return engine::Sequence(*this)
        .Append(engine::tween::AnchorMoveY(*this, 25, 0.15f).Relative().Eased(engine::Ease::OutSine))
        .Append(engine::tween::AnchorMoveY(*this, -25, 0.15f).Relative().Eased(engine::Ease::InSine));
}

engine::Tween Slot::AnimateOpenWrong() {
    // The closing callback sets the angle to exactly 0, whatever the shake left behind.
    return engine::Sequence(*this).Append(engine::tween::ShakeRotation(*this, 0.5f, 15, 24)).AppendCallback([this] {
        SetRotation(0);
    });
}

engine::Tween Slot::AnimatePressActive() { return engine::tween::Scale(*this, 0.9f, 0.1f); }
engine::Tween Slot::AnimatePressAbort() { return engine::tween::Scale(*this, 1.f, 0.1f); }

engine::Tween Slot::AnimateHighlightAnswer() {
    return engine::Sequence(*this)
        .AppendCallback([this] { SetScale(1.1f); })
        .AppendInterval(0.1f)
        .Append(engine::tween::Scale(*this, 1.f, 0.7f).Eased(engine::Ease::OutBack, 2));
}

engine::Tween Slot::AnimateHighlightCriminal() {
    return engine::Sequence(*this)
        .AppendCallback([this] { HighlightCriminalCallback.Emit(*this); })
        .Append(engine::tween::Scale(*this, 1.08f, 0.3f).Eased(engine::Ease::OutSine))
        .Append(engine::tween::Scale(*this, 0.9f, 0.3f).Eased(engine::Ease::InSine))
        .Append(engine::tween::Scale(*this, 1.f, 0.3f).Eased(engine::Ease::OutSine));
}

engine::Tween Slot::AnimateWin() {
    // Stops a previous loop first; two running together would add up their relative moves.
    _winTween.Kill();
    auto& rng = engine::random::Get();
    _winTween = engine::Sequence(*this)
                    .AppendInterval(rng.Range(0.01f, 0.5f))
                    .Append(engine::tween::AnchorMoveY(*this, 20, 0.5f).Relative().Eased(engine::Ease::OutSine))
                    .Append(engine::tween::AnchorMoveY(*this, -20, 0.5f).Relative().Eased(engine::Ease::InSine))
                    .AppendInterval(rng.Range(1.f, 2.f));
    _winTween.Loops(-1);
    return _winTween;
}

}  // namespace board
