// The contrast rule of the driver's `look`: every text must stand out from
// what is drawn behind it, by the ratio of relative luminances that screen
// readability guides use: 4.5:1, or 3:1 for large type (36 px and more in the
// 1080 x 1920 canvas). What lies behind is read back from the frame drawn
// again without the texts, under each line of text; the text's colour (its
// run's, with the opacity it is drawn at) is laid over each of those pixels.
// An outlined text reads against its outline instead, but for type under the
// large size only when the outline is as wide as its letters' strokes: on
// small figures a thinner rim only softens the edge, and the letters are still
// read against what lies behind them. A picture tagged "icon", one that says
// something no text beside it says (a link's globe), needs 3:1 for its ink
// (the pixels it changes, read from the frame drawn with and without it)
// against what is drawn behind it.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/playtest.h"
#include "engine/app.h"
#include "engine/draw.h"
#include "engine/node.h"
#include "engine/ui/label.h"

namespace casebook {

using engine::Color;
using engine::Json;
using engine::Node;
using engine::Rect;

namespace {

constexpr float LargeType = 36, LargeRatio = 3, NormalRatio = 4.5f, IconRatio = 3;
// An outline this share of the type size or wider is the ground the letters
// are read on (a bold face's strokes are about a tenth of its size).
constexpr float GroundingOutline = 0.1f;
// The share of a line's ground that may fall under the ratio: a few pixels of
// a neighbouring frame or icon caught in the line's box are not its ground.
constexpr float Tolerated = 0.1f;
// A pixel an icon changes by less than this, in every channel, is not its ink.
constexpr float InkDifference = 4.f / 255;

float Channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }

float Ratio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, float alpha, Color ground) {
    return {top.r * alpha + ground.r * (1 - alpha), top.g * alpha + ground.g * (1 - alpha),
            top.b * alpha + ground.b * (1 - alpha), 1};
}

std::string Hex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

}  // namespace

