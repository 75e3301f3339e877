// The rows of a filled shape against SDL's own rasteriser: the same pixels.
#include "engine/sdl_spans.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "engine/draw.h"

using namespace engine;

namespace {

constexpr int Width = 160, Height = 120;

struct Target {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    void Clear(SDL_BlendMode mode) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), 200, 210, 220, 255);
        SDL_RenderClear(renderer.get());
        SDL_SetRenderDrawBlendMode(renderer.get(), mode);
    }
    uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * Width + x]; }
};

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// The list's vertices as the renderer hands them to SDL: Y down.
std::vector<SDL_Vertex> ToSdl(const DrawList& list) {
    std::vector<SDL_Vertex> out;
    for (const Vertex& v : list.Vertices())
        out.push_back({{v.pos.x, Height - v.pos.y},
                       {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                       {0, 0}});
    return out;
}

// Draws each shape of the list on its own, once as SDL's triangles and once
// as rows and the triangles left, with `mode`; counts the shapes taken as
// rows and the pixels more than `tolerance` levels apart.
struct Outcome {
    int taken = 0, shapes = 0, off = 0;
    std::string first;
};
Outcome Compare(const DrawList& list, SDL_BlendMode mode, int tolerance = 0, SDL_Rect bounds = {0, 0, Width, Height}) {
    Target triangles, rows;
    FanRows fan;
    const std::vector<SDL_Vertex> verts = ToSdl(list);
    Outcome outcome;
    for (const DrawShape& shape : list.Shapes()) {
        triangles.Clear(mode);
        rows.Clear(mode);
        const uint32_t* indices = list.Indices().data() + shape.firstIndex;
        std::vector<int> all(indices, indices + shape.indexCount);
        SDL_RenderGeometry(triangles.renderer.get(), nullptr, verts.data(), static_cast<int>(verts.size()), all.data(),
                           static_cast<int>(all.size()));
        const uint32_t taken = fan.Take(verts.data(), verts.size(), indices, shape.indexCount, bounds);
        fan.Fill(rows.renderer.get());
        if (taken < shape.indexCount)
            SDL_RenderGeometry(rows.renderer.get(), nullptr, verts.data(), static_cast<int>(verts.size()),
                               all.data() + taken, static_cast<int>(all.size() - taken));
        SDL_RenderFlush(triangles.renderer.get());
        SDL_RenderFlush(rows.renderer.get());
        ++outcome.shapes;
        outcome.taken += taken > 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const uint32_t a = triangles.At(x, y), b = rows.At(x, y);
                for (int c = 0; c < 32; c += 8)
                    if (std::abs(static_cast<int>(a >> c & 0xFF) - static_cast<int>(b >> c & 0xFF)) > tolerance) {
                        if (outcome.off++ == 0)
                            outcome.first = "shape " + std::to_string(outcome.shapes) + " at " + std::to_string(x) +
                                            "," + std::to_string(y);
                        break;
                    }
            }
    }
    return outcome;
}

}  // namespace

