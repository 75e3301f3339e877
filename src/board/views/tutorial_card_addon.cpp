// The step-by-step board tutorial of the first levels.
#include <algorithm>
#include <cmath>

#include "board/level.h"
#include "board/level_play_screen.h"
#include "board/views/level_addons.h"
#include "board/views/tutorial_overlays.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace board {

namespace {
constexpr int TargetOrder = 102;  // target cards stay bright above the tutorial shade
}

bool TutorialStep::HasSlot(const Slot& slot) const {
    return std::find(TargetSlotIds.begin(), TargetSlotIds.end(), slot.SlotId()) != TargetSlotIds.end();
}

bool TutorialStep::IsTargetSlotsOpened(const Level& level) const {
    if (TargetSlotIds.empty()) return false;
    for (const auto& id : TargetSlotIds) {
        const Slot* s = level.GetSlot(id);
        if (!s || !s->IsOpened()) return false;
    }
    return true;
}

bool TutorialStep::HasCriminalSlot(const Level& level) const {
    for (const auto& id : TargetSlotIds)
        if (const Slot* s = level.GetSlot(id); s && s->IsCriminal()) return true;
    return false;
}

LevelPlayScreen* TutorialCardLevelAddon::Screen() const { return _level ? _level->GetPlayScreen() : nullptr; }

const TutorialStep* TutorialCardLevelAddon::ActiveStep() const {
    return IsFinished() ? nullptr : &Steps[static_cast<size_t>(_activeStepIndex)];
}

void TutorialCardLevelAddon::OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level) {
    BaseLevelAddon::OnGameplayAndLevelCreated(controller, level);
    if (!Clock) Clock = [] { return engine::time::Time(); };
    _isTallFocus = Screen() && Screen()->IsUseTallCard();
    // The tutorial's own shade only dims: touches go through to the target cards.
    if (auto* layer = Screen() ? Screen()->GetTutorialLayer() : nullptr) {
        auto& shade = layer->Add<ui::Image>("TutorialBlocker", ui::ShapeStyle{theme::Shade}, engine::Fill());
        shade.SetRaycastTarget(false);
        shade.SetDrawOrder(TargetOrder - 2);
        _shade.Reset(&shade);
    }
    HideAll();
}

void TutorialCardLevelAddon::OnLevelIntroStart(bool isProgressLoaded) {
    auto* screen = Screen();
    if (isProgressLoaded || !screen) return;
    screen->SetHudVisible(HudPart::Toggle, false);
    screen->SetHudVisible(HudPart::Boosters, false);
}

void TutorialCardLevelAddon::OnLevelIntroEnd(bool isProgressLoaded) {
    if (isProgressLoaded) return;
    int index = 0;
    while (index < static_cast<int>(Steps.size()) && Steps[static_cast<size_t>(index)].IsTargetSlotsOpened(*_level))
        ++index;
    if (index >= static_cast<int>(Steps.size())) index = 0;
    // The board stays dimmed until the step's message comes.
    if (auto* screen = Screen(); screen && !Steps.empty()) screen->SetBoardLit(false, 0);
    ActivateSteps(index);
}

bool TutorialCardLevelAddon::CanSelectSlot(Slot& slot) {
    const TutorialStep* step = ActiveStep();
    if (!step) return true;
    // Only the step's targets, and only with the toggle on their side: no wrong move is possible.
    if (step->HasSlot(slot) && _isOpenMode != slot.IsCriminal()) return true;
    AnswerRefusedTap(slot, *step);
    return false;
}

void TutorialCardLevelAddon::AnswerRefusedTap(Slot& slot, const TutorialStep& step) {
    // A tap that does nothing would read as a broken game: the card shakes its
    // head, and what the step waits for (the toggle's side, or the target
    // cards) jumps, so the player sees where to touch instead.
    // The note says it in words too: a wiggle alone is easily missed.
    _refusedTween.Kill(true);  // a punch ends where it began
    _refusedTween = engine::Sequence(*this).Append(engine::tween::PunchRotation(slot, 6, 0.35f, 8));
    const bool needsSwitch = NeedsSwitch(step);
    if (auto* focus = _focus.Get(); focus && (needsSwitch || step.IsUseFinger)) {
        focus->SetText(RefusedTapText(needsSwitch));
        _refusedTween.Join(engine::tween::PunchScale(*focus, {0.05f, 0.05f}, 0.35f, 6));
    }
    if (engine::Node* side = needsSwitch && Screen() ? Screen()->GetToggleSide(!_isOpenMode) : nullptr) {
        // The finger is back on the side to tap, whatever showed before.
        ActivateStepFingers(step);
        _refusedTween.Join(engine::tween::PunchScale(*side, {0.18f, 0.18f}, 0.4f, 6));
        if (auto* finger = _toggleFinger.Get())
            _refusedTween.Join(engine::tween::PunchScale(*finger, {0.3f, 0.3f}, 0.4f, 6));
    } else {
        for (const auto& id : step.TargetSlotIds)
            if (Slot* target = _level->GetSlot(id); target && target != &slot && !target->IsOpened())
                _refusedTween.Join(engine::tween::PunchScale(*target, {0.06f, 0.06f}, 0.4f, 6));
    }
    ++_refusedTaps;
}

