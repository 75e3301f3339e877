// The driver's `look` command: the rules every screen keeps, checked on what a
// player sees now. A text must fit its box, break its lines well (no word cut
// between its letters, no two-word name parted over two lines), be at least the theme's smallest
// type size (in the 1080 x 1920 canvas's pixels), and lie on screen; a button a
// player can reach must lie on screen (a side tab may tuck a little behind the left edge); two texts, two buttons, or a
// text and a button that does not hold it, must not lie over one another; nothing but its own texts and buttons may
// lie over a panel tagged "panel" (a card standing on a screen of its own, such as the home screen's daily card); and a
// text must stand out from what is drawn behind it (playtest_contrast.cpp).
#include <fmt/format.h>
#include <functional>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "app/playtest.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/tree.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace casebook {

using engine::Json;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// Rounding and anti-aliasing: a pixel or two of contact is not an overlap.
constexpr float Slack = 2;

/// Each live node's place in drawing order (later is drawn over earlier).
std::unordered_map<const Node*, int> DrawingRanks() {
    std::unordered_map<const Node*, int> ranks;
    std::vector<engine::tree::Layer> layers;
    engine::tree::CollectLayers(layers);
    int next = 0;
    auto walk = [&](auto& self, const Node& node, bool root) -> void {
        if (!root && node.HasDrawOrder()) return;  // drawn with its own layer
        ranks[&node] = next++;
        for (auto& child : node.Children()) self(self, *child, false);
    };
    for (const auto& layer : layers) walk(walk, *layer.root, true);
    return ranks;
}

bool Intersect(Rect a, Rect b) {
    return a.x + Slack < b.x + b.w && b.x + Slack < a.x + a.w && a.y + Slack < b.y + b.h && b.y + Slack < a.y + a.h;
}

/// The part of `r` left inside `n`'s clipping ancestors (a scroll view shows
/// only what lies within it); an empty rectangle when nothing is.
Rect WithinClipping(const Node& n, Rect r, const std::function<Rect(const Node&)>& screenRect) {
    for (const Node* p = n.GetParent(); p; p = p->GetParent()) {
        if (!p->GetClipChildren()) continue;
        const Rect c = screenRect(*p);
        const float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
        const float x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
        r = x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
    }
    return r;
}

bool Related(const Node& a, const Node& b) { return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a); }

/// A tooltip opens over its own screen by design: what it lies on is hidden
/// for as long as it shows, so that is no overlap.
bool InTooltip(const Node& node) {
    for (const Node* n = &node; n; n = n->GetParent())
        if (n->HasTag("tooltip")) return true;
    return false;
}

std::string Describe(Node& node) {
    if (auto* label = dynamic_cast<ui::Label*>(&node)) return fmt::format("\"{}\"", label->GetPlainText());
    if (auto* button = dynamic_cast<ui::Button*>(&node)) {
        std::string text = button->GetLabel().GetPlainText();
        if (!text.empty()) return fmt::format("button {} \"{}\"", node.GetName(), text);
    }
    std::string path = node.GetName();
    if (const Node* parent = node.GetParent()) path = parent->GetName() + "/" + path;
    return "button " + path;
}

std::string PathOf(const Node& node) {
    const Node* parent = node.GetParent();
    return parent ? parent->GetName() + "/" + node.GetName() : node.GetName();
}

std::string RectText(Rect r) {
    return fmt::format("[{},{},{},{}]", std::lround(r.x), std::lround(r.y), std::lround(r.w), std::lround(r.h));
}

/// The button that holds `node` (itself included), or null.
ui::Button* HoldingButton(Node* node) {
    for (; node; node = node->GetParent())
        if (auto* b = dynamic_cast<ui::Button*>(node)) return b;
    return nullptr;
}

