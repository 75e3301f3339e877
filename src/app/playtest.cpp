/*
 * Plays a script against the game by turning each line into pushed input, a query or a run of
 * frames. RunScript reads the lines, Run strips and splits one and shapes its answer, and Dispatch
 * carries it out, trying its own commands before the registered ones. Input commands push events
 * and then call RunFrames, the one place here that steps the app, so time in a script is counted
 * in frames of a sixtieth of a second. Once a signal is seen, RunFrames does nothing, waiting
 * loops run out quickly, and RunScript goes on to its closing frame.
 */
#include "app/playtest.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "hub/foundation/string_extension.h"

namespace casebook {

using engine::Json;
using engine::Vec2;
namespace hooks = engine::playtest;

namespace {

std::string Unquote(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
}

bool ParseSeconds(const std::string& text, float& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text must be a number: an empty text leaves end on a null character too, so it
    // needs its own test, and strtod also accepts inf and nan. Negative values pass, so callers
    // that need a duration test the sign themselves. On failure out keeps its value.
    if (text.empty() || *end || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.001 s is none, and a negative time gives 0.
int FramesFor(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds / Playtest::FrameSeconds))); }

const std::map<std::string, engine::Key, std::less<>>& KeyNames() {
    using engine::Key;
    // Built on the first call and then shared. The transparent comparator lets the key command
    // look up a string_view without making a string.
    static const std::map<std::string, Key, std::less<>> names = [] {
        std::map<std::string, Key, std::less<>> m{
            {"escape", Key::Escape}, {"back", Key::Back},   {"enter", Key::Enter},
            {"return", Key::Enter},  {"space", Key::Space}, {"backspace", Key::Backspace},
            {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
            {"up", Key::Up},         {"down", Key::Down},   {"tab", Key::Tab},
            {"f1", Key::F1},         {"f2", Key::F2},       {"f3", Key::F3},
            {"f4", Key::F4},         {"alt", Key::LeftAlt}, {"ralt", Key::RightAlt}};
        // Letters, and digits below, are reached by offset, so the Key values from A and from Num0
        // must stay consecutive and in order.
        for (int i = 0; i < 26; ++i)
            m[std::string(1, static_cast<char>('a' + i))] = static_cast<Key>(static_cast<int>(Key::A) + i);
        for (int i = 0; i < 10; ++i)
            m[std::string(1, static_cast<char>('0' + i))] = static_cast<Key>(static_cast<int>(Key::Num0) + i);
        return m;
    }();
    return names;
}

}  // namespace

Playtest::Playtest(engine::App& app, std::FILE* out) : _app(app), _out(out) { hooks::SetDriver(this); }

Playtest::~Playtest() {
    // Another driver may have registered since, and it must not be removed by this one's end.
    if (hooks::GetDriver() == this) hooks::SetDriver(nullptr);
}

int Playtest::RunScript(std::istream& in) {
    bool failed = false;
    // One frame first, so the boot scene is entered before the first command.
    RunFrames(1);
    std::string line;
    while (!Stopping() && std::getline(in, line)) {
        Json answer = Run(line);
        // A command cut short by a signal is not answered.
        if (answer.IsNull() || Stopping()) continue;
        failed |= hooks::IsFailure(answer);
        std::string text = answer.Dump();
        std::fprintf(_out, "%s\n", text.c_str());
        // Flushed for each answer, so a program reading through a pipe can react before it sends
        // the next command.
        std::fflush(_out);
    }
    // The end of input, or SIGTERM, closes the game as closing its window does.
    _closing = true;
    // _closing has to be set before this: after a signal RunFrames would otherwise return without
    // running the last frame.
    _app.Quit();
    RunFrames(1);
    return failed ? 1 : 0;
}

Json Playtest::Run(const std::string& raw) {
    std::string line = StripComment(raw);
    if (line.empty()) return Json();
    size_t space = line.find_first_of(" \t");
    std::string command = line.substr(0, space);
    std::string args = space == std::string::npos ? std::string() : Trim(line.substr(space));
    Json answer = Dispatch(command, args);
    if (hooks::IsFailure(answer)) {
        // A failed answer keeps only its error text; whatever else the command put in it is
        // dropped.
        Json failure = Json::Object();
        failure.Set("ok", false);
        failure.Set("error", answer["error"].AsString("failed"));
        return failure;
    }
    Json out = Json::Object();
    out.Set("ok", true);
    answer.ForEach([&](const std::string& key, const Json& value) {
        // The ok written above stands, and one set by a handler is skipped.
        if (key != "ok") out.Set(key, value);
    });
    return out;
}

bool Playtest::Stopping() {
    if (engine::App::IsSignalled()) _stopping = true;
    return _stopping;
}

void Playtest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Once a signal has come, the command running ends on its own guards
        // with no frame more; the script then closes.
        if (!_closing && Stopping()) return;
        // The clock moves before the step, so the frame already sees its new time. Without a
        // manual clock the step still gets the same fixed length.
        if (engine::ManualClock* clock = engine::clock::GetManual()) clock->Advance(FrameSeconds);
        const long drawn = _app.DrawnFrames();
        auto start = std::chrono::steady_clock::now();
        _app.Step(FrameSeconds);
        auto ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
        // A frame's time is its update and layout; what a window's drawing
        // took is counted apart, for the frames that presented something.
        const float drawMs = _app.LastDrawMs();
        _frameMs.Add(std::max(0.f, ms - drawMs));
        if (_app.DrawnFrames() > drawn) _drawMs.Add(drawMs);
        ++_framesRun;
    }
}

