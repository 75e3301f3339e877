#pragma once
// The playtest driver: runs the game headless on a virtual clock and answers
// one command a line with one JSON line. Features add their own commands
// through engine/playtest.h.
#include <cstdio>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "app/frame_times.h"
#include "engine/json.h"
#include "engine/math.h"
#include "engine/playtest.h"

namespace engine {
class App;
class Node;
}  // namespace engine

namespace casebook {

class Playtest final : public engine::playtest::Driver {
public:
    static constexpr float FrameSeconds = 1.f / 60.f;
    /// How long a touch command waits for its target to take the touch.
    static constexpr float TouchWaitSeconds = 5.f;

    /// Drives `app`, writing answers to `out`. Registers as the running driver.
    Playtest(engine::App& app, std::FILE* out);
    ~Playtest() override;
    /// Answers every line of `in`, then closes the game as closing its window
    /// does. Gives 1 when any command failed, else 0.
    int RunScript(std::istream& in);
    /// Runs one line (comments and blank lines give null: nothing to answer).
    engine::Json Run(const std::string& line) override;

    // engine::playtest::Driver
    void RunFrames(int frames) override;
    bool RunUntil(const std::function<bool()>& done, float seconds) override;
    void TapAt(engine::Vec2 point) override;
    bool Tap(std::string_view target, std::string* error = nullptr) override;
    engine::Rect ScreenRect(const engine::Node& node) override;
    bool IsVisible(const engine::Node& node) override;
    bool IsReachable(const engine::Node& node) override;
    /// Whether a signal asks the script to close (it stays so once seen).
    bool Stopping() override;

    /// A target as a point on screen (top-left pixels), or false with the reason.
    bool ResolvePoint(std::string_view target, engine::Vec2& point, std::string& error);
    /// The same, with the node the target names (null for a point `X,Y`).
    bool ResolveTarget(std::string_view target, engine::Node*& node, engine::Vec2& point, std::string& error);
    /// Whether a touch at `point` (top-left pixels) would be taken by `node`
    /// now: the topmost node hit there is `node`, lies inside it or holds it,
    /// and the button it presses, if any, can be clicked. Else false, with why.
    bool TakesTouch(const engine::Node& node, engine::Vec2 point, std::string& why);
    /// Runs frames until `target` is shown and takes a touch at its centre,
    /// for at most `seconds`; false with why when it does not. A point is
    /// taken as it is: whatever lies there gets the touch.
    bool WaitTouchable(std::string_view target, float seconds, engine::Vec2& point, std::string& error);
    /// The `screen` answer.
    engine::Json Screen();
    /// `legible [PX]`: fails when a visible text is set smaller than PX screen
    /// pixels (24) or does not fit its box; answers the count and the smallest size.
    engine::Json Legible(const std::string& args);
    /// The `stats` answer (and starts counting again).
    engine::Json Stats();
    /// The `look` answer: what on the shown screen falls below the look's
    /// rules (a clipped text, a text under the smallest type size, a text or
    /// button off screen, texts or buttons over one another, a text that
    /// does not stand out from what lies behind it).
    engine::Json Look();

private:
    engine::Json Dispatch(const std::string& command, const std::string& args);
    engine::Json Expect(const std::string& args);
    engine::Vec2 ToEngine(engine::Vec2 point) const;
    /// A rectangle in `node`'s local space, as screen pixels from the top left.
    engine::Rect ScreenRectOf(const engine::Node& node, engine::Rect local);
    engine::Node* FindVisibleByName(std::string_view name);
    engine::Node* FindLabelByText(std::string_view text);
    /// A label to measure, and the screen rectangles of what is drawn over it.
    struct ContrastText {
        engine::Node* node;
        std::vector<engine::Rect> covered;
    };
    /// Adds to `problems` each of `texts` that does not stand out enough
    /// from what is drawn behind it; `typeScale` turns a label's world type
    /// size into canvas pixels.
    void CheckContrast(const std::vector<ContrastText>& texts, float typeScale, engine::Json& problems);
    /// Adds to `problems` each of `icons` (pictures that carry a meaning of
    /// their own, tagged "icon") whose body does not stand out from what is
    /// drawn behind it.
    void CheckIconContrast(const std::vector<engine::Node*>& icons, engine::Json& problems);

    engine::App& _app;
    std::FILE* _out;
    FrameTimes _frameMs, _drawMs;
    long _framesRun = 0;
    bool _stopping = false;  // a signal came: no more commands or frames
    bool _closing = false;   // the closing frame runs whatever came
};

/// Calls `fn` on every node of the current scene, then of the persistent
/// root, depth first: what the screen-reading commands look through.
void ForEachSceneNode(const std::function<void(engine::Node&)>& fn);
/// The text without the blanks (spaces, tabs, line ends) at both ends.
std::string Trim(std::string_view text);
/// Splits a line into words; a double-quoted text is one word and keeps its quotes.
std::vector<std::string> SplitWords(std::string_view line);
/// Strips a comment (a # outside quotes) and surrounding blanks.
std::string StripComment(std::string_view line);
/// The member of `doc` at a JSON pointer ("/cards/0/state"), or null.
engine::Json AtPointer(const engine::Json& doc, std::string_view pointer);

}  // namespace casebook
