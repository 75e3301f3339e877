// A real window with one screen built as docs/architecture.md shows it. It
// prints where its button is, in window pixels, and exits 0 once the button
// is clicked (the mouse arrives as a touch), 2 when nothing comes in time.
#include <cstdio>
#include <string>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace {

/// The case list: a title and an open button. Its owner decides what a tap does.
class CaseListView : public engine::Node {
public:
    CaseListView() : Node("CaseList", engine::Fill()) {
        _open.Clicked.Connect(*this, [this] { OpenCallback(); });
    }
    engine::Signal<> OpenCallback;
    const ui::Button& OpenButton() const { return _open; }

private:
    ui::Label& _title = Add<ui::Label>("Title", theme::Title, engine::TopStrip(120, 140), "Cases");
    ui::Button& _open = Add<ui::Button>("Open", theme::GoldButton, engine::Bottom(160, {640, 150}), "Open");
};

/// Tells where to click once the screen is laid out, and gives up in time.
class Watch : public engine::Node {
public:
    Watch(const CaseListView& view, int& code) : Node("Watch"), _view(view), _code(code) {}
    void Update(float) override {
        if (!_told) {
            _told = true;
            const engine::Node& button = _view.OpenButton();
            engine::Rect local = button.GetLocalRect();
            engine::Vec2 world = button.LocalToWorld(local.Center());
            engine::Vec2 screen = engine::scenes::Current()->GetCamera().WorldToScreen(world);
            engine::Vec2 size = engine::app::Get().ScreenSize();
            std::printf("click %d %d\n", static_cast<int>(screen.x), static_cast<int>(size.y - screen.y));
            std::fflush(stdout);
        }
        if (engine::time::UnscaledTime() > 20) {
            _code = 2;
            engine::app::Get().Quit();
        }
    }

private:
    const CaseListView& _view;
    int& _code;
    bool _told = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_check CONTENT_DIR\n");
        return 3;
    }
    engine::App app;
    engine::AppConfig config;
    config.title = "Casebook window check";
    if (!app.Init(config)) return 3;
    engine::assets::SetContentRoot(argv[1]);
    if (!engine::assets::BuildIndex() || !engine::text::Init(argv[1])) return 3;

    int code = 2;
    engine::scenes::Register("Cases", [&code] {
        auto scene = std::make_unique<engine::Scene>("Cases");
        auto& view = scene->GetCanvas().Add<CaseListView>();
        view.OpenCallback.Connect(view, [&code] {
            code = 0;
            engine::app::Get().Quit();
        });
        scene->GetCanvas().Add<Watch>(view, code);
        return scene;
    });
    engine::scenes::Load("Cases");
    app.Run();
    engine::app::ResetGlobals();
    app.Shutdown();
    return code;
}