/// A badge or caption of a one-button widget (an icon button's count, a
/// timer under a side button) may lie over that button by design.
bool PartOfOneButtonWidget(const Node& text, const Node& button) {
    const Node* widget = button.GetParent();
    if (!widget || !text.IsDescendantOf(*widget)) return false;
    int buttons = 0;
    auto count = [&](auto& self, const Node& n) -> void {
        if (dynamic_cast<const ui::Button*>(&n)) ++buttons;
        for (auto& c : n.Children()) self(self, *c);
    };
    count(count, *widget);
    return buttons == 1;
}

/// Two texts of a one-button widget, one on the button (its glyph) and one
/// beside it (the count badge over the button's corner), may lie over each other.
bool BadgeOverOwnButton(Node& a, Node& b) {
    for (auto [text, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        ui::Button* button = HoldingButton(other);
        if (button && !HoldingButton(text) && PartOfOneButtonWidget(*text, *button)) return true;
    }
    return false;
}

/// Why a text reads badly for its line breaks, or empty: a word cut between its
/// letters (more lines than words), or a name of two words, such as a badge's
/// or a counter's, parted over two lines.
std::string BadWrap(std::string_view text, int lines) {
    if (lines <= 1) return {};
    int words = 0;
    bool inWord = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // A no-break space (C2 A0) parts words as a space does.
        const bool noBreak = text.compare(i, 2, "\xC2\xA0") == 0;
        const bool space = text[i] == ' ' || text[i] == '\n' || noBreak;
        if (!space && !inWord) ++words;
        inWord = !space;
        if (noBreak) ++i;
    }
    if (lines > words) return " breaks inside a word";
    if (words == 2 && text.find('\n') == std::string_view::npos) return " parts its two words over two lines";
    return {};
}

}  // namespace