std::string TutorialCardLevelAddon::RefusedTapText(bool needsSwitch) {
    if (!needsSwitch)
        return L10NString("UI/tutorial.tap_finger_card", "Not that one: tap the card the finger points at.")
            .LocalizedValue();
    return game::StringExtension::FormatArgs(
        L10NString("UI/tutorial.switch_first", "Not yet! First tap {0} below, then tap the\u00a0card.")
            .LocalizedValue(),
        SideToTapWords());
}

std::string TutorialCardLevelAddon::SideToTapWords() {
    std::string words;
    if (auto* side = dynamic_cast<ui::Button*>(Screen() ? Screen()->GetToggleSide(!_isOpenMode) : nullptr))
        words = side->GetLabel().GetText();
    if (const auto space = words.find(' '); space != std::string::npos) words.replace(space, 1, "\u00a0");
    return words;
}

void TutorialCardLevelAddon::OnSlotOpenStart(Slot& slot) {
    const TutorialStep* step = ActiveStep();
    if (!step) return;
    if (step->IsTargetSlotsOpened(*_level)) HideAll();
    DestroySlotFinger(slot.SlotId());
}

void TutorialCardLevelAddon::OnSlotOpenEnd(Slot&, SlotOpenType type, bool) {
    const TutorialStep* step = ActiveStep();
    if (step && type == SlotOpenType::Manual && step->IsTargetSlotsOpened(*_level)) FinishCurrentStep();
}

bool TutorialCardLevelAddon::CanSwitchOpenMode(bool isOpenMode) {
    const TutorialStep* step = ActiveStep();
    if (!step) return true;
    return isOpenMode ? !step->HasCriminalSlot(*_level) : step->HasCriminalSlot(*_level);
}

void TutorialCardLevelAddon::OnOpenModeSwitched(bool isOpenMode) {
    _isOpenMode = isOpenMode;
    const TutorialStep* step = ActiveStep();
    auto* screen = Screen();
    if (!step || !screen) return;
    if (step->HasCriminalSlot(*_level))
        if (auto* mask = screen->ToggleIrisMask()) mask->ImmediateHide();
    // Switched: what a refused tap said is done, the step's own words come back.
    if (auto* focus = _focus.Get(); focus && !_focusText.empty()) focus->SetText(_focusText);
    // The step's text already shows (else its fingers come with it, on the
    // side now chosen): the finger moves from the toggle to the cards.
    if (_focus.Get()) ActivateStepFingers(*step);
}

void TutorialCardLevelAddon::OnFocusSlotViewStart(Slot&) {
    const TutorialStep* step = ActiveStep();
    if (step && step->IsTargetSlotsOpened(*_level)) FinishCurrentStep();
}

void TutorialCardLevelAddon::HideAll() {
    auto* screen = Screen();
    if (auto* shade = _shade.Get()) {
        shade->SetOpacity(0);
        shade->SetActive(false);
    }
    if (screen) screen->SetTutorialRunning(false);
    if (auto* focus = _focus.Get()) focus->Destroy();
    _focus.Reset();
    for (auto& [id, finger] : _fingerMap)
        if (auto* f = finger.Get()) f->Destroy();
    _fingerMap.clear();
    if (_level)
        for (Slot* s : _level->GetSlots())
            if (s->GetDrawOrder() == TargetOrder) s->SetDrawOrder(0, false);
    if (auto* toggle = _litToggle.Get(); toggle && toggle->GetDrawOrder() == TargetOrder)
        toggle->SetDrawOrder(0, false);
    _litToggle.Reset();
    if (auto* finger = _toggleFinger.Get()) finger->Destroy();
    _toggleFinger.Reset();
}

