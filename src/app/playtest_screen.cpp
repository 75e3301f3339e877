// What the playtest driver sees: where nodes are on screen, which of them a
// player can see and reach, and the targets of its commands.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "app/playtest.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/playtest.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace casebook {

using engine::Json;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// Answers where nodes stand on screen, which of them a player could see or touch, and where a
// command's target lies. Rectangles and points here count from the top left; ToEngine flips them
// just before a raycast. Visibility builds on the projected rectangle, and reachability and target
// lookup build on visibility. WaitTouchable polls lookup and touch test together through RunUntil,
// while Legible judges the labels that Screen lists.
Json RectJson(Rect r) {
    Json a = Json::Array();
    for (float v : {r.x, r.y, r.w, r.h}) a.Push(static_cast<int>(std::lround(v)));
    return a;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning x
// 0 to 10 and one starting at x 10 fail on 10 < 10.
bool Overlaps(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

}  // namespace

// On a screen 1920 high, y 100 becomes 1820. The flip is its own inverse.
Vec2 Playtest::ToEngine(Vec2 point) const { return {point.x, _app.ScreenSize().y - point.y}; }

// Visits a parent before its children, and the current scene before the persistent nodes. The
// finders that keep their last match rely on this order.
void ForEachSceneNode(const std::function<void(Node&)>& fn) {
    auto walk = [&](auto& self, Node& node) -> void {
        fn(node);
        for (auto& child : node.Children()) self(self, *child);
    };
    if (engine::Scene* scene = engine::scenes::Current()) walk(walk, *scene);
    walk(walk, engine::scenes::Persistent());
}

Rect Playtest::ScreenRect(const Node& node) { return ScreenRectOf(node, node.GetLocalRect()); }

// Projects all four corners and takes their bounds, because a turned or mirrored node may have any
// corner outermost. The result is upright, so for a turned node it is larger than the node itself.
Rect Playtest::ScreenRectOf(const Node& node, Rect local) {
    engine::Scene* scene = engine::scenes::Current();
    Vec2 corners[4] = {{local.x, local.y},
                       {local.x + local.w, local.y},
                       {local.x, local.y + local.h},
                       {local.x + local.w, local.y + local.h}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : corners) {
        Vec2 world = node.LocalToWorld(c);
        Vec2 screen = scene ? scene->GetCamera().WorldToScreen(world) : world;
        minX = std::min(minX, screen.x), maxX = std::max(maxX, screen.x);
        minY = std::min(minY, screen.y), maxY = std::max(maxY, screen.y);
    }
    // The engine counts from the lower left; the driver from the top left.
    float height = _app.ScreenSize().y;
    // The highest engine y becomes the top edge: with height 1920 and y from 1700 to 1820, the
    // rectangle starts at 100 and is 120 high.
    return {minX, height - maxY, maxX - minX, maxY - minY};
}

// Any overlap with the screen and with each clipping ancestor is enough, so a node half scrolled
// out still counts. Being covered by another node is not considered here; that is left to
// IsReachable.
bool Playtest::IsVisible(const Node& node) {
    if (!node.IsActiveInTree() || node.IsDestroying() || node.GetEffectiveOpacity() <= 0.001f) return false;
    // A node scaled to nothing on an axis has a determinant of zero and shows no area, whatever
    // its opacity.
    if (std::fabs(node.GetWorldMatrix().Determinant()) < 1e-12f) return false;
    Rect r = ScreenRect(node);
    Vec2 size = _app.ScreenSize();
    if (r.w <= 0 || r.h <= 0 || !Overlaps(r, {0, 0, size.x, size.y})) return false;
    for (Node* p = node.GetParent(); p; p = p->GetParent())
        if (p->GetClipChildren() && !Overlaps(r, ScreenRect(*p))) return false;
    return true;
}

// Probes only the centre of the rectangle: the first hit must be the node or something inside it,
// so a button's own caption does not block it.
bool Playtest::IsReachable(const Node& node) {
    if (!IsVisible(node)) return false;
    Rect r = ScreenRect(node);
    std::vector<Node*> hits = engine::input::RaycastAll(ToEngine(r.Center()));
    return !hits.empty() && (hits[0] == &node || hits[0]->IsDescendantOf(node));
}

Node* Playtest::FindVisibleByName(std::string_view name) {
    // The last in tree order is drawn on top: that is the one a player sees.
    Node* found = nullptr;
    ForEachSceneNode([&](Node& n) {
        if (n.GetName() == name && IsVisible(n)) found = &n;
    });
    return found;
}

// A whole match beats a partial one wherever the two stand in the tree; among equals the last
// visited wins.
Node* Playtest::FindLabelByText(std::string_view text) {
    Node *exact = nullptr, *partial = nullptr;
    ForEachSceneNode([&](Node& n) {
        auto* label = dynamic_cast<ui::Label*>(&n);
        if (!label) return;
        // A no-break space reads as a space to the script, as to the player.
        std::string plain = Trim(label->GetPlainText());
        for (size_t i; (i = plain.find("\xC2\xA0")) != std::string::npos;) plain.replace(i, 2, " ");
        if (plain == text) {
            if (IsVisible(n)) exact = &n;
        } else if (!text.empty() && plain.find(text) != std::string::npos && IsVisible(n)) {
            // An empty text is found in any string, so without the check for it this branch would
            // accept every visible label that has text.
            partial = &n;
        }
    });
    return exact ? exact : partial;
}

bool Playtest::ResolvePoint(std::string_view target, Vec2& point, std::string& error) {
    Node* node = nullptr;
    return ResolveTarget(target, node, point, error);
}

// Takes a point (540,960), a text in double quotes, or a name. A point succeeds with `node` left
// null, so callers must test it before use. On failure `point` is untouched and `error` says why.
bool Playtest::ResolveTarget(std::string_view target, Node*& node, Vec2& point, std::string& error) {
    node = nullptr;
    std::string t = Trim(target);
    float x = 0, y = 0;
    char extra = 0;
    // The trailing %c catches leftovers: "540,960" fills two values and is a point, while
    // "540,960px" fills three and is looked up as a name.
    if (std::sscanf(t.c_str(), "%f,%f%c", &x, &y, &extra) == 2) {
        point = {x, y};
        return true;
    }
    // The length check keeps a lone quote mark from serving as both ends, which would make size()
    // - 2 wrap around.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        std::string text = t.substr(1, t.size() - 2);
        node = FindLabelByText(text);
        if (!node) error = "no visible text \"" + text + "\"";
    } else if (t.empty()) {
        error = "no target given";
    } else {
        node = FindVisibleByName(t);
        if (!node) {
            // Reached only when no visible node has this name. What it resolves to must pass the
            // same visibility test.
            node = engine::playtest::Resolve(t);
            if (node && !IsVisible(*node)) node = nullptr;
        }
        if (!node) error = "no visible " + t;
    }
    if (!node) return false;
    point = ScreenRect(*node).Center();
    return true;
}

