/*
 * Builds tweens for node properties and for getters and setters given by the caller. A factory
 * takes a ValueCore from Make, gives it closures that read and write the value as floats, and lets
 * Finish register it and return the handle; Progress goes through detail::MakeValueTween instead.
 * The getter is called when the tween begins, so a delayed tween starts from the value of that
 * moment. Shakes, punches and jumps add a `shape` that replaces the straight blend. Node closures
 * hold a plain pointer to the node, which is also the owner whose end stops the tween.
 */
#include <cmath>

#include "engine/node.h"
#include "engine/tween_core.h"

namespace engine::tween {

using detail::ValueCore;

namespace {

// A negative duration becomes 0, which Apply treats as progress 1, so the first step lands on the
// end. `components` may be at most 4, the size of the core's arrays.
std::shared_ptr<ValueCore> Make(const Object& owner, float duration, int components) {
    auto core = std::make_shared<ValueCore>();
    core->SetOwner(owner);
    core->duration = std::max(duration, 0.f);
    core->components = components;
    return core;
}

// Register stamps the current frame and UpdateTweens passes over a tween made in it, which leaves
// the caller the rest of that frame to change settings.
Tween Finish(const std::shared_ptr<ValueCore>& core) {
    detail::Register(core);
    return Tween(core);
}

template <class Get, class Set>
Tween Vec2Tween(const Object& owner, Vec2 to, float duration, Get get, Set set) {
    auto core = Make(owner, duration, 2);
    core->to[0] = to.x;
    core->to[1] = to.y;
    core->get = [get](float* v) {
        const Vec2 p = get();
        v[0] = p.x;
        v[1] = p.y;
    };
    core->set = [set](const float* v) { set(Vec2{v[0], v[1]}); };
    return Finish(core);
}

template <class Get, class Set>
Tween FloatTween(const Object& owner, float to, float duration, Get get, Set set) {
    auto core = Make(owner, duration, 1);
    core->to[0] = to;
    core->get = [get](float* v) { v[0] = get(); };
    core->set = [set](const float* v) { set(v[0]); };
    return Finish(core);
}

/// Offsets that swing about the start: `count` points of falling strength
/// whose direction turns by half a circle give or take `randomness` degrees.
void DrawShakePath(std::vector<float>& path, Vec2 strength, int count, float randomness) {
    // Holds one point more than `count`, which stays zero so that the swing comes to rest: 2
    // points take 6 floats, the last pair being (0, 0).
    path.assign(static_cast<size_t>(count) * 2 + 2, 0.f);
    float angle = detail::ShakeRandom(0, 360);
    for (int i = 0; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
        const float rad = angle * math::Pi / 180.f;
        path[2 * i] = std::cos(rad) * strength.x * fade;
        path[2 * i + 1] = std::sin(rad) * strength.y * fade;
        angle += 180 + detail::ShakeRandom(-randomness, randomness);
    }
}

Vec2 OnPath(const std::vector<float>& path, float p) {
    // From the start through every point to the rest position (the last, zero).
    const int segments = static_cast<int>(path.size() / 2);
    // At progress 1 the index k would equal `segments` and read past the path, so the rest
    // position is returned here.
    if (segments <= 0 || p >= 1) return {};
    // With 3 segments and p = 0.5, f is 1.5, so k is 1 and u is 0.5: halfway from the first drawn
    // point to the second.
    const float f = math::Clamp01(p) * static_cast<float>(segments);
    const int k = static_cast<int>(f);
    const float u = f - static_cast<float>(k);
    const Vec2 a = k == 0 ? Vec2{} : Vec2{path[2 * (k - 1)], path[2 * (k - 1) + 1]};
    const Vec2 b{path[2 * k], path[2 * k + 1]};
    return Vec2::Lerp(a, b, u);
}

Tween Shake(Node& node, float duration, Vec2 strength, int vibrato, float randomness, int components,
            std::function<void(float*)> get, std::function<void(const float*)> set) {
    auto core = Make(node, duration, components);
    auto path = std::make_shared<std::vector<float>>();
    // Points per second times seconds, at least 2: a vibrato of 10 over 0.5 seconds gives 5
    // points.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    core->ease = Ease::Linear;
    core->get = std::move(get);
    core->set = std::move(set);
    // Drawn when the tween begins and not again, so later loops repeat the same path. Random
    // numbers are taken in the order shakes begin, not the order they are made.
    core->prepare = [path, strength, count, randomness](ValueCore&) {
        DrawShakePath(*path, strength, count, randomness);
    };
    core->shape = [path](const ValueCore& c, float e, float, float* out) {
        const Vec2 off = OnPath(*path, e);
        for (int i = 0; i < c.components; ++i) out[i] = c.start[i] + (i == 0 ? off.x : off.y);
    };
    return Finish(core);
}

/// A swing towards `punch` and back that dies out, ending where it began.
float PunchWave(float p, int vibrato, float elasticity) {
    // Past 1 the factor 1 - p would turn negative and the swing would grow again.
    if (p >= 1) return 0;
    // `vibrato` counts half swings. With 2 of them and elasticity 0.5, p = 0.25 gives 0.75 and p =
    // 0.75 gives -0.25 * 0.5 = -0.125; elasticity 0 removes the backward swings.
    const float s = std::sin(p * math::Pi * static_cast<float>(std::max(vibrato, 1)));
    return (1 - p) * (s >= 0 ? s : s * elasticity);
}

Tween Punch(Node& node, Vec2 punch, float duration, int vibrato, float elasticity, int components,
            std::function<void(float*)> get, std::function<void(const float*)> set) {
    auto core = Make(node, duration, components);
    core->ease = Ease::Linear;
    core->get = std::move(get);
    core->set = std::move(set);
    core->shape = [punch, vibrato, elasticity](const ValueCore& c, float e, float, float* out) {
        const float w = PunchWave(e, vibrato, elasticity);
        out[0] = c.start[0] + punch.x * w;
        if (c.components > 1) out[1] = c.start[1] + punch.y * w;
    };
    return Finish(core);
}

Tween JumpTween(Node& node, Vec2 to, float power, int jumps, float duration, bool world) {
    auto core = Make(node, duration, 2);
    Node* n = &node;
    core->to[0] = to.x;
    core->to[1] = to.y;
    core->ease = Ease::Linear;
    core->get = [n, world](float* v) {
        const Vec2 p = world ? n->GetWorldPosition() : n->GetLocalPosition();
        v[0] = p.x;
        v[1] = p.y;
    };
    core->set = [n, world](const float* v) {
        if (world)
            n->SetWorldPosition({v[0], v[1]});
        else
            n->SetLocalPosition({v[0], v[1]});
    };
    const int count = std::max(jumps, 1);
    core->shape = [power, count](const ValueCore& c, float e, float p, float* out) {
        // The progress within the current hop. 4 * f * (1 - f) peaks at 1 for f = 0.5, so with 2
        // jumps p = 0.25 is at full `power` and p = 0.5 is back on the line. The line follows the
        // eased `e` but the hops the raw `p`, so an ease changes the travel and not the timing of
        // the hops.
        const float f = p >= 1 ? 0 : p * static_cast<float>(count) - std::floor(p * static_cast<float>(count));
        out[0] = c.start[0] + (c.end[0] - c.start[0]) * e;
        out[1] = c.start[1] + (c.end[1] - c.start[1]) * e + power * 4 * f * (1 - f);
    };
    return Finish(core);
}

}  // namespace

Tween Float(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return FloatTween(owner, to, duration, std::move(get), std::move(set));
}

// Blends as a float and rounds to the nearest whole number, so 2.6 is set as 3, where a plain cast
// would give 2. Whole numbers above 16777216 are not all exact in a float.
Tween Int(const Object& owner, std::function<int()> get, std::function<void(int)> set, int to, float duration) {
    return FloatTween(
        owner, static_cast<float>(to), duration, [get] { return static_cast<float>(get()); },
        [set](float v) { set(static_cast<int>(std::lround(v))); });
}

Tween Vector(const Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    return Vec2Tween(owner, to, duration, std::move(get), std::move(set));
}

Tween Colour(const Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
             float duration) {
    auto core = Make(owner, duration, 4);
    const float t[4] = {to.r, to.g, to.b, to.a};
    std::copy(t, t + 4, core->to);
    core->get = [get](float* v) {
        const Color c = get();
        v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
    };
    core->set = [set](const float* v) { set(Color{v[0], v[1], v[2], v[3]}); };
    return Finish(core);
}

// Begin calls the step once with `begin` set; that call is dropped, so `fn` gets only the eased
// values from Apply.
Tween Progress(const Object& owner, float duration, std::function<void(float)> fn) {
    return detail::MakeValueTween(owner, duration, [fn](float e, bool begin) {
        if (!begin) fn(e);
    });
}

Tween Move(Node& node, Vec2 worldTo, float duration) {
    Node* n = &node;
    return Vec2Tween(
        node, worldTo, duration, [n] { return n->GetWorldPosition(); }, [n](Vec2 p) { n->SetWorldPosition(p); });
}

Tween LocalMove(Node& node, Vec2 localTo, float duration) {
    Node* n = &node;
    return Vec2Tween(
        node, localTo, duration, [n] { return n->GetLocalPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); });
}

