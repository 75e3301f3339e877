// Line breaking, automatic size and drawing of laid-out text.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets.h"
#include "engine/text_internal.h"

namespace engine::text {

using namespace detail;

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";  // U+00A0 in UTF-8

// One unbreakable piece of a word, in one font and one span's style.
struct Atom {
    std::string text;
    FontKind kind = FontKind::Main;
    int span = 0;
    bool sprite = false;
    float width = 0;
    /// A no-break space: drawn as a space, it joins the words on either side,
    /// which part there only when together they are wider than a line.
    bool glue = false;
};

// A word, a space or a forced line break, in text order.
struct Item {
    enum Kind { Word, Space, Break } kind = Word;
    std::vector<Atom> atoms;  // Word only
    int span = 0;             // Space only
};

struct Prepared {
    std::vector<Span> spans;
    std::vector<Item> items;
};

FontFace FaceOf(const Span& s, const TextStyle& style) { return s.bold ? FontFace::Bold : style.face; }

Prepared Prepare(std::string_view text, const TextStyle& style) {
    Prepared p;
    p.spans = Parse(text, style.literal);
    Item word;
    auto endWord = [&] {
        if (!word.atoms.empty()) p.items.push_back(std::move(word));
        word = Item{};
    };
    for (int si = 0; si < static_cast<int>(p.spans.size()); ++si) {
        const Span& span = p.spans[si];
        if (!span.sprite.empty()) {
            word.atoms.push_back({span.sprite, FontKind::Emoji, si, true});
            continue;
        }
        if (span.text == "\n") {
            endWord();
            p.items.push_back({Item::Break});
            continue;
        }
        for (Piece& piece : SplitByFont(span.text)) {
            if (piece.kind == FontKind::Emoji) {
                word.atoms.push_back({std::move(piece.text), FontKind::Emoji, si});
                continue;
            }
            size_t start = 0;
            const std::string& t = piece.text;
            for (size_t i = 0; i <= t.size(); ++i) {
                const bool glue = i + 1 < t.size() && t.compare(i, kNoBreakSpace.size(), kNoBreakSpace) == 0;
                if (i < t.size() && t[i] != ' ' && !glue) continue;
                if (i > start) word.atoms.push_back({t.substr(start, i - start), piece.kind, si});
                if (glue) {
                    word.atoms.push_back({" ", FontKind::Main, si, false, 0, true});
                    ++i;  // the second byte of U+00A0
                } else if (i < t.size()) {
                    endWord();
                    p.items.push_back({Item::Space, {}, si});
                }
                start = i + 1;
            }
        }
    }
    endWord();
    return p;
}

float AtomWidth(const Atom& a, const Prepared& p, const TextStyle& style, float size) {
    if (a.sprite) return EmojiAdvance() * size;
    return Width(a.text, a.kind, FaceOf(p.spans[a.span], style), size);
}

// Splits a word between characters into chunks no wider than `maxWidth` (at least one character each).
std::vector<std::vector<Atom>> BreakWord(const std::vector<Atom>& atoms, const Prepared& p, const TextStyle& style,
                                         float size, float maxWidth) {
    std::vector<std::vector<Atom>> chunks(1);
    float used = 0;
    for (const Atom& a : atoms) {
        std::vector<Atom> pieces;
        if (a.kind == FontKind::Emoji) {
            pieces.push_back(a);
        } else {
            for (size_t i = 0; i < a.text.size();) {
                size_t start = i;
                Decode(a.text, i);
                Atom one = a;
                one.text = a.text.substr(start, i - start);
                pieces.push_back(std::move(one));
            }
        }
        for (Atom& piece : pieces) {
            piece.width = AtomWidth(piece, p, style, size);
            if (used > 0 && used + piece.width > maxWidth) {
                chunks.emplace_back();
                used = 0;
            }
            used += piece.width;
            auto& chunk = chunks.back();
            if (!chunk.empty() && chunk.back().kind == piece.kind && chunk.back().span == piece.span &&
                piece.kind != FontKind::Emoji) {
                chunk.back().text += piece.text;
                chunk.back().width += piece.width;
            } else {
                chunk.push_back(std::move(piece));
            }
        }
    }
    return chunks;
}

// A word too wide for a line, cut at some of its no-break spaces into
// groups: filled from the end, so that the cuts fall as early as they can.
// Each group but the first follows the space it was cut at.
struct GluedGroup {
    std::optional<Atom> space;
    std::vector<Atom> atoms;
    float width = 0;  // of the atoms
};
std::vector<GluedGroup> SplitGlued(const std::vector<Atom>& atoms, float maxWidth) {
    std::vector<GluedGroup> pieces(1);  // the pieces between no-break spaces
    for (const Atom& a : atoms) {
        if (a.glue) {
            pieces.push_back({a, {}, 0});
        } else {
            pieces.back().atoms.push_back(a);
            pieces.back().width += a.width;
        }
    }
    std::vector<GluedGroup> groups;
    for (size_t end = pieces.size(); end > 0;) {
        size_t start = end - 1;
        float w = pieces[start].width;
        while (start > 0 && w + pieces[start].space->width + pieces[start - 1].width <= maxWidth) {
            w += pieces[start].space->width + pieces[start - 1].width;
            --start;
        }
        GluedGroup g{pieces[start].space, {}, w};
        for (size_t i = start; i < end; ++i) {
            if (i > start) g.atoms.push_back(*pieces[i].space);
            g.atoms.insert(g.atoms.end(), pieces[i].atoms.begin(), pieces[i].atoms.end());
        }
        groups.push_back(std::move(g));
        end = start;
    }
    std::reverse(groups.begin(), groups.end());
    return groups;
}

struct Placed {
    Atom atom;
    float x = 0;
};

bool SameRun(const Placed& a, const Atom& b, const Prepared& p) {
    if (a.atom.kind != b.kind || a.atom.kind == FontKind::Emoji || a.atom.sprite || b.sprite) return false;
    const Span &x = p.spans[a.atom.span], &y = p.spans[b.span];
    return x.bold == y.bold && x.underline == y.underline && x.strike == y.strike && x.hasColor == y.hasColor &&
           (!x.hasColor || x.color == y.color);
}

TextLayout LayoutAt(const Prepared& p, const TextStyle& style, Vec2 box, float size, bool& fits) {
    const float maxWidth = style.wrap ? box.x : 1e30f;
    std::vector<std::vector<Placed>> lines(1);
    std::vector<float> widths(1, 0.f);
    auto newLine = [&] {
        lines.emplace_back();
        widths.push_back(0);
    };
    // A run of atoms joined is drawn as one picture of its whole text, which
    // is a little wider than the sum of its words (a word's measure stops at
    // its last letter's ink): joined, the run is measured again as a whole,
    // so what follows it starts where it is drawn to end.
    auto place = [&](const Atom& a) {
        auto& line = lines.back();
        float x = widths.back();
        if (!line.empty() && SameRun(line.back(), a, p) &&
            std::fabs(line.back().x + line.back().atom.width - x) < 1e-3f) {
            Atom& run = line.back().atom;
            run.text += a.text;
            run.width = AtomWidth(run, p, style, size);
            widths.back() = line.back().x + run.width;
        } else {
            line.push_back({a, x});
            widths.back() += a.width;
        }
    };
    float pendingSpace = 0;  // a space is placed only when a word follows it on the same line
    int pendingSpan = -1;
    auto placeSpaceAndWord = [&](const std::vector<Atom>& atoms) {
        if (!lines.back().empty() && pendingSpace > 0) place({" ", FontKind::Main, pendingSpan, false, pendingSpace});
        for (const Atom& a : atoms) place(a);
    };
    // Places a word of width `w` after the pending space, on a new line if it
    // does not fit this one (tried in place, as joining changes the measure);
    // a word wider than a line breaks between characters.
    auto placeWord = [&](const std::vector<Atom>& atoms, float w) {
        const bool breaks = w > maxWidth && style.wrap;
        if (!lines.back().empty()) {
            auto& line = lines.back();
            const size_t count = line.size();
            const Placed last = line.back();
            const float width = widths.back();
            if (!breaks) {
                placeSpaceAndWord(atoms);
                if (widths.back() <= maxWidth) {
                    pendingSpace = 0;
                    pendingSpan = -1;
                    return;
                }
                line.resize(count);
                line.back() = last;
                widths.back() = width;
            }
            newLine();  // a word too wide for any line starts a line of its own
        }
        pendingSpace = 0;
        pendingSpan = -1;
        if (breaks) {
            auto chunks = BreakWord(atoms, p, style, size, maxWidth);
            for (size_t c = 0; c < chunks.size(); ++c) {
                if (c > 0) newLine();
                for (const Atom& a : chunks[c]) place(a);
            }
        } else {
            for (const Atom& a : atoms) place(a);
        }
    };
    for (const Item& item : p.items) {
        if (item.kind == Item::Break) {
            newLine();
            pendingSpace = 0;
            pendingSpan = -1;
            continue;
        }
        if (item.kind == Item::Space) {
            pendingSpace += Width(" ", FontKind::Main, FaceOf(p.spans[item.span], style), size);
            if (pendingSpan < 0) pendingSpan = item.span;
            continue;
        }
        std::vector<Atom> atoms = item.atoms;
        float w = 0;
        bool glued = false;
        for (Atom& a : atoms) {
            w += a.width = AtomWidth(a, p, style, size);
            glued = glued || a.glue;
        }
        if (w > maxWidth && style.wrap && glued) {
            // Too wide for any line: it parts at some of its no-break spaces,
            // the ones nearest its start, since a phrase's last words are the
            // ones most closely bound ("en la columna D" keeps "la columna D").
            for (const GluedGroup& group : SplitGlued(atoms, maxWidth)) {
                if (group.space) {
                    pendingSpace += group.space->width;
                    if (pendingSpan < 0) pendingSpan = group.space->span;
                }
                if (!group.atoms.empty()) placeWord(group.atoms, group.width);
            }
        } else {
            placeWord(atoms, w);
        }
    }

    TextLayout out;
    out.fontSize = size;
    const Metrics m = MainMetrics(style.face);
    const float height = m.height * size, step = height * style.lineSpacing;
    out.lineHeight = height;
    out.lines = static_cast<int>(lines.size());
    const float totalHeight = p.items.empty() ? 0 : (out.lines - 1) * step + height;
    float widest = 0;
    for (float w : widths) widest = std::max(widest, w);
    out.size = {widest, totalHeight};
    fits = widest <= box.x + 0.5f && totalHeight <= box.y + 0.5f;

    float y0 = style.valign == VAlign::Top      ? 0
               : style.valign == VAlign::Middle ? (box.y - totalHeight) * 0.5f
                                                : box.y - totalHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        float w = widths[li];
        float x0 = style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? (box.x - w) * 0.5f : box.x - w;
        for (const Placed& pl : lines[li]) {
            const Span& span = p.spans[pl.atom.span];
            TextLayout::Run run;
            run.pos = {x0 + pl.x, y0 + li * step};
            run.width = pl.atom.width;
            run.color = span.color;
            run.hasColor = span.hasColor;
            run.bold = span.bold;
            run.underline = span.underline;
            run.strike = span.strike;
            if (pl.atom.sprite)
                run.sprite = pl.atom.text;
            else
                run.text = pl.atom.text;
            run.emoji = pl.atom.kind == FontKind::Emoji && !pl.atom.sprite;
            run.fallback = pl.atom.kind == FontKind::Fallback;
            out.runs.push_back(std::move(run));
        }
    }
    return out;
}

}  // namespace

TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!IsReady()) return {};
    Prepared p = Prepare(text, style);
    bool fits = false;
    TextLayout best = LayoutAt(p, style, box, style.size, fits);
    if (!fits && style.autoSize && style.minSize < style.size) {
        // The largest whole size that fits, searched between minSize and size.
        float lo = std::max(1.f, style.minSize);
        bool loFits = false;
        TextLayout smallest = LayoutAt(p, style, box, lo, loFits);
        if (!loFits) {
            best = std::move(smallest);
        } else {
            int good = static_cast<int>(std::ceil(lo)), bad = static_cast<int>(std::ceil(style.size));
            best = std::move(smallest);
            while (bad - good > 1) {
                int mid = (good + bad) / 2;
                bool f = false;
                TextLayout t = LayoutAt(p, style, box, static_cast<float>(mid), f);
                if (f)
                    good = mid, best = std::move(t);
                else
                    bad = mid;
            }
            fits = true;
        }
        if (!loFits) fits = false;
    }
    best.clipped = !fits;
    return best;
}

float MeasureWidth(std::string_view text, const TextStyle& style) {
    TextStyle one = style;
    one.wrap = false;
    one.autoSize = false;
    return Layout(text, one, {1e9f, 1e9f}).size.x;
}

std::string StripTags(std::string_view rich) {
    std::string out;
    for (const Span& s : Parse(rich, false)) out += s.text;
    return out;
}