bool Playtest::RunUntil(const std::function<bool()>& done, float seconds) {
    int frames = FramesFor(seconds);
    // One more check than frames, so a condition met by the last frame still counts: 1 s gives 60
    // frames and 61 checks, and 0 s a single check with no frame.
    for (int i = 0; i <= frames; ++i) {
        if (done()) return true;
        if (i < frames) RunFrames(1);
    }
    return false;
}

void Playtest::TapAt(Vec2 point) {
    Vec2 p = ToEngine(point);
    // Press and release fall in separate frames, so the game gets to update while the finger is
    // down.
    engine::input::PushTouchDown(0, p);
    RunFrames(1);
    engine::input::PushTouchUp(0, p);
    RunFrames(1);
}

bool Playtest::Tap(std::string_view target, std::string* error) {
    Vec2 point;
    std::string why;
    // Only finds the point. Unlike the tap command, this neither waits for the target nor asks
    // whether it takes the touch.
    if (!ResolvePoint(target, point, why)) {
        if (error) *error = why;
        return false;
    }
    TapAt(point);
    return true;
}

Json Playtest::Expect(const std::string& args) {
    std::vector<std::string> words = SplitWords(args);
    if (words.size() < 3) return hooks::Fail("usage: expect COMMAND POINTER VALUE");
    std::string command = Unquote(words[0]);
    const std::string& pointer = words[1];
    // The value is the rest of the line after the pointer, spaces and all.
    size_t pointerAt = args.find(pointer, args.find(words[0]) + words[0].size());
    // The search for the pointer began after the command word, since a quoted command may contain
    // the same text: in "give /a" /a 3 the second /a is found and the value is 3.
    std::string valueText = Trim(std::string_view(args).substr(pointerAt + pointer.size()));
    // The command really runs, with all its effects, and its answer has ok set, so /ok can be
    // tested as well.
    Json answer = Run(command);
    if (hooks::IsFailure(answer)) return hooks::Fail(command + " failed: " + answer["error"].AsString());
    std::string parseError;
    // Read as JSON first, so 3 is a number and "3" in quotes is a text.
    Json expected = Json::Parse(valueText, &parseError);
    if (!parseError.empty()) expected = Json(valueText);  // a bare word is a text
    Json actual = AtPointer(answer, pointer);
    if (!(actual == expected))
        return hooks::Fail(fmt::format("{} {} is {}, expected {}", command, pointer, actual.Dump(), expected.Dump()));
    Json ok = Json::Object();
    ok.Set("value", actual);
    return ok;
}

