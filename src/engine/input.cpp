/*
 * Gathers raw touches, wheel steps, keys and text between frames, settles them into one state per
 * frame, and turns the settled touches into node events. The push functions only store what
 * arrives; BeginFrame folds it into the shared state behind S(), and DispatchPointerEvents then
 * reads that state, so the two run in that order each frame. A press ties a touch id to the node
 * that took it and lasts across frames until the touch ends, its node dies or the same id begins
 * anew.
 */
#include "engine/input.h"

#include <algorithm>
#include <array>

#include "engine/node.h"

namespace engine::input {

namespace {

// Sized by the last enumerator: a key added after RightAlt would index past `held` and `down`.
constexpr size_t kKeys = static_cast<size_t>(Key::RightAlt) + 1;
constexpr float kPinchStart = 400;  // finger distance of a new wheel pinch, pixels

struct Event {
    enum class Kind { Down, Move, Up } kind;
    int id;
    Vec2 pos;
};

struct Press {
    int id;
    Ref<Node> node;
    Vec2 last;
    bool over = true;  // the touch is over the pressed node
};

struct State {
    std::vector<Touch> touches;
    std::vector<Event> queue, deferred;
    // Ids whose further events wait for the next frame.
    std::vector<int> blocked;
    std::array<bool, kKeys> held{}, down{};
    std::vector<std::pair<Key, bool>> keyEvents;
    std::string typed, pendingText;
    // Sum of the wheel steps since the last frame; zero counts as no step, even when opposite
    // steps cancel out.
    float pinch = 0;
    Vec2 pinchCenter;
    bool pinchThisFrame = false;
    std::vector<Press> presses;
    // Scratch for raycasts, overwritten by IsOver too, so its contents don't outlast the next one.
    std::vector<Node*> hits;
    Ref<Node> focus;
    Vec2 screen{540, 960};
};

State& S() {
    static State s;
    return s;
}

// The pointer is good only until `touches` grows or shrinks.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.id == id) return &t;
    return nullptr;
}

bool IsPinch(int id) { return id == PinchTouchA || id == PinchTouchB; }

void SettlePinch() {
    auto& s = S();
    Touch* a = FindTouch(PinchTouchA);
    Touch* b = FindTouch(PinchTouchB);
    // Kept apart because `pinch` is zeroed below, while DispatchPointerEvents still has to know of
    // the step.
    s.pinchThisFrame = s.pinch != 0;
    if (!s.pinchThisFrame) {
        // The first frame without a wheel step lifts both fingers.
        for (Touch* t : {a, b})
            if (t && t->phase != TouchPhase::Ended) t->phase = TouchPhase::Ended;
        return;
    }
    // A running pinch goes on from its present spread. With no fingers yet and a step of 40 around
    // (540, 960), before is 400 and after 440, so the fingers stand at x 320 and 760 with deltas
    // of -20 and 20.
    const float before = (a && b) ? Vec2::Distance(a->position, b->position) : kPinchStart;
    // The floor keeps the fingers from meeting or crossing, and the deltas follow the capped
    // distance: from 30, a step of -50 gives 10, hence `half` is -10.
    const float after = std::max(10.f, before + s.pinch);
    const float half = (after - before) / 2;
    const Vec2 center = s.pinchCenter;
    if (!a || !b) {
        std::erase_if(s.touches, [](const Touch& t) { return IsPinch(t.id); });
        s.touches.push_back({PinchTouchA, {}, {}, TouchPhase::Moved});
        s.touches.push_back({PinchTouchB, {}, {}, TouchPhase::Moved});
        // Looked up again, since the pushes may have moved the vector's storage.
        a = FindTouch(PinchTouchA);
        b = FindTouch(PinchTouchB);
    }
    a->position = center - Vec2{after / 2, 0};
    a->deltaPosition = {-half, 0};
    a->phase = TouchPhase::Moved;
    b->position = center + Vec2{after / 2, 0};
    b->deltaPosition = {half, 0};
    b->phase = TouchPhase::Moved;
    s.pinch = 0;
}

/// Hands the event to `start`, then to its ancestors until one takes it.
Node* Deliver(Node* start, PointerEvent& e) {
    Ref<Node> current(start);
    while (Node* n = current.Get()) {
        // Taken before the handler runs, which may detach or destroy the node; bubbling then still
        // follows the old parent.
        Ref<Node> parent(n->GetParent());
        if (n->IsLive()) {
            n->OnPointer(e);
            if (e.handled) return n;
        }
        current = parent;
    }
    return nullptr;
}

/// Whether the topmost hit at `p` is `node` or lies inside it.
bool IsOver(Node& node, Vec2 p) {
    auto& hits = S().hits;
    RaycastAll(p, hits);
    return !hits.empty() && (hits.front() == &node || hits.front()->IsDescendantOf(node));
}

Press* FindPress(int id) {
    for (auto& p : S().presses)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

const std::vector<Touch>& Touches() { return S().touches; }
int TouchCount() { return static_cast<int>(S().touches.size()); }
bool GetKeyDown(Key key) { return S().down[static_cast<size_t>(key)]; }
bool GetKey(Key key) { return S().held[static_cast<size_t>(key)]; }
const std::string& TypedText() { return S().typed; }
Node* GetFocus() { return S().focus.Get(); }
void SetFocus(Node* node) { S().focus = Ref<Node>(node); }
Vec2 ScreenSize() { return S().screen; }
void SetScreenSize(Vec2 size) { S().screen = size; }

void PushTouchDown(int id, Vec2 p) { S().queue.push_back({Event::Kind::Down, id, p}); }
void PushTouchMove(int id, Vec2 p) { S().queue.push_back({Event::Kind::Move, id, p}); }
void PushTouchUp(int id, Vec2 p) { S().queue.push_back({Event::Kind::Up, id, p}); }

void PushPinch(float pixels, Vec2 center) {
    S().pinch += pixels;
    // Steps add up, but the latest centre wins.
    S().pinchCenter = center;
}

void PushKey(Key key, bool down) { S().keyEvents.emplace_back(key, down); }
void PushText(const std::string& utf8) { S().pendingText += utf8; }

void BeginFrame() {
    auto& s = S();
    // An ended touch stays visible for the frame in which it ended and goes here, which frees its
    // id for a new Down.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // One change of phase per touch and frame: what follows a begin or an end
    // waits for the next frame, in order.
    s.deferred.clear();
    s.blocked.clear();
    for (const Event& e : s.queue) {
        // Once one event of a touch waits, its later ones wait too, or they would overtake it.
        // Down, Move and Up queued together give Began in this frame; Move and Up are both applied
        // in the next, which shows Ended with their summed delta.
        if (std::find(s.blocked.begin(), s.blocked.end(), e.id) != s.blocked.end()) {
            s.deferred.push_back(e);
            continue;
        }
        Touch* t = FindTouch(e.id);
        const bool justBegan = t && t->phase == TouchPhase::Began;
        if (e.kind == Event::Kind::Down) {
            // A Down for a touch that is already present is ignored.
            if (!t) s.touches.push_back({e.id, e.pos, {}, TouchPhase::Began});
            continue;
        }
        if (!t) continue;
        if (justBegan) {
            s.deferred.push_back(e);
            s.blocked.push_back(e.id);
            continue;
        }
        // Adds up over several moves: from x 10 to 14 to 20 makes a delta of 10.
        t->deltaPosition += e.pos - t->position;
        t->position = e.pos;
        if (e.kind == Event::Kind::Move) {
            t->phase = TouchPhase::Moved;
        } else {
            t->phase = TouchPhase::Ended;
            s.blocked.push_back(e.id);
        }
    }
    // The deferred events become the head of the next frame's queue; the spent ones are cleared
    // when that frame begins.
    s.queue.swap(s.deferred);
    SettlePinch();

    s.down.fill(false);
    for (auto [key, isDown] : s.keyEvents) {
        const auto k = static_cast<size_t>(key);
        // Repeats of a held key are no new press. A key pressed and released within one frame
        // still shows in `down`, though `held` ends false.
        if (isDown && !s.held[k]) s.down[k] = true;
        s.held[k] = isDown;
    }
    s.keyEvents.clear();
    s.typed.swap(s.pendingText);
    s.pendingText.clear();
}

void DispatchPointerEvents() {
    auto& s = S();
    std::erase_if(s.presses, [](const Press& p) { return !p.node; });
    const auto touches = s.touches;  // handlers may feed new input
    for (const Touch& t : touches) {
        if (IsPinch(t.id)) continue;
        PointerEvent e;
        e.touchId = t.id;
        e.screen = t.position;
        if (t.phase == TouchPhase::Began) {
            RaycastAll(t.position, s.hits);
            if (s.hits.empty()) continue;
            Node* top = s.hits.front();
            e.kind = PointerEvent::Kind::Down;
            e.pressed = top;
            // Delivered before the press is recorded, because the node that takes the event
            // becomes the pressed one.
            Node* taker = Deliver(top, e);
            std::erase_if(s.presses, [&](const Press& p) { return p.id == t.id; });
            s.presses.push_back({t.id, Ref<Node>(taker ? taker : top), t.position, true});
            continue;
        }
        Press* press = FindPress(t.id);
        // A touch that began over nothing has no press and sends no events later, even if it moves
        // onto a node.
        if (!press) continue;
        Node* pressed = press->node.Get();
        if (!pressed) continue;
        e.pressed = pressed;
        if (t.phase == TouchPhase::Moved) {
            e.kind = PointerEvent::Kind::Drag;
            e.delta = t.position - press->last;
            // Stored before delivery: the handler may change `presses`, which is why the press is
            // looked up again below.
            press->last = t.position;
            Deliver(pressed, e);
            // Leaving the pressed node, or coming back to it, is told to it alone.
            Ref<Node> keep(pressed);
            if (Node* still = keep.Get(); still && (press = FindPress(t.id))) {
                const bool over = IsOver(*still, t.position);
                if (over != press->over) {
                    press->over = over;
                    PointerEvent edge = e;
                    edge.kind = over ? PointerEvent::Kind::Enter : PointerEvent::Kind::Exit;
                    edge.delta = {};
                    if (still->IsLive()) still->OnPointer(edge);
                }
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            Ref<Node> keep(pressed);
            const int id = t.id;
            e.kind = PointerEvent::Kind::Up;
            e.delta = t.position - press->last;
            // Removed before Up is delivered, so the handler finds the press already over.
            std::erase_if(s.presses, [&](const Press& p) { return p.id == id; });
            Deliver(pressed, e);
            // A cancelled touch, or a node that died while handling Up, gives no click.
            if (t.phase == TouchPhase::Cancelled || !keep) continue;
            if (IsOver(*keep.Get(), t.position)) {
                PointerEvent click;
                click.kind = PointerEvent::Kind::Click;
                click.touchId = id;
                click.screen = t.position;
                click.pressed = keep.Get();
                Deliver(keep.Get(), click);
            }
        }
    }
    if (s.pinchThisFrame) {
        RaycastAll(s.pinchCenter, s.hits);
        if (!s.hits.empty()) {
            const Touch* b = FindTouch(PinchTouchB);
            PointerEvent e;
            e.kind = PointerEvent::Kind::Scroll;
            e.screen = s.pinchCenter;
            // Each finger moved half the step, so twice one finger's delta is the whole: a step of
            // 40 scrolls by 40.
            e.delta = {0, b ? b->deltaPosition.x * 2 : 0};
            Deliver(s.hits.front(), e);
        }
    }
}

// Also drops focus and queued input, and puts the screen size back to its default.
void Reset() { S() = State{}; }

}  // namespace engine::input