bool Playtest::TakesTouch(const Node& node, Vec2 point, std::string& why) {
    using engine::playtest::TouchVerdict;
    std::vector<Node*> hits = engine::input::RaycastAll(ToEngine(point));
    // Nothing there catches touches: the touch lands on the open screen,
    // where whatever reads the touches themselves (a lesson's "tap anywhere")
    // sees it, and nothing is in its way.
    if (hits.empty()) return true;
    Node* top = hits[0];
    // This verdict comes before the tree rules below, which run only on NoSay.
    switch (engine::playtest::JudgeTouch(*top, node)) {
        case TouchVerdict::Taken:
            return true;
        case TouchVerdict::Refused:
            why = node.GetName() + " cannot be pressed now: " + top->GetName() + " takes no touch yet";
            return false;
        case TouchVerdict::NoSay:
            break;
    }
    // A node takes what lands on it or inside it, and a text the touch of the
    // button it is written on; a text that takes no touches of its own also
    // that of what it is written on beside it (its panel).
    bool ours = top == &node || top->IsDescendantOf(node) || node.IsDescendantOf(*top);
    if (!ours && !node.IsTouchable() && node.GetParent()) ours = top->IsDescendantOf(*node.GetParent());
    if (!ours) {
        why = node.GetName() + " is covered by " + top->GetName();
        return false;
    }
    // A screen still coming in, or a button switched off, lets the press fall to nothing.
    for (Node* n = top; n; n = n->GetParent())
        if (auto* button = dynamic_cast<ui::Button*>(n)) {
            // The nearest button at or above the hit node decides alone; buttons further up are
            // not asked.
            if (button->CanClick()) return true;
            why = node.GetName() + " cannot be pressed now: " + button->GetName() + " is not interactable";
            return false;
        }
    if (!top->IsInteractableInTree()) {
        why = node.GetName() + " cannot be pressed now: it is not interactable";
        return false;
    }
    return true;
}