Tween AnchorMove(Node& node, Vec2 anchoredTo, float duration) {
    Node* n = &node;
    return Vec2Tween(
        node, anchoredTo, duration, [n] { return n->GetPosition(); }, [n](Vec2 p) { n->SetPosition(p); });
}

Tween AnchorMoveX(Node& node, float x, float duration) {
    Node* n = &node;
    return FloatTween(
        node, x, duration, [n] { return n->GetPosition().x; },
        [n](float v) {
            // Y is read afresh at each step, so an AnchorMoveY on the same node can run alongside;
            // AnchorMove would write both axes.
            n->SetPosition({v, n->GetPosition().y});
        });
}

Tween AnchorMoveY(Node& node, float y, float duration) {
    Node* n = &node;
    return FloatTween(
        node, y, duration, [n] { return n->GetPosition().y; },
        [n](float v) {
            n->SetPosition({n->GetPosition().x, v});
        });
}

Tween Size(Node& node, Vec2 sizeDeltaTo, float duration) {
    Node* n = &node;
    return Vec2Tween(
        node, sizeDeltaTo, duration, [n] { return n->GetSizeDelta(); }, [n](Vec2 s) { n->SetSizeDelta(s); });
}

Tween Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }

Tween Scale(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return Vec2Tween(
        node, to, duration, [n] { return n->GetScale(); }, [n](Vec2 s) { n->SetScale(s); });
}

