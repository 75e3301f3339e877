// Textured triangles as SDL's software rasteriser is given them: a picture
// turned by a quarter is drawn turned, not mirrored.
#include "engine/sdl_triangles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int Side = 16;

// A picture of four coloured quarters, and a software target to draw it on.
struct Canvas {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture{nullptr, SDL_DestroyTexture};

    static constexpr uint32_t TopLeft = 0xFFFF0000, TopRight = 0xFF00FF00, BottomLeft = 0xFF0000FF,
                              BottomRight = 0xFFFFFFFF;

    Canvas() {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> quarters{
            SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
        auto* pixels = static_cast<uint32_t*>(quarters->pixels);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                pixels[y * Side + x] =
                    y < Side / 2 ? (x < Side / 2 ? TopLeft : TopRight) : (x < Side / 2 ? BottomLeft : BottomRight);
        picture.reset(SDL_CreateTextureFromSurface(renderer.get(), quarters.get()));
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
    }
    uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * Side + x]; }
    // The colour in the middle of each quarter of the target: top left, top right, bottom left, bottom right.
    std::vector<uint32_t> Quarters() const {
        const int a = Side / 4, b = Side * 3 / 4;
        return {At(a, a), At(b, a), At(a, b), At(b, b)};
    }
};

// The whole target as two triangles, its corners (top left, top right, bottom
// right, bottom left) showing the picture's points `uv`.
std::vector<SDL_Vertex> Square(const SDL_FPoint (&uv)[4]) {
    const float s = Side;
    const SDL_FPoint at[4] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
    std::vector<SDL_Vertex> v;
    for (int i = 0; i < 4; ++i) v.push_back({at[i], {255, 255, 255, 255}, uv[i]});
    return v;
}

}  // namespace

TEST(SdlTriangles, APictureTurnedByAQuarterIsDrawnTurned) {
    const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
    using C = Canvas;
    struct Case {
        const char* name;
        SDL_FPoint uv[4];
        std::vector<uint32_t> expected;
    } cases[] = {
        {"upright", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {C::TopLeft, C::TopRight, C::BottomLeft, C::BottomRight}},
        {"a quarter clockwise",
         {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
         {C::BottomLeft, C::TopLeft, C::BottomRight, C::TopRight}},
        {"a quarter anticlockwise",
         {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
         {C::TopRight, C::BottomRight, C::TopLeft, C::BottomLeft}},
        {"a half turn", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, {C::BottomRight, C::BottomLeft, C::TopRight, C::TopLeft}},
        {"mirrored", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {C::TopRight, C::TopLeft, C::BottomRight, C::BottomLeft}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        std::vector<SDL_Vertex> verts = Square(c.uv);
        std::vector<uint32_t> safe;
        MakeTurnedQuadsSafe(verts, indices.data(), static_cast<uint32_t>(indices.size()), safe);
        std::vector<int> rebased(safe.begin(), safe.end());
        SDL_RenderGeometry(canvas.renderer.get(), canvas.picture.get(), verts.data(), static_cast<int>(verts.size()),
                           rebased.data(), static_cast<int>(rebased.size()));
        EXPECT_EQ(canvas.Quarters(), c.expected) << c.name;
    }
}