// Each poll resolves the target afresh, so a node that moves or appears late is followed and
// `point` is from the last poll. Earlier polls may leave a reason in `error` even on success, so
// read it only when this returns false.
bool Playtest::WaitTouchable(std::string_view target, float seconds, Vec2& point, std::string& error) {
    auto ready = [&] {
        Node* node = nullptr;
        return ResolveTarget(target, node, point, error) && (!node || TakesTouch(*node, point, error));
    };
    if (RunUntil(ready, seconds)) return true;
    error += fmt::format(" after {} s", seconds);
    return false;
}

// Labels need only be visible, but buttons must be reachable: under a dialog, a label may still be
// listed while the covered button beside it is not.
Json Playtest::Screen() {
    Json answer = Json::Object();
    engine::Scene* scene = engine::scenes::Current();
    answer.Set("scene", scene ? scene->GetName() : std::string());
    Json labels = Json::Array(), buttons = Json::Array();
    float pixelsPerWorld = 1;
    // With 2 world units per pixel this is 0.5, so type of size 48 at scale 1 is reported as 24
    // px. The check avoids dividing by zero.
    if (scene && scene->GetCamera().WorldPerPixel() > 0) pixelsPerWorld = 1 / scene->GetCamera().WorldPerPixel();
    ForEachSceneNode([&](Node& n) {
        if (auto* label = dynamic_cast<ui::Label*>(&n)) {
            std::string text = label->GetPlainText();
            if (text.empty() || !IsVisible(n)) return;
            Json l = Json::Object();
            l.Set("name", n.GetName());
            l.Set("text", text);
            l.Set("rect", RectJson(ScreenRect(n)));
            float px = label->GetTextLayout().fontSize * n.GetWorldMatrix().GetScale().y * pixelsPerWorld;
            l.Set("px", std::round(px * 10) / 10);
            l.Set("clipped", label->IsClipped());
            labels.Push(l);
        } else if (auto* button = dynamic_cast<ui::Button*>(&n)) {
            if (!IsReachable(n)) return;
            Json b = Json::Object();
            b.Set("name", n.GetName());
            b.Set("text", button->GetLabel().GetPlainText());
            b.Set("rect", RectJson(ScreenRect(n)));
            b.Set("enabled", button->CanClick());
            buttons.Push(b);
        }
    });
    answer.Set("labels", labels);
    answer.Set("buttons", buttons);
    return answer;
}

Json Playtest::Legible(const std::string& args) {
    float minimum = 24;
    if (!Trim(args).empty() && std::sscanf(Trim(args).c_str(), "%f", &minimum) != 1)
        return engine::playtest::Fail("usage: legible [PX]");
    // Held in a local because `labels` refers into it.
    const Json screen = Screen();
    const Json& labels = screen["labels"];
    std::string faults;
    int bad = 0;
    float smallest = 0;
    for (size_t i = 0; i < labels.Size(); ++i) {
        const Json& l = labels[i];
        const float px = l["px"].AsFloat();
        if (i == 0 || px < smallest) smallest = px;
        // A clipped label fails at any size. The margin absorbs float error in sizes already
        // rounded to tenths: for a minimum of 24, 24.0 passes and 23.9 does not.
        if (px >= minimum - 0.05f && !l["clipped"].AsBool()) continue;
        // A few of them are enough to see what is wrong.
        if (++bad <= 6)
            faults += fmt::format("{}{} \"{}\" {:.1f} px{}", faults.empty() ? "" : "; ", l["name"].AsString(),
                                  l["text"].AsString().substr(0, 40), px, l["clipped"].AsBool() ? " clipped" : "");
    }
    // Without this, an empty screen would pass with a smallest size of 0.
    if (labels.Size() == 0) return engine::playtest::Fail("no text on screen");
    // `bad` counts past the six faults spelled out, so the message gives the full total.
    if (bad > 0) return engine::playtest::Fail(fmt::format("{} texts unreadable: {}", bad, faults));
    Json answer = Json::Object();
    answer.Set("labels", static_cast<int>(labels.Size()));
    answer.Set("smallest", std::round(smallest * 10) / 10);
    return answer;
}

}  // namespace casebook
