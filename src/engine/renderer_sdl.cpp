// The SDL renderer: draw lists become SDL_RenderGeometry calls. The engine's
// screen has its origin at the lower left with Y up; SDL's at the top left, so
// every point and clip rectangle is flipped on the way in.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/draw.h"
#include "engine/log.h"
#include "engine/sdl_pictures.h"
#include "engine/sdl_spans.h"
#include "engine/sdl_triangles.h"
#include "engine/shape_cache.h"
#include "engine/texture_store.h"

namespace engine {

namespace {

// Rounds half up, as lround does for these non-negative values, without its call.
Uint8 ToByte(float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.f + 0.5f); }

// Room for the pictures of shapes, in screens' worth of pixels: a full board
// needs about three.
constexpr size_t ShapeCacheScreens = 4;
// Triangles past which a flat shape goes through one scratch picture rather
// than to the rasteriser, which pays for each one's box.
constexpr uint32_t ManyTriangles = 16;

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
        : _renderer(renderer), _window(window), _target(target) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        // The software rasteriser is what pictures of shapes spare; a GPU
        // draws the triangles faster than it switches targets.
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
            SDL_RenderTargetSupported(_renderer))
            _shapes.emplace(_renderer, std::max<size_t>(ShapeCacheScreens * 4 * static_cast<size_t>(OutputSize().x) *
                                                            static_cast<size_t>(OutputSize().y),
                                                        4u << 20));
    }
    ~SdlRenderer() override {
        _shapes.reset();
        _raster.Release();
        for (auto& [id, tex] : _textures) SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(_renderer);
        if (_target) SDL_FreeSurface(_target);
    }

    void Render(const DrawList& list, Color clear) override { Draw(list, clear, nullptr); }

    void RenderArea(const DrawList& list, Color clear, Rect area) override {
        // An offscreen surface and a software window keep the last frame;
        // an accelerated window's frame is gone once presented.
        SDL_RendererInfo info;
        if (!_target && (SDL_GetRendererInfo(_renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))) {
            Draw(list, clear, nullptr);
            return;
        }
        // A pixel more all round, for the soft edges and rounding.
        const float height = OutputSize().y;
        const int x0 = static_cast<int>(std::floor(area.x)) - 1, x1 = static_cast<int>(std::ceil(area.x + area.w)) + 1;
        const int top = static_cast<int>(std::floor(height - area.y - area.h)) - 1;
        const int bottom = static_cast<int>(std::ceil(height - area.y)) + 1;
        SDL_Rect rect{x0, top, x1 - x0, bottom - top};
        if (rect.w <= 0 || rect.h <= 0) return;
        Draw(list, clear, &rect);
    }

    void Present() override {
        if (_window) SDL_RenderPresent(_renderer);
    }

    bool SaveScreenshot(const char* path) override {
        if (_target) return IMG_SavePNG(_target, path) == 0 || Fail(path);
        Vec2 size = OutputSize();
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                           SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return Fail(path);
        bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                  IMG_SavePNG(shot, path) == 0;
        SDL_FreeSurface(shot);
        return ok || Fail(path);
    }

    Vec2 OutputSize() const override {
        int w = 0, h = 0;
        if (_target) return {static_cast<float>(_target->w), static_cast<float>(_target->h)};
        SDL_GetRendererOutputSize(_renderer, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    bool ReadPixel(Vec2 screen, Color& out) const override {
        if (!_target) return false;
        int x = static_cast<int>(std::floor(screen.x)), y = _target->h - 1 - static_cast<int>(std::floor(screen.y));
        if (x < 0 || y < 0 || x >= _target->w || y >= _target->h) return false;
        Uint32 px = static_cast<const Uint32*>(_target->pixels)[y * (_target->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(px, _target->format, &r, &g, &b, &a);
        out = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
        return true;
    }

    size_t CachedBytes() const override { return _shapes ? _shapes->Bytes() : 0; }
    size_t ReleaseCached() override {
        PruneTextures();
        // The buffers a busy screen grew go with it.
        std::vector<SDL_Vertex>().swap(_sdlVerts);
        for (auto* buffer : {&_part, &_split, &_turned, &_groupKey}) std::vector<uint32_t>().swap(*buffer);
        std::vector<int>().swap(_rebased);
        _fan.Release();
        return _shapes ? _shapes->ReleaseAll() : 0;
    }

private:
    // Draws the list, or only the part of it within `area` (SDL pixels) over
    // the frame already there.
    void Draw(const DrawList& list, Color clear, const SDL_Rect* area) {
        PruneTextures();
        SDL_RenderSetClipRect(_renderer, area);
        SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        if (area) {
            // A clear ignores the clip: the area is filled instead, replacing what was there.
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(_renderer, area);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderClear(_renderer);
        }
        const float height = OutputSize().y;
        const auto& verts = list.Vertices();
        _sdlVerts.resize(verts.size());
        for (size_t i = 0; i < verts.size(); ++i) {
            const Vertex& v = verts[i];
            _sdlVerts[i] = {{v.pos.x, height - v.pos.y},
                            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                            {v.uv.x, v.uv.y}};
        }
        _nextShape = 0;
        const auto& commands = list.Commands();
        const auto& groups = list.Groups();
        SDL_Rect drawn{0, 0, static_cast<int>(OutputSize().x), static_cast<int>(height)};
        if (area) drawn = *area;
        const size_t seen = _shapes ? FirstSeen(list, drawn) : 0;
        FindCovers(list, _sdlVerts.data(), height, _covers);
        size_t g = 0;
        for (size_t c = 0; c < commands.size(); ++c) {
            while (g < groups.size() && groups[g].firstCommand < c) ++g;
            const bool group =
                g < groups.size() && groups[g].firstCommand == c && c + groups[g].commandCount <= commands.size();
            if (c < seen) {
                // Hidden: only its pictures are made, within the frame's time
                // for them, ready for when the cover lifts.
                if (group) {
                    DrawGroup(list, groups[g], area, true);
                    c += groups[g].commandCount - 1;
                }
                continue;
            }
            if (group && Covered(list, groups[g], c)) {
                c += groups[g].commandCount - 1;
                continue;
            }
            if (_shapes && group && DrawGroup(list, groups[g], area)) {
                c += groups[g].commandCount - 1;
                continue;
            }
            _coveredCommand = c;
            DrawOne(list, commands[c], area);
            _coveredCommand = NoCommand;
        }
        _covers.clear();
        SDL_RenderSetClipRect(_renderer, nullptr);
        if (_shapes) _shapes->EndFrame();
    }

    // Draws one command, its clip moved by the offset in effect (while a
    // group's picture is drawn), within `area` when given.
    void DrawOne(const DrawList& list, const DrawCommand& cmd, const SDL_Rect* area) {
        const auto& indices = list.Indices();
        const float height = OutputSize().y;
        if (cmd.firstIndex + cmd.indexCount > indices.size()) return;
        SDL_Texture* tex = nullptr;
        if (cmd.texture != 0) {
            tex = Texture(cmd.texture);
            if (!tex) return;  // released or failed: draw nothing rather than a flat block
        }
        SDL_Rect clip{0, 0, 0, 0};
        const bool clipped = cmd.clip.w >= 0 || area;
        if (cmd.clip.w >= 0) {
            clip = {static_cast<int>(std::floor(cmd.clip.x)) - _offsetX,
                    static_cast<int>(std::floor(height - cmd.clip.y - cmd.clip.h)) - _offsetY,
                    static_cast<int>(std::ceil(cmd.clip.w)), static_cast<int>(std::ceil(cmd.clip.h))};
            if (area && !SDL_IntersectRect(&clip, area, &clip)) return;
        } else if (area) {
            clip = *area;
        }
        if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
        SetClip(clipped ? &clip : nullptr);
        // What lies wholly off the target (a tab beside the one shown) is
        // neither drawn nor pictured.
        if (MissesBounds(_sdlVerts.data(), indices.data() + cmd.firstIndex, cmd.indexCount, TargetBounds())) return;
        if (tex && _coveredCommand != NoCommand && Hidden(indices.data() + cmd.firstIndex, cmd.indexCount)) return;
        if (!tex && _shapes) {
            DrawShapes(list, cmd, area ? &clip : nullptr);
            return;
        }
        if (tex && _shapes && DrawPicture(list, cmd, tex, area ? &clip : nullptr)) return;
        const uint32_t* first = indices.data() + cmd.firstIndex;
        if (tex && cmd.indexCount == 6 && CopyQuad(first, tex)) return;
        uint32_t count = cmd.indexCount;
        if (area) {
            // Each triangle costs the software rasteriser its set-up even
            // when clipped away, so those outside the area are left out.
            _part.clear();
            for (uint32_t t = 0; t + 3 <= count; t += 3)
                if (Touches(first + t, clip)) _part.insert(_part.end(), first + t, first + t + 3);
            if (_part.empty()) return;
            first = _part.data();
            count = static_cast<uint32_t>(_part.size());
        }
        if (tex && HasLargeTriangle(_sdlVerts.data(), first, count)) {
            // What is drawn lands within the clip, or else the target (the
            // viewport is the whole of the target it was last set to).
            SDL_Rect visible;
            SDL_RenderGetViewport(_renderer, &visible);
            visible.x = visible.y = 0;
            if (clipped) SDL_IntersectRect(&clip, &visible, &visible);
            SplitLargeTriangles(_sdlVerts, first, count, _split, &visible);
            first = _split.data();
            count = static_cast<uint32_t>(_split.size());
        }
        if (tex && HasTurnedQuad(_sdlVerts.data(), first, count)) {
            MakeTurnedQuadsSafe(_sdlVerts, first, count, _turned);
            first = _turned.data();
            count = static_cast<uint32_t>(_turned.size());
        }
        Geometry(tex, first, count);
    }

    // The pixels that can be drawn now: the target's, within the clip.
    SDL_Rect TargetBounds() const {
        SDL_Rect bounds{0, 0, 0, 0};
        if (SDL_Texture* target = SDL_GetRenderTarget(_renderer))
            SDL_QueryTexture(target, nullptr, nullptr, &bounds.w, &bounds.h);
        else
            SDL_GetRendererOutputSize(_renderer, &bounds.w, &bounds.h);
        if (_clipOn && !SDL_IntersectRect(&bounds, &_clipRect, &bounds)) return {0, 0, 0, 0};
        return bounds;
    }

    // The clip of what is drawn now; set again after a picture is made,
    // which leaves a target texture unclipped.
    void SetClip(const SDL_Rect* clip) {
        _clipOn = clip != nullptr;
        if (clip) _clipRect = *clip;
        SDL_RenderSetClipRect(_renderer, clip);
    }
    void RestoreClip() { SDL_RenderSetClipRect(_renderer, _clipOn ? &_clipRect : nullptr); }

    // Whether the triangles lie wholly under a cover drawn after them: after
    // the list's shape `shape`, or without one after the command drawn now.
    bool Hidden(const uint32_t* indices, uint32_t count, size_t shape = NoCommand) const {
        auto later = [&](const Cover& k) { return shape != NoCommand ? k.shape > shape : k.command > _coveredCommand; };
        if (_covers.empty() || !later(_covers.back())) return false;
        SDL_FRect b;
        if (!TrianglesBox(_sdlVerts.data(), indices, count, b)) return false;
        return std::any_of(_covers.begin(), _covers.end(), [&](const Cover& k) { return later(k) && k.Hides(b); });
    }
    // Whether the group beginning at command `c` lies wholly under a later cover.
    bool Covered(const DrawList& list, const DrawGroup& group, size_t c) const {
        if (_covers.empty() || _covers.back().command < c + group.commandCount) return false;
        SDL_Rect bounds;
        std::pair<uint32_t, uint32_t> vertices;
        if (!GroupBounds(list, group, _sdlVerts.data(), _sdlVerts.size(), bounds, vertices)) return false;
        const SDL_FRect b{static_cast<float>(bounds.x), static_cast<float>(bounds.y), static_cast<float>(bounds.w),
                          static_cast<float>(bounds.h)};
        for (const Cover& k : _covers)
            if (k.command >= c + group.commandCount && k.Hides(b)) return true;
        return false;
    }

    // The first command that can be seen in `drawn`: the one holding the last
    // opaque upright four-cornered shape unclipped over all of it (a loading
    // cover), under which nothing shows; else 0.
    size_t FirstSeen(const DrawList& list, const SDL_Rect& drawn) const {
        const auto& shapes = list.Shapes();
        const auto& commands = list.Commands();
        const uint32_t* indices = list.Indices().data();
        for (size_t s = shapes.size(); s-- > 0;) {
            const DrawShape& shape = shapes[s];
            SDL_FRect box;
            if (!OpaqueBox(_sdlVerts.data(), indices + shape.firstIndex, shape.indexCount, box)) continue;
            const float x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
            // Its inside's pixels, as the rasteriser cuts its corners.
            if (static_cast<int>(x0) > drawn.x || static_cast<int>(y0) > drawn.y ||
                static_cast<int>(x1) < drawn.x + drawn.w || static_cast<int>(y1) < drawn.y + drawn.h)
                continue;
            for (size_t c = commands.size(); c-- > 0;) {
                const DrawCommand& cmd = commands[c];
                if (cmd.firstIndex > shape.firstIndex) continue;
                const bool holds = cmd.texture == 0 && cmd.clip.w < 0 &&
                                   shape.firstIndex + shape.indexCount <= cmd.firstIndex + cmd.indexCount;
                return holds ? c : 0;
            }
            return 0;
        }
        return 0;
    }

    // Draws a group of commands from one picture of them, made (or found)
    // here; false when it is to be drawn command by command. A `hidden` one
    // only has its picture made, when it is its time.
    bool DrawGroup(const DrawList& list, const DrawGroup& group, const SDL_Rect* area, bool hidden = false) {
        const auto& commands = list.Commands();
        SDL_Rect bounds;
        std::pair<uint32_t, uint32_t> vertices;
        if (!GroupBounds(list, group, _sdlVerts.data(), _sdlVerts.size(), bounds, vertices)) return false;
        const auto [lo, hi] = vertices;
        ShapeCache::Picture at;
        at.x = bounds.x;
        at.y = bounds.y;
        at.w = bounds.w;
        at.h = bounds.h;
        // Nothing of it is redrawn, or it lies wholly off the screen.
        const SDL_Rect screen{0, 0, static_cast<int>(OutputSize().x), static_cast<int>(OutputSize().y)};
        if (!SDL_HasIntersection(&bounds, area ? area : &screen)) return true;

        const float ox = static_cast<float>(at.x), oy = static_cast<float>(at.y);
        GroupKey(list, group, _sdlVerts.data(), vertices, bounds, OutputSize().y, _groupKey);

        const ShapeCache::Picture picture = _shapes->FindGroup(at, _groupKey, [&] {
            // The group's commands, moved to the picture's origin.
            auto move = [&](float dx, float dy) {
                for (uint32_t v = lo; v <= hi; ++v)
                    _sdlVerts[v].position = {_sdlVerts[v].position.x + dx, _sdlVerts[v].position.y + dy};
            };
            move(-ox, -oy);
            _offsetX = at.x;
            _offsetY = at.y;
            for (uint32_t c = 0; c < group.commandCount; ++c) DrawOne(list, commands[group.firstCommand + c], nullptr);
            _offsetX = _offsetY = 0;
            move(ox, oy);
            SetClip(nullptr);
        });
        if (!picture.texture || hidden) return false;
        SetClip(area);
        Blit(picture);
        return true;
    }

    // Draws a flat command, its shapes from their pictures where they have
    // them and the rest as triangles, in the list's order. With `area`, only
    // what meets it.
    void DrawShapes(const DrawList& list, const DrawCommand& cmd, const SDL_Rect* area) {
        const auto& shapes = list.Shapes();
        const uint32_t* indices = list.Indices().data();
        const uint32_t end = cmd.firstIndex + cmd.indexCount;
        _part.clear();
        auto keep = [&](uint32_t from, uint32_t to) {
            for (uint32_t t = from; t + 3 <= to; t += 3)
                if (!area || Touches(indices + t, *area)) _part.insert(_part.end(), indices + t, indices + t + 3);
        };
        auto flush = [&] {
            if (_part.empty()) return;
            Geometry(nullptr, _part.data(), static_cast<uint32_t>(_part.size()));
            _part.clear();
        };
        uint32_t at = cmd.firstIndex;
        const SDL_Rect target = TargetBounds();
        while (_nextShape < shapes.size() && shapes[_nextShape].firstIndex < at) ++_nextShape;
        for (; _nextShape < shapes.size(); ++_nextShape) {
            const DrawShape& shape = shapes[_nextShape];
            if (shape.firstIndex + shape.indexCount > end) break;
            keep(at, shape.firstIndex);
            at = shape.firstIndex + shape.indexCount;
            if (MissesBounds(_sdlVerts.data(), indices + shape.firstIndex, shape.indexCount, target)) continue;
            if (_coveredCommand != NoCommand && Hidden(indices + shape.firstIndex, shape.indexCount, _nextShape))
                continue;
            // An opaque rectangle over half the screen, of one colour or a
            // vertical gradient (a backdrop, a page), is drawn as rows, copied
            // about as fast as its picture would be blitted, which would hold
            // a sixth of the budget. A rounded one keeps its picture: its soft
            // edge is many thin triangles, which SDL draws slowly.
            if (shape.indexCount <= ManyTriangles * 3 &&
                CoversHalfTheScreen(indices + shape.firstIndex, shape.indexCount)) {
                const uint32_t fan =
                    _fan.Take(_sdlVerts.data(), _sdlVerts.size(), indices + shape.firstIndex, shape.indexCount, target);
                if (fan > 0 && _fan.Opaque()) {
                    flush();
                    _fan.Fill(_renderer);
                    keep(shape.firstIndex + fan, at);
                    continue;
                }
            }
            const ShapeCache::Picture picture =
                _shapes->Find(_sdlVerts.data(), _sdlVerts.size(), indices + shape.firstIndex, shape.indexCount);
            RestoreClip();
            if (!picture.texture) {
                // A shape of many small triangles (a rounded card, a circle)
                // through one scratch picture; else its inside as rows of
                // pixels and its soft edge as triangles.
                if (shape.indexCount > ManyTriangles * 3) {
                    flush();
                    if (_raster.Draw(_sdlVerts.data(), _sdlVerts.size(), indices + shape.firstIndex, shape.indexCount,
                                     target))
                        continue;
                }
                const uint32_t fan =
                    _fan.Take(_sdlVerts.data(), _sdlVerts.size(), indices + shape.firstIndex, shape.indexCount, target);
                if (fan > 0) {
                    flush();
                    _fan.Fill(_renderer);
                }
                keep(shape.firstIndex + fan, at);
                continue;
            }
            const SDL_Rect to{picture.x, picture.y, picture.w, picture.h};
            if (area && !SDL_HasIntersection(&to, area)) continue;
            flush();
            Blit(picture);
        }
        keep(at, end);
        flush();
    }

    // Whether the box of triangles `indices[0..count)` is half the output's
    // area or more.
    bool CoversHalfTheScreen(const uint32_t* indices, uint32_t count) const {
        if (count < 3) return false;
        float x0 = _sdlVerts[indices[0]].position.x, x1 = x0, y0 = _sdlVerts[indices[0]].position.y, y1 = y0;
        for (uint32_t i = 1; i < count; ++i) {
            const SDL_FPoint& p = _sdlVerts[indices[i]].position;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        const Vec2 out = OutputSize();
        return (x1 - x0) * (y1 - y0) * 2 >= out.x * out.y;
    }

    // Draws a textured command from a picture of it as drawn, where it is
    // scaled: a scaled blit costs the software renderer a scratch copy each
    // time. False when the command is to be drawn as triangles.
    bool DrawPicture(const DrawList& list, const DrawCommand& cmd, SDL_Texture* tex, const SDL_Rect* area) {
        const uint32_t* indices = list.Indices().data() + cmd.firstIndex;
        if (cmd.indexCount == 6 && !Scaled(indices, tex)) return false;
        const ShapeCache::Picture picture =
            _shapes->Find(_sdlVerts.data(), _sdlVerts.size(), indices, cmd.indexCount, tex, cmd.texture);
        RestoreClip();
        if (!picture.texture) return false;
        const SDL_Rect to{picture.x, picture.y, picture.w, picture.h};
        if (!area || SDL_HasIntersection(&to, area)) Blit(picture);
        return true;
    }

    // Copies a picture's opaque part as it is and blends the rest around it.
    void Blit(const ShapeCache::Picture& p) {
        if (p.opaqueW <= 0 || p.opaqueH <= 0) {
            const SDL_Rect to{p.x, p.y, p.w, p.h};
            SDL_RenderCopy(_renderer, p.texture, nullptr, &to);
            return;
        }
        auto copy = [&](int x, int y, int w, int h) {
            if (w <= 0 || h <= 0) return;
            const SDL_Rect from{x, y, w, h}, to{p.x + x, p.y + y, w, h};
            SDL_RenderCopy(_renderer, p.texture, &from, &to);
        };
        // SDL takes the blend mode as each copy is queued.
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
        copy(p.opaqueX, p.opaqueY, p.opaqueW, p.opaqueH);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        const int right = p.opaqueX + p.opaqueW, bottom = p.opaqueY + p.opaqueH;
        copy(0, 0, p.w, p.opaqueY);
        copy(0, bottom, p.w, p.h - bottom);
        copy(0, p.opaqueY, p.opaqueX, p.opaqueH);
        copy(right, p.opaqueY, p.w - right, p.opaqueH);
    }

    // Hands SDL only the vertices the triangles use: it checks the texture
    // coordinates of every vertex it is given, in each call.
    void Geometry(SDL_Texture* tex, const uint32_t* indices, uint32_t count) {
        if (count == 0) return;
        const auto [lo, hi] = std::minmax_element(indices, indices + count);
        _rebased.resize(count);
        for (uint32_t i = 0; i < count; ++i) _rebased[i] = static_cast<int>(indices[i] - *lo);
        SDL_RenderGeometry(_renderer, tex, _sdlVerts.data() + *lo, static_cast<int>(*hi - *lo + 1), _rebased.data(),
                           static_cast<int>(count));
    }

    // Draws an upright textured quad of one colour that shows its texture at
    // its own size (a glyph run, an icon) as a blit, which copies rows: the
    // software rasteriser works out each pixel of a textured triangle on its
    // own. False when the quad is not such a one.
    bool CopyQuad(const uint32_t* quad, SDL_Texture* tex) {
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        SDL_Rect from, to;
        if (!UprightQuad(_sdlVerts.data(), quad, w, h, from, to)) return false;
        const SDL_Color c = _sdlVerts[quad[0]].color;
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopy(_renderer, tex, &from, &to);
        // SDL takes the modulation as the copy is queued; the texture's
        // triangles carry their own colours.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return true;
    }

    // Whether a quad shows its texture at another size than the texture's.
    bool Scaled(const uint32_t* quad, SDL_Texture* tex) const {
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        const SDL_Vertex &a = _sdlVerts[quad[0]], &c = _sdlVerts[quad[2]];
        const float dw = std::fabs(c.position.x - a.position.x), dh = std::fabs(c.position.y - a.position.y);
        const float sw = std::fabs(c.tex_coord.x - a.tex_coord.x) * w,
                    sh = std::fabs(c.tex_coord.y - a.tex_coord.y) * h;
        return std::fabs(dw - sw) > 0.5f || std::fabs(dh - sh) > 0.5f;
    }

    // Whether the triangle's bounds meet the rectangle.
    bool Touches(const uint32_t* tri, const SDL_Rect& r) const {
        const SDL_FPoint a = _sdlVerts[tri[0]].position, b = _sdlVerts[tri[1]].position, c = _sdlVerts[tri[2]].position;
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        return x1 >= static_cast<float>(r.x) && x0 <= static_cast<float>(r.x + r.w) && y1 >= static_cast<float>(r.y) &&
               y0 <= static_cast<float>(r.y + r.h);
    }

    static bool Fail(const char* path) {
        log::Error(std::string("Screenshot not written to ") + path + ": " + SDL_GetError());
        return false;
    }

    SDL_Texture* Texture(TextureId id) {
        auto it = _textures.find(id);
        if (it != _textures.end()) return it->second;
        SDL_Surface* surface = textures::Get(id);
        if (!surface) return nullptr;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(_renderer, surface);
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        _textures.emplace(id, tex);
        textures::Uploaded(id);
        return tex;
    }

    // Device textures whose pictures were released are dropped.
    void PruneTextures() {
        uint64_t gen = textures::ReleaseGeneration();
        if (gen == _seenGeneration) return;
        _seenGeneration = gen;
        _released.clear();
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (!textures::IsLive(it->first)) {
                SDL_DestroyTexture(it->second);
                _released.push_back(it->first);
                it = _textures.erase(it);
            } else {
                ++it;
            }
        }
        // Scaled pictures of a released picture would only wait to be evicted.
        std::sort(_released.begin(), _released.end());
        if (_shapes) _shapes->ReleaseSources(_released);
    }

    SDL_Renderer* _renderer;
    SDL_Window* _window;
    SDL_Surface* _target;
    std::unordered_map<TextureId, SDL_Texture*> _textures;
    std::vector<SDL_Vertex> _sdlVerts;
    std::vector<uint32_t> _released;  // ids of the pictures a prune let go
    std::vector<uint32_t> _part;      // the triangles of a command that meet the area redrawn
    std::vector<uint32_t> _split;     // a command's triangles cut small enough for the rasteriser
    std::vector<uint32_t> _turned;    // a command's quarter-turned quads as fans (MakeTurnedQuadsSafe)
    std::vector<int> _rebased;        // indices handed to SDL, from the first vertex handed over
    std::vector<uint32_t> _groupKey;  // what tells a group's picture apart
    int _offsetX = 0, _offsetY = 0;   // the origin of the group picture being drawn, in screen pixels
    SDL_Rect _clipRect{};             // the clip in effect, when `_clipOn`
    bool _clipOn = false;
    std::optional<ShapeCache> _shapes;
    FanRows _fan;                    // the inside of the shape drawn now
    ShapeRaster _raster{_renderer};  // a shape drawn through one scratch picture
    size_t _nextShape = 0;           // the first of the list's shapes not yet drawn
    static constexpr size_t NoCommand = static_cast<size_t>(-1);
    std::vector<Cover> _covers;          // the list's opaque rectangles, in drawing order
    size_t _coveredCommand = NoCommand;  // the command drawn now, outside a group's picture
    uint64_t _seenGeneration = 0;
};

}  // namespace

std::unique_ptr<Renderer> MakeWindowRenderer(void* sdlWindow) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    if (!window) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, window, nullptr);
}

std::unique_ptr<Renderer> MakeOffscreenRenderer(Vec2 size) {
    int w = std::max(1, static_cast<int>(std::lround(size.x))), h = std::max(1, static_cast<int>(std::lround(size.y)));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) {
        log::Error(std::string("No offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    if (!r) {
        log::Error(std::string("No offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, nullptr, target);
}

}  // namespace engine