Json Playtest::Look() {
    const Vec2 screen = _app.ScreenSize();
    const Rect whole{0, 0, screen.x, screen.y};
    // Canvas pixels per screen pixel: the type-size rule is written in canvas pixels.
    float canvasPixels = 1;
    if (engine::Scene* scene = engine::scenes::Current()) canvasPixels = scene->GetCanvas().GetScaleFactor();
    auto onScreen = [&](Rect r) {
        return r.x >= -Slack && r.y >= -Slack && r.x + r.w <= screen.x + Slack && r.y + r.h <= screen.y + Slack;
    };
    // A side tab may tuck up to a quarter of itself behind the left edge, or
    // the top or bottom, as long as what shows is still a whole touch target.
    // None tucks behind the right edge: the home screen's right rail lines
    // up inside it, with the build button.
    auto buttonOnScreen = [&](Rect r) {
        if (r.x + r.w > screen.x + Slack) return false;
        const float left = std::max(r.x, 0.f), top = std::max(r.y, 0.f);
        const float right = std::min(r.x + r.w, screen.x), bottom = std::min(r.y + r.h, screen.y);
        const float shownW = right - left, shownH = bottom - top, pixels = 1 / canvasPixels;
        return shownW >= r.w * 0.75f - Slack && shownH >= r.h * 0.75f - Slack &&
               shownW >= std::min(r.w, theme::TouchMin * pixels) - Slack &&
               shownH >= std::min(r.h, theme::TouchMin * pixels) - Slack;
    };
    // A shade covers the screen, or the interface's canvas where a banner takes
    // the rest of the window.
    Rect canvas = whole;
    if (engine::Scene* scene = engine::scenes::Current()) canvas = ScreenRect(scene->GetCanvas());
    auto covers = [](Rect r, Rect area) {
        return r.x <= area.x + 1 && r.y <= area.y + 1 && r.x + r.w >= area.x + area.w - 1 &&
               r.y + r.h >= area.y + area.h - 1;
    };
    auto coversScreen = [&](const Node& n) {
        Rect r = ScreenRect(n);
        return covers(r, whole) || covers(r, canvas);
    };
    float pixelsPerWorld = 1;
    if (engine::Scene* scene = engine::scenes::Current(); scene && scene->GetCamera().WorldPerPixel() > 0)
        pixelsPerWorld = 1 / scene->GetCamera().WorldPerPixel();

    struct Shown {
        Node* node;
        Rect rect;
    };
    // What a player sees of a rectangle: the part inside every clipping view
    // above it (a list's row half scrolled out shows only its inner half).
    auto seenPart = [&](const Node& n, Rect r) {
        return WithinClipping(n, r, [this](const Node& c) { return ScreenRect(c); });
    };
    std::vector<Shown> texts, buttons;
    std::unordered_map<const Node*, int> ranks = DrawingRanks();
    Json problems = Json::Array();
    auto problem = [&](std::string text) { problems.Push(std::move(text)); };

    ForEachSceneNode([&](Node& n) {
        if (auto* label = dynamic_cast<ui::Label*>(&n)) {
            if (label->GetPlainText().empty() || !IsVisible(n)) return;
            const engine::TextLayout& layout = label->GetTextLayout();
            const std::string name = Describe(n);
            if (layout.clipped) problem(name + " is clipped");
            if (std::string why = BadWrap(label->GetPlainText(), layout.lines); !why.empty()) problem(name + why);
            const float px = layout.fontSize * n.GetWorldMatrix().GetScale().y * pixelsPerWorld * canvasPixels;
            if (px < theme::TextMin - 0.05f) problem(fmt::format("{} is {:.1f} px", name, px));
            // The ink: the laid-out runs, in the label's space (runs count from the box's top left, Y down).
            const Rect box = n.GetLocalRect();
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const auto& run : layout.runs) {
                x0 = std::min(x0, box.x + run.pos.x), x1 = std::max(x1, box.x + run.pos.x + run.width);
                const float top = box.y + box.h - run.pos.y;
                y0 = std::min(y0, top - layout.lineHeight), y1 = std::max(y1, top);
            }
            if (x1 <= x0 || y1 <= y0) return;
            const Rect ink = seenPart(n, ScreenRectOf(n, {x0, y0, x1 - x0, y1 - y0}));
            if (ink.w <= 0 || ink.h <= 0) return;  // scrolled out of its list
            if (!onScreen(ink)) problem(fmt::format("{} lies off screen at {}", name, RectText(ink)));
            // What is drawn over it and takes touches: a dialog's shade hides it
            // (no fault), a button that does not hold it covers it (a fault).
            const int rank = ranks.count(&n) ? ranks[&n] : 0;
            Node* over = nullptr;
            for (Node* hit : engine::input::RaycastAll(ToEngine(ink.Center()))) {
                if (ranks.count(hit) && ranks[hit] < rank) break;
                if (Related(*hit, n)) continue;
                if (coversScreen(*hit)) return;
                if (ui::Button* b = HoldingButton(hit); b && !over && !n.IsDescendantOf(*b)) over = b;
            }
            if (over) {
                problem(fmt::format("{} lies under {}", name, Describe(*over)));
                return;
            }
            texts.push_back({&n, ink});
        } else if (dynamic_cast<ui::Button*>(&n)) {
            // A button that takes no touches is a picture (a toggle's sliding marker).
            if (!IsVisible(n) || !n.IsTouchable()) return;
            if (!IsReachable(n)) {
                // Out of reach under a dialog's shade is no fault; under anything else
                // (a banner, a panel of its own screen) it is.
                const int rank = ranks.count(&n) ? ranks[&n] : 0;
                Node* over = nullptr;
                for (Node* hit : engine::input::RaycastAll(ToEngine(ScreenRect(n).Center()))) {
                    if (ranks.count(hit) && ranks[hit] < rank) break;
                    if (Related(*hit, n)) continue;
                    if (coversScreen(*hit)) return;
                    if (!over) over = hit;
                }
                if (over) problem(fmt::format("{} lies under {}", Describe(n), PathOf(*over)));
                return;
            }
            const Rect r = seenPart(n, ScreenRect(n));
            if (r.w <= 0 || r.h <= 0) return;
            if (!buttonOnScreen(r)) problem(fmt::format("{} lies off screen at {}", Describe(n), RectText(r)));
            buttons.push_back({&n, r});
        }
    });
    auto overlaps = [&](const std::vector<Shown>& a, const std::vector<Shown>& b, bool same) {
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = same ? i + 1 : 0; j < b.size(); ++j)
                if (!Related(*a[i].node, *b[j].node) && Intersect(a[i].rect, b[j].rect) &&
                    InTooltip(*a[i].node) == InTooltip(*b[j].node) &&
                    (same ? !(&a == &texts && BadgeOverOwnButton(*a[i].node, *b[j].node))
                          : !PartOfOneButtonWidget(*a[i].node, *b[j].node)))
                    problem(fmt::format("{} overlaps {}", Describe(*a[i].node), Describe(*b[j].node)));
    };
    overlaps(texts, texts, true);
    overlaps(buttons, buttons, true);
    overlaps(texts, buttons, false);
    // A panel keeps its own ground: a side button or caption reaching over its
    // edge reads as part of it, or hides it. A panel under a dialog's shade is
    // not seen, and what the dialog holds lies over it by design.
    ForEachSceneNode([&](Node& panel) {
        if (!panel.HasTag("panel") || !IsVisible(panel)) return;
        const Rect area = seenPart(panel, ScreenRect(panel));
        for (Node* hit : engine::input::RaycastAll(ToEngine(area.Center()))) {
            if (Related(*hit, panel)) break;
            if (coversScreen(*hit)) return;
        }
        for (const auto* shown : {&texts, &buttons})
            for (const Shown& s : *shown)
                if (!s.node->IsDescendantOf(panel) && Intersect(s.rect, area))
                    problem(fmt::format("{} lies over the panel {}", Describe(*s.node), panel.GetName()));
    });
    // A text is read against what is drawn behind it, not against what passes
    // over it: a picture drawn later (a stamp flying by, a tutorial's dim
    // layer, a finger) hides the part of the text it covers, whose pixels are
    // then left out of the measure.
    struct Picture {
        int rank;
        Rect rect;
        Node* node;
    };
    std::vector<Picture> pictures;
    ForEachSceneNode([&](Node& n) {
        auto* image = dynamic_cast<ui::Image*>(&n);
        if (!image || !ranks.count(&n) || !IsVisible(n)) return;
        const float alpha = std::max(image->GetShape().fill.a, image->GetSprite().IsEmpty() ? 0.f : 1.f) *
                            image->GetColor().a * n.GetEffectiveOpacity();
        if (alpha > 0.02f) pictures.push_back({ranks[&n], ScreenRect(n), &n});
    });
    std::vector<ContrastText> shownTexts;
    for (const Shown& t : texts) {
        ContrastText text{t.node, {}};
        const int rank = ranks.count(t.node) ? ranks[t.node] : 0;
        for (const Picture& p : pictures)
            if (p.rank > rank && !Related(*p.node, *t.node) && Intersect(p.rect, t.rect))
                text.covered.push_back(p.rect);
        shownTexts.push_back(std::move(text));
    }
    CheckContrast(shownTexts, pixelsPerWorld * canvasPixels, problems);
    // Icons are read where a player can reach them: on a button or screen
    // that no dialog's shade covers.
    std::vector<Node*> icons;
    ForEachSceneNode([&](Node& n) {
        if (!n.HasTag("icon") || !IsVisible(n)) return;
        if (ui::Button* b = HoldingButton(&n); b && !IsReachable(*b)) return;
        icons.push_back(&n);
    });
    CheckIconContrast(icons, problems);

    Json answer = Json::Object();
    answer.Set("texts", static_cast<long long>(texts.size()));
    answer.Set("buttons", static_cast<long long>(buttons.size()));
    answer.Set("problems", problems);
    return answer;
}

}  // namespace casebook