void TutorialCardLevelAddon::ShowFocus(const TutorialStep& step) {
    auto* layer = Screen() ? Screen()->GetTutorialLayer() : nullptr;
    if (!layer) return;
    if (auto* old = _focus.Get()) old->Destroy();
    // A step without its own text for the tall cards shows the ordinary one.
    const bool tall = _isTallFocus && !step.TallFocusText.IsEmpty();
    const L10NString& text = tall ? step.TallFocusText : step.FocusText;
    if (text.IsEmpty()) return;
    auto& focus = layer->Add<TutorialFocus>("TutorialFocus", text.LocalizedValue(),
                                            TutorialFocusPlace(tall ? step.TallFocusPlace : step.FocusPlace),
                                            step.TargetSlotIds.empty());
    _focus.Reset(&focus);
    _focusText = focus.GetText();
    KeepClearOfTargets(*layer, focus, step);
}

void TutorialCardLevelAddon::KeepClearOfTargets(engine::Node& layer, engine::Node& focus, const TutorialStep& step) {
    // The text panel's place is authored for a board size; on another board it
    // may cover the very card it points at. Then it moves just past the target
    // cards, below or above them, whichever needs the shorter move and stays
    // on screen; the top bars keep their room. A step that points at no card
    // speaks of the whole board, so it keeps clear of all of it.
    constexpr float Margin = 24, TopBarRoom = 250;
    if (!_level) return;
    std::vector<const Slot*> targets;
    for (const auto& id : step.TargetSlotIds)
        if (const Slot* slot = _level->GetSlot(id)) targets.push_back(slot);
    if (step.TargetSlotIds.empty())
        for (const Slot* slot : _level->GetSlots()) targets.push_back(slot);
    bool any = false;
    float low = 0, high = 0;
    for (const Slot* slot : targets) {
        const engine::Rect world = slot->GetWorldRect();
        const float a = layer.WorldToLocal({world.x, world.y}).y,
                    b = layer.WorldToLocal({world.x, world.y + world.h}).y;
        low = any ? std::min({low, a, b}) : std::min(a, b);
        high = any ? std::max({high, a, b}) : std::max(a, b);
        any = true;
    }
    if (!any) return;
    const engine::Rect bounds = layer.GetLocalRect();
    const engine::Rect panel = focus.GetLocalRect();
    const float bottom = focus.GetLocalPosition().y + panel.y, top = bottom + panel.h;
    if (bottom >= high + Margin || top <= low - Margin) return;
    const float down = (low - Margin) - top, up = (high + Margin) - bottom;
    const bool downFits = bottom + down >= bounds.y + Margin;
    const bool upFits = top + up <= bounds.y + bounds.h - TopBarRoom;
    float move = std::fabs(down) <= std::fabs(up) ? down : up;
    if (downFits != upFits) move = downFits ? down : up;
    engine::Layout layout = focus.GetLayout();
    layout.position.y += move;
    focus.SetLayout(layout);
}

bool TutorialCardLevelAddon::NeedsSwitch(const TutorialStep& step) const {
    for (const auto& id : step.TargetSlotIds)
        if (const Slot* slot = _level->GetSlot(id); slot && !slot->IsOpened() && _isOpenMode == slot->IsCriminal())
            return true;
    return false;
}

void TutorialCardLevelAddon::ActivateStepFingers(const TutorialStep& step) {
    // A step whose target waits on the toggle's other side keeps the toggle as
    // bright as its cards, and the finger points at that side first: a finger
    // on a card that cannot be opened yet would teach a tap that does nothing.
    // Once the toggle is switched, the finger moves on to the cards.
    auto* screen = Screen();
    engine::Node* toggle = screen ? screen->GetToggleView() : nullptr;
    const bool needsSwitch = NeedsSwitch(step);
    if (toggle && needsSwitch) {
        toggle->SetDrawOrder(TargetOrder);
        _litToggle.Reset(toggle);
    } else if (toggle && _litToggle.Get() == toggle) {
        toggle->SetDrawOrder(0, false);
        _litToggle.Reset();
    }
    if (auto* old = _toggleFinger.Get(); old && !needsSwitch) {
        old->Destroy();
        _toggleFinger.Reset();
    }
    if (engine::Node* side = needsSwitch && screen ? screen->GetToggleSide(!_isOpenMode) : nullptr;
        side && step.IsUseFinger && !_toggleFinger.Get()) {
        auto& finger = side->Add<TutorialFinger>();
        finger.SetName("ToggleFinger");
        finger.SetPosition({150, -40});  // beside the side's word, not over it
        _toggleFinger.Reset(&finger);
    }
    for (const auto& id : step.TargetSlotIds) {
        Slot* slot = _level->GetSlot(id);
        if (!slot) continue;
        slot->SetDrawOrder(TargetOrder);
        if (!step.IsUseFinger || needsSwitch || _fingerMap.count(id) || slot->IsOpened()) continue;
        auto& finger = slot->Add<TutorialFinger>();
        // On the portrait's right, clear of the name the step's clue speaks of.
        finger.SetPosition({70, 20});
        _fingerMap[id].Reset(&finger);
    }
}