std::string Escape(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, Rect box) {
    if (!IsReady() || layout.runs.empty() || layout.fontSize <= 0) return;
    const float ps = list.PixelScale();
    if (ps <= 0) return;
    const float size = layout.fontSize, px = size * ps;
    const Metrics m = MainMetrics(style.face);
    const float boxTop = box.y + box.h;
    auto colorOf = [&](const TextLayout::Run& r) {
        return r.hasColor ? r.color.WithAlpha(r.color.a * style.color.a) : style.color;
    };
    auto faceOf = [&](const TextLayout::Run& r) { return r.bold ? FontFace::Bold : style.face; };
    auto kindOf = [](const TextLayout::Run& r) { return r.fallback ? FontKind::Fallback : FontKind::Main; };
    // A fallback face sits on the main face's baseline: its top moves by the difference of ascents.
    auto BaselineShift = [&](const TextLayout::Run& r) {
        return r.fallback ? (FaceMetrics(FontKind::Fallback, faceOf(r)).ascent - m.ascent) * size : 0.f;
    };

    // Outlines first, so that no outline covers a neighbouring run's letters.
    if (style.outlineWidth > 0) {
        int o = std::max(1, static_cast<int>(std::lround(style.outlineWidth * ps)));
        Color oc = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
        for (const auto& r : layout.runs) {
            if (r.emoji || !r.sprite.empty() || r.text.empty()) continue;
            RunTexture t = Render(r.text, kindOf(r), faceOf(r), px, o);
            if (!t.id) continue;
            float k = size / t.px;
            float top = boxTop - r.pos.y - BaselineShift(r) + o * k;
            list.Image(t.id, {box.x + r.pos.x - o * k, top - t.size.y * k, t.size.x * k, t.size.y * k}, oc);
        }
    }
    for (const auto& r : layout.runs) {
        const float top = boxTop - r.pos.y;
        if (r.emoji || !r.sprite.empty()) {
            // Pictures sit centred on the line, as wide as their advance.
            float w = r.width;
            TextureId id = 0;
            Vec2 texSize{1, 1};
            if (r.emoji) {
                RunTexture t = EmojiPicture(r.text, w * ps);
                id = t.id;
                texSize = t.size;
            } else {
                Sprite sprite = Sprite::Named(r.sprite);
                id = sprite.GetTexture(w * ps);
                texSize = sprite.NaturalSize();
            }
            if (!id || texSize.x <= 0) continue;
            float h = w * texSize.y / texSize.x;
            float cy = top - layout.lineHeight * 0.5f;
            list.Image(id, {box.x + r.pos.x, cy - h * 0.5f, w, h}, Color::White().WithAlpha(style.color.a));
            continue;
        }
        RunTexture t = Render(r.text, kindOf(r), faceOf(r), px, 0);
        const Color c = colorOf(r);
        if (t.id) {
            float k = size / t.px;
            const float runTop = top - BaselineShift(r);
            list.Image(t.id, {box.x + r.pos.x, runTop - t.size.y * k, t.size.x * k, t.size.y * k}, c);
        }
        const float baseline = top - m.ascent * size;
        const float thick = std::max(1.f / ps, size * 0.07f);
        if (r.underline || style.underline)
            list.FillRect({box.x + r.pos.x, baseline - size * 0.12f - thick * 0.5f, r.width, thick}, c);
        if (r.strike || style.strike)
            list.FillRect({box.x + r.pos.x, baseline + size * 0.26f - thick * 0.5f, r.width, thick}, c);
    }
}

}  // namespace engine::text