void Playtest::CheckContrast(const std::vector<ContrastText>& texts, float typeScale, Json& problems) {
    if (texts.empty()) return;
    // The frame as it stands but for the texts: what each one is read against.
    std::vector<float> opacity;
    for (const ContrastText& t : texts) opacity.push_back(t.node->GetOpacity()), t.node->SetOpacity(0);
    std::unique_ptr<engine::Renderer> ground = _app.DrawOffscreen();
    for (size_t i = 0; i < texts.size(); ++i) texts[i].node->SetOpacity(opacity[i]);
    if (!ground) return;  // a window's frame cannot be read back: nothing to measure
    const float height = _app.ScreenSize().y;
    auto inside = [](Rect r, float x, float y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; };

    for (const ContrastText& text : texts) {
        Node* n = text.node;
        auto& label = static_cast<ui::Label&>(*n);
        const engine::TextStyle& style = label.GetStyle();
        const engine::TextLayout& layout = label.GetTextLayout();
        const float scale = n->GetWorldMatrix().GetScale().y;
        const float px = layout.fontSize * scale * typeScale;
        const float needed = px >= LargeType - 0.05f ? LargeRatio : NormalRatio;
        const float alpha = n->GetEffectiveOpacity();
        const float rim = style.outlineWidth * scale * typeScale;
        const bool large = px >= LargeType - 0.05f;
        const bool outlined = rim >= 2 && (large || rim >= px * GroundingOutline - 0.05f);
        const Rect box = n->GetLocalRect();
        // Only what a clipping parent (a scrolling list) lets through is seen:
        // the part of a line scrolled past the list's edge has no ground.
        std::vector<Rect> clips;
        for (const Node* p = n->GetParent(); p; p = p->GetParent())
            if (p->GetClipChildren()) clips.push_back(ScreenRectOf(*p, p->GetLocalRect()));
        float worst = 1e9f;
        Color worstText, worstGround;
        for (const auto& run : layout.runs) {
            if (run.emoji || !run.sprite.empty() || run.width <= 0) continue;
            if (run.text.find_first_not_of(" \xC2\xA0") == std::string::npos) continue;
            const Color colour = run.hasColor ? run.color : style.color;
            const float a = colour.a * alpha;
            if (a <= 0.01f) continue;
            if (outlined) {
                const float r = Ratio(Over(colour, colour.a, style.outlineColor), style.outlineColor);
                if (r < worst) worst = r, worstText = colour, worstGround = style.outlineColor;
                continue;
            }
            // The middle of the line, where the letters' bodies stand.
            const float top = box.y + box.h - run.pos.y;
            const Rect local{box.x + run.pos.x, top - layout.lineHeight * 0.75f, run.width, layout.lineHeight * 0.5f};
            const Rect screen = ScreenRectOf(*n, local);
            std::vector<std::pair<float, Color>> samples;
            const float step = std::max(1.f, std::min(screen.w, screen.h) / 12);
            for (float y = screen.y + step / 2; y < screen.y + screen.h; y += step)
                for (float x = screen.x + step / 2; x < screen.x + screen.w; x += step) {
                    if (std::any_of(text.covered.begin(), text.covered.end(), [&](Rect r) { return inside(r, x, y); }))
                        continue;
                    if (!std::all_of(clips.begin(), clips.end(), [&](Rect r) { return inside(r, x, y); })) continue;
                    Color behind;
                    if (!ground->ReadPixel({x, height - 1 - y}, behind)) continue;
                    samples.push_back({Ratio(Over(colour, a, behind), behind), behind});
                }
            if (samples.empty()) continue;
            const size_t at = static_cast<size_t>(static_cast<float>(samples.size() - 1) * Tolerated);
            std::nth_element(samples.begin(), samples.begin() + static_cast<long>(at), samples.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            if (samples[at].first < worst)
                worst = samples[at].first, worstText = colour, worstGround = samples[at].second;
        }
        if (worst < needed - 0.005f)
            problems.Push(fmt::format("\"{}\" reads at {:.1f}:1 ({} on {}), under {:.1f}:1", label.GetPlainText(),
                                      worst, Hex(worstText), Hex(worstGround), needed));
    }
}

void Playtest::CheckIconContrast(const std::vector<Node*>& icons, Json& problems) {
    if (icons.empty()) return;
    std::unique_ptr<engine::Renderer> shown = _app.DrawOffscreen();
    std::vector<float> opacity;
    for (Node* icon : icons) opacity.push_back(icon->GetOpacity()), icon->SetOpacity(0);
    std::unique_ptr<engine::Renderer> ground = _app.DrawOffscreen();
    for (size_t i = 0; i < icons.size(); ++i) icons[i]->SetOpacity(opacity[i]);
    if (!shown || !ground) return;
    const float height = _app.ScreenSize().y;
    for (Node* icon : icons) {
        const Rect box = ScreenRect(*icon);
        std::vector<std::pair<float, std::pair<Color, Color>>> samples;
        const float step = std::max(1.f, std::min(box.w, box.h) / 24);
        for (float y = box.y + step / 2; y < box.y + box.h; y += step)
            for (float x = box.x + step / 2; x < box.x + box.w; x += step) {
                Color ink, behind;
                if (!shown->ReadPixel({x, height - 1 - y}, ink) || !ground->ReadPixel({x, height - 1 - y}, behind))
                    continue;
                // Where the figure leaves the ground as it is, there is no ink.
                if (std::max({std::fabs(ink.r - behind.r), std::fabs(ink.g - behind.g), std::fabs(ink.b - behind.b)}) <
                    InkDifference)
                    continue;
                samples.push_back({Ratio(ink, behind), {ink, behind}});
            }
        if (samples.empty()) continue;
        const size_t middle = samples.size() / 2;
        std::nth_element(samples.begin(), samples.begin() + static_cast<long>(middle), samples.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        const auto& [ratio, colours] = samples[middle];
        if (ratio < IconRatio - 0.005f)
            problems.Push(fmt::format("icon {} reads at {:.1f}:1 ({} on {}), under {:.1f}:1", icon->GetName(), ratio,
                                      Hex(colours.first), Hex(colours.second), IconRatio));
    }
}

}  // namespace casebook
