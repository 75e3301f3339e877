/*
 * Puts one node under the persistent root that holds the debug canvas with the options panel, the
 * finger cursor and the corner. F1, the corner, the option table's hide and reopen requests and
 * the playtest command `debug` all act on that one panel. The option table must exist before the
 * node, whose constructor takes a reference to it and connects to its callbacks. The clock keys
 * and the cursor are nodes of their own that poll the input every update.
 */
#include "devtools/debug_tools.h"

#include <fmt/format.h>

#include "devtools/debug_corner.h"
#include "devtools/debug_options.h"
#include "devtools/debug_panel.h"
#include "devtools/debug_samples.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/json.h"
#include "engine/log_mark.h"
#include "engine/overlay_canvas.h"
#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "hub/game_manager.h"

namespace game {

namespace {

// Above the hub's own dialogs and loading views.
constexpr int DebugDrawOrder = 3000;

// With the focus held somewhere, such as a text field, the key counts as typing and the shortcut
// stays quiet.
bool ShortcutDown(engine::Key key) { return !engine::input::GetFocus() && engine::input::GetKeyDown(key); }

/// The root of the tools: the panel's canvas, the corner that opens it by
/// touch, the clock keys and the cursor.
class DebugTools : public engine::Node {
public:
    explicit DebugTools(DebugOptions& options)
        : Node("DebugTools"),
          _canvas(Add<engine::OverlayCanvas>("DebugCanvas", DebugDrawOrder)),
          _panel(_canvas.Add<DebugPanel>(options)) {
        Add<GameCheat>();
        _canvas.Add<FingerCursor>();
        // Over the panel, so a hold that closes it shows its ring too.
        _canvas.Add<DebugCorner>().HeldCallback.Connect(*this, [this] { TogglePanel(); });
        _panel.ImmediateHide();
        options.HidePanelRequested.Connect(*this, [this] { _panel.ImmediateHide(); });
        // Hidden at once first, so a panel that is already open plays its opening again from the
        // closed state.
        options.ReopenPanelRequested.Connect(*this, [this] {
            _panel.ImmediateHide();
            _panel.AnimateShow();
        });
        RegisterCommand(options);
        RegisterDebugSamples(*this);
    }

    void Update(float) override {
        // Read directly, not through ShortcutDown, so F1 also works while a field has the focus.
        if (engine::input::GetKeyDown(engine::Key::F1)) TogglePanel();
    }

private:
    // F1 and a hold in the corner both open the panel, and close it again.
    void TogglePanel() {
        if (_panel.IsShow())
            _panel.AnimateHide();
        else
            _panel.AnimateShow();
    }

    // `debug` lists the options; `debug NAME` reads one (runs an action);
    // `debug NAME VALUE` writes it as the panel does.
    void RegisterCommand(DebugOptions& options) {
        // The callback keeps references to this node and to the option table, so the table must
        // live as long as the command can run.
        engine::playtest::RegisterCommand(*this, "debug", [this, &options](const std::string& args) {
            engine::Json answer = engine::Json::Object();
            const size_t space = args.find(' ');
            // Only the first space splits: `debug NAME a b` gives the value "a b". Without a
            // space, find returns npos, substr takes the whole text as the name and the value
            // stays empty.
            const std::string name = args.substr(0, space);
            const std::string value = space == std::string::npos ? std::string() : args.substr(space + 1);
            if (name.empty()) {
                engine::Json names = engine::Json::Array();
                for (const DebugOption& o : options.Options()) names.Push(o.Name);
                answer.Set("options", names);
                answer.Set("shown", _panel.IsShow());
                return answer;
            }
            const DebugOption* option = options.Find(name);
            if (!option) return engine::playtest::Fail("no debug option " + name);
            // An action runs even with an empty value; for the other kinds an empty value means a
            // plain read.
            if (option->Kind == DebugOptionKind::Action || !value.empty()) {
                // Marks are compared by serial, not by text, so an option that logs the same line
                // as before still counts as having logged.
                const engine::log::ErrorMark before = engine::log::LastError();
                const std::string error = DebugOptions::Apply(*option, value);
                if (!error.empty()) return engine::playtest::Fail(error);
                // What an option logged when it could not act, as the panel shows it.
                const engine::log::ErrorMark after = engine::log::LastError();
                if (after.serial != before.serial) answer.Set("logged", after.line);
                _panel.Refresh();
            }
            answer.Set("name", option->Name);
            answer.Set("category", option->Category);
            // Read back from the option after the write, so the answer gives the value it now
            // reports rather than the text that was passed in.
            answer.Set("value", DebugOptions::ReadValue(*option));
            return answer;
        });
    }

    // Members are built in the order of declaration, and the panel is added to the canvas, so
    // _canvas must stay first.
    engine::OverlayCanvas& _canvas;
    DebugPanel& _panel;
};

}  // namespace

void InstallDebugTools() {
    // A table that already exists means the tools are installed, so a second call does nothing.
    // Install must set Current(), which is dereferenced below.
    if (!engine::app::IsDebug() || DebugOptions::Current()) return;
    DebugOptions::Install();
    engine::scenes::Persistent().Add<DebugTools>(*DebugOptions::Current());
}

void GameCheat::OnCreated() {
    if (!engine::app::IsDebug()) Destroy();
}

void GameCheat::Update(float) {
    if (!ShortcutDown(engine::Key::D)) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const bool alt = engine::input::GetKey(engine::Key::LeftAlt) || engine::input::GetKey(engine::Key::RightAlt);
    hub->AddDebugSecondAdd(alt ? -1 : 1);
}

FingerCursor::FingerCursor() : Node("FingerCursor", engine::Fill()) {
    auto& image = Add<ui::Image>("Finger", engine::Sprite::Emoji("\U0001F446"), engine::Center({120, 120}));
    // The picture lies under the pointer and would otherwise take the taps meant for what is below
    // it.
    image.SetRaycastTarget(false);
    image.SetActive(_isCursorEnabled);
    _image.Reset(&image);
}

void FingerCursor::Update(float) {
    // The cast holds because the constructor stores a ui::Image here and nothing else sets the
    // reference.
    auto* image = static_cast<ui::Image*>(_image.Get());
    if (!image) return;
    if (ShortcutDown(engine::Key::Space)) {
        _isCursorEnabled = !_isCursorEnabled;
        image->SetActive(_isCursorEnabled);
    }
    if (!_isCursorEnabled) return;
    engine::Scene* scene = engine::scenes::Current();
    for (const engine::Touch& touch : engine::input::Touches()) {
        // Only the touch with id 0 moves the finger; further touches are ignored.
        if (touch.id != 0) continue;
        if (scene) image->SetPosition(scene->GetCanvas().ScreenToCanvas(touch.position));
        const bool held = touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Cancelled;
        image->SetSprite(engine::Sprite::Emoji(held ? "\U0001F447" : "\U0001F446"));
    }
}

}  // namespace game
