/*
 * Shows a title screen while the hub starts and the next scene loads, then lets that scene take
 * over. BootScene builds the canvas; BootScript picks the target, starts a load that may not
 * activate yet and runs BootSequence beside it. When that routine sets "isComplete", the dots'
 * animator leaves its loop for the closing state, whose last step raises an event. BootScript
 * receives the event and releases the load, so the scene change always waits for the closing
 * animation.
 */
#include "hub/boot/boot_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/boot/game_initer.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "sdk/network.h"

namespace game {

namespace {

constexpr const char* LoadingEventName = "LoadingComplete";

/// Three dots that bounce while loading and gather into a pop when told the
/// load is complete; the pop raises the loading event.
class LoadingDots : public engine::Node {
public:
    LoadingDots() : engine::Node("LoadingDots", engine::Bottom(360, {260, 80})) {
        for (int i = 0; i < 3; ++i) {
            ui::ShapeStyle dot;
            dot.fill = theme::Gold;
            dot.circle = true;
            // The dots sit at x = -80, 0 and 80, so the middle one is already where "Complete"
            // gathers them.
            _dots[i] = &Add<ui::Image>(fmt::format("Dot{}", i), dot, engine::Center({-80.f + 80.f * i, 0}, {40, 40}));
            _dots[i]->SetTouchable(false);
        }
        _animator.AddState("Loop", [this](ui::Animator&) {
            engine::Tween seq = engine::Sequence(_animator);
            for (int i = 0; i < 3; ++i) {
                // Dot i leaves 0.15 s after the one before it and takes 0.25 s up and 0.25 s down.
                // The last one starts at 0.3 and lands at 0.8; the 0.2 s pause then makes a round
                // of 1 second.
                seq.Insert(0.15f * i, engine::tween::AnchorMoveY(*_dots[i], 30, 0.25f).Eased(engine::Ease::OutQuad));
                seq.Insert(0.15f * i + 0.25f,
                           engine::tween::AnchorMoveY(*_dots[i], 0, 0.25f).Eased(engine::Ease::InQuad));
            }
            seq.AppendInterval(0.2f);
            return seq;
        });
        _animator.AddState("Complete", [this](ui::Animator& a) {
            engine::Tween seq = engine::Sequence(a);
            for (int i = 0; i < 3; ++i) {
                seq.Join(engine::tween::AnchorMove(*_dots[i], {0, 0}, 0.25f).Eased(engine::Ease::InBack));
                seq.Join(engine::tween::Scale(*_dots[i], 1.6f, 0.25f).Eased(engine::Ease::OutBack));
            }
            // Appended after the joined moves, so the event comes only once the dots have met.
            // Without it the loaded scene would never be activated.
            seq.AppendCallback([&a] { a.RaiseEvent(LoadingEventName); });
            return seq;
        });
        // The two conditions are opposites, so just one of these transitions is open at a time.
        _animator.AddTransition("Loop", "Loop", [](ui::Animator& a) { return !a.GetBool("isComplete"); });
        _animator.AddTransition("Loop", "Complete", [](ui::Animator& a) { return a.GetBool("isComplete"); });
    }
    ui::Animator& Animator() { return _animator; }
    void OnFirstEnable() override { _animator.Play("Loop"); }

private:
    ui::Image* _dots[3]{};
    // This initialiser runs before the constructor body, which is why the states can be added
    // there.
    ui::Animator& _animator = Add<ui::Animator>("LoadingAnimator");
};

}  // namespace

BootScript::BootScript(ui::Animator& loadingAnimator, ui::Label& tagline)
    : engine::Node("BootScript"), _loadingAnimator(loadingAnimator), _tagline(tagline) {}

void TavoBootScript::OnFirstEnable() { FindOrCreateGameManager(); }

// Until Initialize has supplied a function, adverts count as switched on. An empty mode list never
// asks for the message.
bool GameInternetChecker::IsShowNoConnection(GameplayMode mode) const {
    const bool noAdsActive = _noAdsDurationStateFunc && _noAdsDurationStateFunc().first;
    return !noAdsActive && !sdk::network::IsOnline() &&
           std::find(_checkGameplayModes.begin(), _checkGameplayModes.end(), mode) != _checkGameplayModes.end();
}

bool BootScript::IsBootReady() const {
    GameManager* hub = GameManager::Instance();
    // The limit lies just under 0.9 so that a float progress of 0.9 passes the strict comparison.
    // Before OnFirstEnable has started a load the answer is false.
    return hub && hub->IsReady() && _loadSceneOp && _loadSceneOp->Progress() > 0.8999f;
}

// The name is not looked at: whatever event this animator raises releases the load.
void BootScript::OnReceiveLoadingAnimEvent(const std::string&) {
    if (_loadSceneOp) _loadSceneOp->AllowActivation(true);
}

namespace {
constexpr const char* TaglineKey = "UI/boot.tagline";
constexpr const char* TaglineText = "Read the clues. Find the criminals.";

engine::Routine BootSequence(BootScript& boot, ui::Animator& animator) {
    float waited = 0;
    const float cap = 8;
    for (;;) {
        co_await engine::EndOfFrame{};
        // Being ready ends the wait on that frame; otherwise it ends once the summed frame times
        // reach 8 seconds, and the boot goes on all the same. At a steady 60 frames a second that
        // is about 480 passes.
        if (waited < cap && !boot.IsBootReady())
            waited += engine::time::DeltaTime();
        else
            break;
    }
    // This second is added after a timeout too, so the closing animation is asked for after about
    // 9 seconds at the latest.
    co_await engine::Seconds{1};
    animator.SetBool("isComplete", true);
}
}  // namespace

void BootScript::OnFirstEnable() {
    _loadingAnimator.EventCallback.Connect(*this, [this](const std::string& name) { OnReceiveLoadingAnimEvent(name); });
    // The hub has to exist before the tagline is translated and before the menu test below.
    GameManager& hub = FindOrCreateGameManager();
    _tagline.SetText(L10NString(TaglineKey, TaglineText).LocalizedValue());
    if (hub.MainLevelManager().CanGoToMenu()) {
        _target = GameConstants::SceneNameMainMenu;
    } else {
        // Cleared before the load begins, and only on the way to the gameplay scene.
        GameManager::MenuIsFirstTime = false;
        _target = GameConstants::SceneNameGameplay;
    }
    if (!engine::scenes::IsRegistered(_target)) {
        // Without the scene there is nowhere to go: say so and stay on the title.
        engine::log::Error(fmt::format("Boot: the scene \"{}\" is not part of this build", _target));
        // No load and no routine exist on this path, so "isComplete" stays unset and the dots go
        // on bouncing.
        return;
    }
    // False holds the finished load back until OnReceiveLoadingAnimEvent allows it. Assign it
    // before the routine starts, because IsBootReady reads it.
    _loadSceneOp = engine::scenes::LoadAsync(_target, false);
    engine::Start(*this, BootSequence(*this, _loadingAnimator));
}

BootScene::BootScene() : engine::Scene("Boot") {
    GetCamera().SetBackground(theme::NightBottom);
    engine::Node& canvas = GetCanvas();
    canvas.Add<ui::Gradient>("Background", theme::NightTop, theme::NightBottom);
    auto& emblem =
        canvas.Add<ui::Image>("Emblem", engine::Sprite::Emoji("🕵️"), engine::Center({0, 260}, {320, 320}));
    emblem.SetTouchable(false);
    auto& title = canvas.Add<ui::Label>("Title", theme::Heading, engine::Center({0, -20}, {900, 140}), "Casebook");
    // Styles are changed on a copy, here and for the tagline, so the shared theme keeps its own
    // values.
    engine::TextStyle big = title.GetStyle();
    big.size = 110;
    title.SetStyle(big);
    engine::TextStyle taglineStyle = theme::OnDark;
    taglineStyle.autoSize = true;
    auto& tagline = canvas.Add<ui::Label>("Tagline", taglineStyle, engine::Center({0, -150}, {960, 110}), TaglineText);
    auto& dots = canvas.Add<LoadingDots>();
    // Comes last because BootScript keeps references to the dots' animator and to the tagline.
    canvas.Add<BootScript>(dots.Animator(), tagline);
}

// Only the factory is stored here; the scene itself is built when the factory is called.
void RegisterBootScene() {
    engine::scenes::Register("Boot", [] { return std::make_unique<BootScene>(); });
}

}  // namespace game