// Opaque shapes of every kind the list makes, at fractional places and
// sizes, thin ones (whose inner outline turns over) and ones past the edge:
// the rows fill exactly the triangles' pixels, blended or copied.
TEST(FanRows, OpaqueShapesFillTheTrianglesPixels) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20, 170), size(0.3f, 90), thin(0.3f, 2.5f), radius(0, 30);
    DrawList list;
    for (int i = 0; i < 300; ++i) {
        const Color c{0.1f + 0.002f * i, 0.3f, 0.6f, 1};
        const Rect r{place(random), place(random), i % 3 ? size(random) : thin(random),
                     i % 4 ? size(random) : thin(random)};
        switch (i % 5) {
            case 0:
                list.FillRect(r, c);
                break;
            case 1:
                list.FillRoundRect(r, radius(random), c);
                break;
            case 2:
                list.Polygon({{r.x, r.y}, {r.x + r.w, r.y + r.h * 0.3f}, {r.x + r.w * 0.6f, r.y + r.h}}, c);
                break;
            case 3:
                list.FillCircle({r.x, r.y}, r.w / 2, c);
                break;
            default:
                list.Line({r.x, r.y}, {r.x + r.w, r.y + r.h}, 1 + r.h / 20, c);
                break;
        }
    }
    const Outcome o = Compare(list, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(o.off, 0) << "first at " << o.first;
    EXPECT_GT(o.taken, o.shapes * 9 / 10);
    // Copied, as into a picture. (SDL blends the soft edge of a rectangle
    // too thin for its inside to stay the right way round, which the rows
    // do not: so only shapes of a few pixels and more here.)
    DrawList thick;
    for (int i = 0; i < 100; ++i) {
        const Rect r{place(random), place(random), 3 + size(random), 3 + size(random)};
        if (i % 2)
            thick.FillRect(r, {0.8f, 0.2f, 0.1f, 1});
        else
            thick.FillRoundRect(r, radius(random), {0.8f, 0.2f, 0.1f, 1});
    }
    const Outcome copied = Compare(thick, SDL_BLENDMODE_NONE);
    EXPECT_EQ(copied.off, 0) << "first at " << copied.first;
    EXPECT_EQ(copied.taken, copied.shapes);
    // Kept to the bounds given, the rows draw nothing outside them.
    DrawList wide;
    wide.FillRect({-500, -500, 2000, 2000}, {1, 0, 0, 1});
    Target target;
    target.Clear(SDL_BLENDMODE_BLEND);
    FanRows fan;
    const std::vector<SDL_Vertex> verts = ToSdl(wide);
    ASSERT_GT(
        fan.Take(verts.data(), verts.size(), wide.Indices().data(), wide.Shapes()[0].indexCount, {10, 20, 30, 40}), 0u);
    fan.Fill(target.renderer.get());
    EXPECT_EQ(target.At(9, 30), target.At(0, 0));
    EXPECT_NE(target.At(10, 30), target.At(0, 0));
    EXPECT_EQ(target.At(40, 30), target.At(0, 0));
    EXPECT_EQ(target.At(20, 60), target.At(0, 0));
}

// A gentle vertical gradient (a backdrop's) comes within a level of the
// triangles' mix of it, and a steep small one is left to them where it would
// not; a translucent shape is taken only when large, within two levels; a
// colour that changes across is left to the triangles.
TEST(FanRows, GradientsAndTranslucentShapes) {
    DrawList gradients;
    gradients.FillRoundRectGradient({3.3f, 5.6f, 150.2f, 110.7f}, 16, {0.15f, 0.25f, 0.44f, 1},
                                    {0.09f, 0.14f, 0.25f, 1});
    gradients.FillRoundRectGradient({20.5f, 30.2f, 80, 24}, 12, {0.9f, 0.7f, 0.2f, 1}, {0.6f, 0.3f, 0.1f, 1});
    Outcome o = Compare(gradients, SDL_BLENDMODE_BLEND, 1);
    EXPECT_GE(o.taken, 1);
    EXPECT_EQ(o.off, 0) << o.first;

    DrawList translucent;
    translucent.FillRoundRect({1.5f, 1.5f, 157, 117}, 10, {0.1f, 0.1f, 0.3f, 0.6f});
    translucent.FillRoundRect({40, 40, 30, 20}, 6, {0.1f, 0.1f, 0.3f, 0.6f});
    o = Compare(translucent, SDL_BLENDMODE_BLEND, 2);
    EXPECT_EQ(o.taken, 1);
    // Where two of the fan's triangles overlap once their corners are cut to
    // whole pixels, SDL blends a pixel twice; a row blends it once.
    EXPECT_LE(o.off, 3) << o.first;

    DrawList across;
    across.FillRect({10, 10, 90, 90}, {1, 0, 0, 1});
    std::vector<SDL_Vertex> verts = ToSdl(across);
    for (size_t i = 0; i < verts.size(); ++i) verts[i].color.b = static_cast<Uint8>(verts[i].position.x);
    FanRows fan;
    EXPECT_EQ(fan.Take(verts.data(), verts.size(), across.Indices().data(), across.Shapes()[0].indexCount,
                       {0, 0, Width, Height}),
              0u);
}