void TutorialCardLevelAddon::DestroySlotFinger(const std::string& id) {
    auto it = _fingerMap.find(id);
    if (it == _fingerMap.end()) return;
    if (auto* f = it->second.Get()) f->Destroy();
    _fingerMap.erase(it);
}

void TutorialCardLevelAddon::ActivateSteps(int index) {
    _stepTween.Kill();
    HideAll();
    _activeStepIndex = index;
    if (IsFinished()) return;
    const TutorialStep step = Steps[static_cast<size_t>(index)];
    auto* screen = Screen();
    engine::Node* blocker = _shade.Get();
    if (screen) screen->SetTutorialRunning(true);
    if (blocker) {
        blocker->SetActive(true);
        blocker->SetOpacity(0);
    }
    _stepTween = engine::Sequence(*this);
    if (step.HasCriminalSlot(*_level)) {
        engine::Node* toggle = screen ? screen->GetToggleView() : nullptr;
        if (screen) screen->SetHudVisible(HudPart::Toggle, true);
        if (toggle) toggle->SetScale(0);
        _stepTween.AppendInterval(0.3f).AppendCallback([screen] {
            if (auto* mask = screen ? screen->ToggleIrisMask() : nullptr) mask->AnimateShow(0.3f);
        });
        if (blocker) _stepTween.Append(engine::tween::Fade(*blocker, 1.f, 0.2f));
        if (toggle) _stepTween.Join(engine::tween::Scale(*toggle, 1.f, 0.2f));
        // The step's text says to switch first, so it shows while the toggle
        // waits for that, not only once it is done.
        _stepTween.AppendCallback([this, step] {
            ShowFocus(step);
            // Until the side is chosen the note asks for that alone; the
            // step's own words, about the card, come with the switch.
            if (auto* focus = _focus.Get(); focus && NeedsSwitch(step))
                focus->SetText(game::StringExtension::FormatArgs(
                    L10NString("UI/tutorial.switch_prompt", "To catch a criminal, first tap {0} below.")
                        .LocalizedValue(),
                    SideToTapWords()));
            ActivateStepFingers(step);  // targets stay bright
            if (auto* s = Screen()) s->SetBoardLit(true, 0.2f);
        });
    } else {
        _stepTween.AppendInterval(index == 0 ? FirstNoCriminalWaitDuration : NextNoCriminalWaitDuration)
            .AppendCallback([this, step] {
                ShowFocus(step);
                if (auto* s = Screen()) s->SetBoardLit(true, 0.2f);
            });
        if (blocker) _stepTween.Append(engine::tween::Fade(*blocker, 1.f, 0.3f));
        _stepTween.AppendCallback([this, step] { ActivateStepFingers(step); });
    }
    _stepStartTime = Clock ? Clock() : 0;
    StepStartedCallback.Emit(Steps[static_cast<size_t>(index)]);
}

void TutorialCardLevelAddon::FinishCurrentStep() {
    if (IsFinished()) return;
    StepFinishedCallback.Emit(Steps[static_cast<size_t>(_activeStepIndex)]);
    if (auto* screen = Screen()) screen->SetTutorialRunning(false);
    ActivateSteps(_activeStepIndex + 1);
}

void TutorialCardLevelAddon::Update(float) {
    const TutorialStep* step = ActiveStep();
    if (!step || !step->TargetSlotIds.empty() || _stepStartTime < 0) return;
    const bool takesTap = Clock && Clock() - _stepStartTime >= NoTargetWaitDuration;
    // A message is dismissed by a tap once it has stood its while; from then
    // on its panel says so, as the blocker of the other lessons does.
    if (auto* focus = _focus.Get(); focus && takesTap) focus->ShowTapToContinue();
    bool released = false;
    for (const auto& t : engine::input::Touches())
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled) released = true;
    if (released && takesTap) FinishCurrentStep();
}

}  // namespace board
