#pragma once
// Hooks for the playtest driver. Features register the driver commands that
// drive them (`start`, `board`, `give`, ...) and resolvers for targets only they
// know (a card's grid label); commands that play reach the running driver
// through `GetDriver()`. Nothing here runs unless the driver does.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"

namespace engine {
class Node;
class Object;
}  // namespace engine

namespace engine::playtest {

/// A command takes the rest of its line (trimmed) and answers with the members
/// of its JSON line (an object; "ok" is added by the driver), or `Fail(...)`.
using Handler = std::function<Json(const std::string& args)>;
/// An answer that fails the command with this error.
Json Fail(std::string_view error);
bool IsFailure(const Json& answer);

/// Registers or replaces a command. With an owner it is forgotten when the owner dies.
void RegisterCommand(std::string name, Handler handler);
void RegisterCommand(const Object& owner, std::string name, Handler handler);
/// The handler of a command, or an empty function when there is none.
Handler FindCommand(std::string_view name);
std::vector<std::string> CommandNames();

/// Turns a target text into the node to touch, or null when it is not its kind.
/// Resolvers are asked in the order they were added; each dies with its owner.
using Resolver = std::function<Node*(std::string_view target)>;
void AddResolver(const Object& owner, Resolver resolver);
Node* Resolve(std::string_view target);

/// What a node that catches a touch says of a touch command aimed at `target`:
/// `Taken` when the touch reaches `target` all the same (an overlay that hands
/// on the touches that start on the part it lights), `Refused` when it lets
/// the touch fall to nothing for now (a shade that takes no tap yet),
/// `NoSay` to leave it to the hit test. Asked in the order they were added;
/// each dies with its owner.
enum class TouchVerdict { NoSay, Taken, Refused };
using TouchRule = std::function<TouchVerdict(const Node& hit, const Node& target)>;
void AddTouchRule(const Object& owner, TouchRule rule);
TouchVerdict JudgeTouch(const Node& hit, const Node& target);

/// The running driver, for commands that play. Points and rectangles are
/// screen pixels from the top left, as in the driver's answers.
class Driver {
public:
    virtual ~Driver() = default;
    /// Runs frames of the virtual clock (1/60 s each).
    virtual void RunFrames(int frames) = 0;
    /// Runs frames until `done` holds or `seconds` of virtual time have passed.
    virtual bool RunUntil(const std::function<bool()>& done, float seconds) = 0;
    /// Taps a point or a target the way a player does (hit testing included).
    virtual void TapAt(Vec2 point) = 0;
    virtual bool Tap(std::string_view target, std::string* error = nullptr) = 0;
    /// The node's bounding rectangle on screen.
    virtual Rect ScreenRect(const Node& node) = 0;
    /// Active, not transparent, not scaled to nothing, and on screen inside its clipping.
    virtual bool IsVisible(const Node& node) = 0;
    /// Visible, and a touch at its centre reaches it or one of its children first.
    virtual bool IsReachable(const Node& node) = 0;
    /// Runs another command line and gives its answer (with "ok").
    virtual Json Run(const std::string& line) = 0;
    /// Whether a signal is closing the run: frames no longer advance, so a
    /// command that loops on its own must end (its answer is dropped).
    virtual bool Stopping() = 0;
};
/// Null outside the playtest driver.
Driver* GetDriver();
void SetDriver(Driver* driver);

}  // namespace engine::playtest