Json Playtest::Dispatch(const std::string& command, const std::string& args) {
    using hooks::Fail;
    // Stays without an ok member; Run adds that to each answer that is not a failure.
    Json ok = Json::Object();
    std::vector<std::string> words = SplitWords(args);
    float seconds = 0;
    if (command == "wait") {
        if (words.size() != 1 || !ParseSeconds(words[0], seconds) || seconds < 0) return Fail("usage: wait SECONDS");
        RunFrames(FramesFor(seconds));
        return ok;
    }
    if (command == "until") {
        if (words.empty() || words.size() > 2) return Fail("usage: until TARGET [SECONDS]");
        float limit = 30;
        if (words.size() == 2 && (!ParseSeconds(words[1], limit) || limit < 0)) return Fail("bad SECONDS");
        Vec2 point;
        std::string error;
        long startFrame = _framesRun;
        // Each failed try rewrites error, so the message gives the reason from the last check.
        if (!RunUntil([&] { return ResolvePoint(words[0], point, error); }, limit))
            return Fail(fmt::format("{} after {} s", error, limit));
        // Counts the frames really run and rounds to milliseconds: 7 frames give 0.117.
        ok.Set("seconds", std::round((_framesRun - startFrame) * FrameSeconds * 1000) / 1000);
        return ok;
    }
    if (command == "tap" || command == "hold") {
        // tap TARGET [SECONDS]: SECONDS is how long to wait for the target;
        // hold TARGET SECONDS: how long the finger stays down.
        const bool hold = command == "hold";
        if (words.empty() || words.size() > 2 || (hold && words.size() != 2))
            return Fail(hold ? "usage: hold TARGET SECONDS" : "usage: tap TARGET [SECONDS]");
        float limit = TouchWaitSeconds;
        if (hold && (!ParseSeconds(words[1], seconds) || seconds < 0)) return Fail("bad SECONDS");
        if (!hold && words.size() == 2 && (!ParseSeconds(words[1], limit) || limit < 0)) return Fail("bad SECONDS");
        Vec2 point;
        std::string error;
        if (!WaitTouchable(words[0], limit, point, error)) return Fail(error);
        // Read before the touch, because the tap itself may change what lies at the point.
        std::vector<engine::Node*> hits = engine::input::RaycastAll(ToEngine(point));
        ok.Set("at", Json::Array().Push(std::lround(point.x)).Push(std::lround(point.y)));
        ok.Set("hit", hits.empty() ? std::string() : hits[0]->GetName());
        if (!hold) {
            TapAt(point);
        } else {
            Vec2 p = ToEngine(point);
            engine::input::PushTouchDown(0, p);
            // At least one frame, so that hold with 0 seconds still presses and releases in
            // different frames.
            RunFrames(std::max(1, FramesFor(seconds)));
            engine::input::PushTouchUp(0, p);
            RunFrames(1);
        }
        return ok;
    }
    if (command == "drag") {
        if (words.size() != 2) return Fail("usage: drag TARGET TARGET");
        Vec2 from, to;
        std::string error;
        // The drag starts on what takes the touch; where it ends is only a place.
        if (!WaitTouchable(words[0], TouchWaitSeconds, from, error) || !ResolvePoint(words[1], to, error))
            return Fail(error);
        constexpr int Steps = 12;
        engine::input::PushTouchDown(0, ToEngine(from));
        RunFrames(1);
        // One move a frame, the twelfth exactly on the end point. That point was found before the
        // press, so a target that shifts during the drag is not followed.
        for (int i = 1; i <= Steps; ++i) {
            engine::input::PushTouchMove(0, ToEngine(Vec2::Lerp(from, to, static_cast<float>(i) / Steps)));
            RunFrames(1);
        }
        engine::input::PushTouchUp(0, ToEngine(to));
        RunFrames(1);
        return ok;
    }
    if (command == "pinch") {
        float factor = 0;
        if (words.size() != 1 || !ParseSeconds(words[0], factor) || factor <= 0) return Fail("usage: pinch FACTOR");
        // Two fingers a quarter of the screen apart move to `factor` times that.
        Vec2 size = _app.ScreenSize();
        constexpr int Steps = 10;
        // On a screen 960 high, factor 2 gives 240 in all, or 24 a step; a factor below 1 gives a
        // negative total.
        float total = size.y * 0.25f * (factor - 1);
        for (int i = 0; i < Steps; ++i) {
            engine::input::PushPinch(total / Steps, size * 0.5f);
            RunFrames(1);
        }
        return ok;
    }
    if (command == "key") {
        // "alt+d" holds the keys before the last while the last is pressed.
        std::vector<engine::Key> keys;
        const std::string names = game::StringExtension::ToLowerAscii(Trim(args));
        // The bound includes the size itself, so an empty text or a trailing plus yields an empty
        // name and is refused as unknown.
        for (size_t start = 0; start <= names.size();) {
            size_t end = std::min(names.find('+', start), names.size());
            auto it = KeyNames().find(std::string_view(names).substr(start, end - start));
            if (it == KeyNames().end()) return Fail("unknown key " + args);
            keys.push_back(it->second);
            start = end + 1;
        }
        // Nothing is pressed until every name has been found, so an unknown key cannot leave
        // others held down.
        for (engine::Key key : keys) engine::input::PushKey(key, true);
        RunFrames(1);
        // Released in reverse, so for alt+d the d goes up while alt is still held.
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) engine::input::PushKey(*key, false);
        RunFrames(1);
        return ok;
    }
    if (command == "type") {
        std::string text = Unquote(args);
        if (text.empty()) return Fail("usage: type TEXT");
        engine::input::PushText(text);
        RunFrames(1);
        return ok;
    }
    if (command == "redraw") {
        // Frames drawn whole, as after the window is uncovered: what a full draw costs.
        int frames = 1;
        // atoi gives 0 for a word that does not begin with a number, so the same test refuses it.
        if (words.size() > 1 || (words.size() == 1 && (frames = std::atoi(words[0].c_str())) <= 0))
            return Fail("usage: redraw [FRAMES]");
        for (int i = 0; i < frames; ++i) {
            // Asked for again before each frame, so that every one of them is a full draw.
            _app.Redraw();
            RunFrames(1);
        }
        return ok;
    }
    if (command == "screen") return Screen();
    if (command == "legible") return Legible(args);
    if (command == "stats") return Stats();
    if (command == "look") {
        Json answer = Look();
        // The full answer is given only when the list is empty; otherwise the problems are joined
        // into one error text, and the script counts as failed.
        if (answer["problems"].Size() == 0) return answer;
        std::string all;
        for (size_t i = 0; i < answer["problems"].Size(); ++i)
            all += (i ? "; " : "") + answer["problems"][i].AsString();
        return Fail(all);
    }
    if (command == "expect") return Expect(args);
    if (command == "shot") {
        std::string file = Unquote(args);
        if (file.empty()) return Fail("usage: shot FILE.png");
        if (!_app.Screenshot(file)) return Fail("cannot write " + file);
        ok.Set("file", file);
        return ok;
    }
    if (command == "pause" || command == "resume") {
        _app.SetPaused(command == "pause");
        RunFrames(1);
        return ok;
    }
    if (command == "clock") {
        if (words.size() != 1 || !ParseSeconds(words[0], seconds)) return Fail("usage: clock SECONDS");
        engine::ManualClock* clock = engine::clock::GetManual();
        if (!clock) return Fail("the wall clock is not the driver's");
        // Jumps the clock without running the frames in between. The frame that follows adds its
        // own sixtieth of a second, so after clock 10 the answer is 10 s and one frame later.
        clock->Advance(seconds);
        RunFrames(1);
        ok.Set("utc_micros", static_cast<long long>(clock->UtcMicros()));
        return ok;
    }
    // Looked up last, so a registered command cannot replace a built-in one of the same name.
    if (hooks::Handler handler = hooks::FindCommand(command)) {
        Json answer = handler(args);
        // A handler that returns something other than an object has succeeded with nothing to
        // report.
        return answer.IsObject() ? answer : Json::Object();
    }
    return Fail("unknown command " + command);
}

}  // namespace casebook