// Blends the plain number and does not look for the shorter way round: from 350 to 10 it runs back
// through 180.
Tween Rotate(Node& node, float degreesTo, float duration) {
    Node* n = &node;
    return FloatTween(
        node, degreesTo, duration, [n] { return n->GetRotation(); }, [n](float v) { n->SetRotation(v); });
}

Tween Turn(Node& node, float degreesTo, float duration) {
    Node* n = &node;
    return FloatTween(
        node, degreesTo, duration, [n] { return n->GetTurn(); }, [n](float v) { n->SetTurn(v); });
}

Tween Fade(Node& node, float opacityTo, float duration) {
    Node* n = &node;
    return FloatTween(
        node, opacityTo, duration, [n] { return n->GetOpacity(); }, [n](float v) { n->SetOpacity(v); });
}

// Sets the start plus an offset, so other changes to the position during the shake are overwritten
// at its next step.
Tween ShakePosition(Node& node, float duration, Vec2 strength, int vibrato, float randomness) {
    Node* n = &node;
    return Shake(
        node, duration, strength, vibrato, randomness, 2,
        [n](float* v) {
            v[0] = n->GetPosition().x;
            v[1] = n->GetPosition().y;
        },
        [n](const float* v) {
            n->SetPosition({v[0], v[1]});
        });
}

Tween ShakeScale(Node& node, float duration, float strength, int vibrato) {
    Node* n = &node;
    // Both axes swing together, so the shape is kept.
    return Shake(
        node, duration, {strength, strength}, vibrato, 90, 1, [n](float* v) { v[0] = n->GetScale().x; },
        [n](const float* v) {
            const Vec2 s = n->GetScale();
            // Scales y by the same ratio as x: at (2, 4) a new x of 2.5 gives k = 1.25 and y = 5.
            // With x at 0 there is no ratio, so y is left as it is.
            const float k = s.x != 0 ? v[0] / s.x : 1;
            n->SetScale({v[0], s.y * k});
        });
}

Tween ShakeRotation(Node& node, float duration, float strength, int vibrato) {
    Node* n = &node;
    return Shake(
        node, duration, {strength, strength}, vibrato, 90, 1, [n](float* v) { v[0] = n->GetRotation(); },
        [n](const float* v) { n->SetRotation(v[0]); });
}

Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    Node* n = &node;
    return Punch(
        node, punch, duration, vibrato, elasticity, 2,
        [n](float* v) {
            v[0] = n->GetScale().x;
            v[1] = n->GetScale().y;
        },
        [n](const float* v) {
            n->SetScale(Vec2{v[0], v[1]});
        });
}

Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    Node* n = &node;
    return Punch(
        node, punch, duration, vibrato, elasticity, 2,
        [n](float* v) {
            v[0] = n->GetPosition().x;
            v[1] = n->GetPosition().y;
        },
        [n](const float* v) {
            n->SetPosition({v[0], v[1]});
        });
}

// The y part of the punch is unused, as Punch writes a second value only for more than one
// component.
Tween PunchRotation(Node& node, float punch, float duration, int vibrato, float elasticity) {
    Node* n = &node;
    return Punch(
        node, {punch, 0}, duration, vibrato, elasticity, 1, [n](float* v) { v[0] = n->GetRotation(); },
        [n](const float* v) { n->SetRotation(v[0]); });
}

Tween Jump(Node& node, Vec2 worldTo, float power, int jumps, float duration) {
    return JumpTween(node, worldTo, power, jumps, duration, true);
}

Tween LocalJump(Node& node, Vec2 localTo, float power, int jumps, float duration) {
    return JumpTween(node, localTo, power, jumps, duration, false);
}

}  // namespace engine::tween