// Shapes of every kind, opaque, translucent and shaded, through one scratch
// picture: the triangles' very pixels, copied into a cleared picture, or
// blended over a backdrop within four levels where two triangles overlap.
TEST(ShapeRaster, DrawsTheTrianglesPixels) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-20, 150), size(2, 100), radius(0, 30), alpha(0.2f, 1);
    DrawList list;
    for (int i = 0; i < 200; ++i) {
        const Color c{0.9f, 0.3f + 0.002f * i, 0.2f, i % 2 ? 1 : alpha(random)};
        const Rect r{place(random), place(random), size(random), size(random)};
        switch (i % 4) {
            case 0:
                list.FillRoundRect(r, radius(random), c);
                break;
            case 1:
                list.FillRoundRectGradient(r, radius(random), c, {0.1f, 0.2f, 0.7f, 1});
                break;
            case 2:
                list.FillCircle({r.x, r.y}, r.w / 2, c);
                break;
            default:
                list.Polygon({{r.x, r.y}, {r.x + r.w, r.y + r.h * 0.3f}, {r.x + r.w * 0.6f, r.y + r.h}}, c);
                break;
        }
    }
    const std::vector<SDL_Vertex> verts = ToSdl(list);
    for (const bool copy : {false, true}) {
        int drawn = 0, near = 0, off = 0;
        for (const DrawShape& shape : list.Shapes()) {
            Target triangles, scratch;
            for (Target* t : {&triangles, &scratch}) {
                t->Clear(copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                if (copy) {
                    SDL_SetRenderDrawColor(t->renderer.get(), 0, 0, 0, 0);
                    SDL_RenderClear(t->renderer.get());
                }
            }
            const uint32_t* indices = list.Indices().data() + shape.firstIndex;
            std::vector<int> all(indices, indices + shape.indexCount);
            SDL_RenderGeometry(triangles.renderer.get(), nullptr, verts.data(), static_cast<int>(verts.size()),
                               all.data(), static_cast<int>(all.size()));
            ShapeRaster raster(scratch.renderer.get());
            if (raster.Draw(verts.data(), verts.size(), indices, shape.indexCount, {0, 0, Width, Height}, copy))
                ++drawn;
            else
                SDL_RenderGeometry(scratch.renderer.get(), nullptr, verts.data(), static_cast<int>(verts.size()),
                                   all.data(), static_cast<int>(all.size()));
            SDL_RenderFlush(triangles.renderer.get());
            SDL_RenderFlush(scratch.renderer.get());
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x) {
                    const uint32_t a = triangles.At(x, y), b = scratch.At(x, y);
                    int apart = 0;
                    for (int c = 0; c < 32; c += 8)
                        apart = std::max(apart,
                                         std::abs(static_cast<int>(a >> c & 0xFF) - static_cast<int>(b >> c & 0xFF)));
                    near += apart > 0 && apart <= 4;
                    off += apart > 4;
                }
        }
        EXPECT_EQ(drawn, 200) << "copy " << copy;
        EXPECT_EQ(off, 0) << "copy " << copy;
        // Copied, a later triangle replaces an earlier one as in SDL.
        if (copy) {
            EXPECT_EQ(near, 0);
        }
        // Blended, where a thin shape's soft edge crosses its inside SDL
        // blends the edge over it and rounds the cover down a few levels
        // (an opaque shape comes out a little translucent); no more.
        if (!copy) {
            EXPECT_LT(near, static_cast<int>(list.Shapes().size()) * 10);
        }
    }
}
