// The SDL renderer: draw lists become SDL_RenderGeometry calls. The engine's
// screen has its origin at the lower left with Y up; SDL's at the top left, so
// every point and clip rectangle is flipped on the way in.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <unordered_map>

#include "engine/draw.h"
#include "engine/log.h"
#include "engine/texture_store.h"

namespace engine {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.f)); }

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target)
        : _renderer(renderer), _window(window), _target(target) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    ~SdlRenderer() override {
        for (auto& [id, tex] : _textures) SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(_renderer);
        if (_target) SDL_FreeSurface(_target);
    }

    void Render(const DrawList& list, Color clear) override {
        PruneTextures();
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        SDL_RenderClear(_renderer);
        const float height = OutputSize().y;
        const auto& verts = list.Vertices();
        _sdlVerts.resize(verts.size());
        for (size_t i = 0; i < verts.size(); ++i) {
            const Vertex& v = verts[i];
            _sdlVerts[i] = {{v.pos.x, height - v.pos.y},
                            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                            {v.uv.x, v.uv.y}};
        }
        const auto& indices = list.Indices();
        for (const DrawCommand& cmd : list.Commands()) {
            if (cmd.firstIndex + cmd.indexCount > indices.size()) continue;
            SDL_Texture* tex = nullptr;
            if (cmd.texture != 0) {
                tex = Texture(cmd.texture);
                if (!tex) continue;  // released or failed: draw nothing rather than a flat block
            }
            if (cmd.clip.w >= 0) {
                SDL_Rect clip{static_cast<int>(std::floor(cmd.clip.x)),
                              static_cast<int>(std::floor(height - cmd.clip.y - cmd.clip.h)),
                              static_cast<int>(std::ceil(cmd.clip.w)), static_cast<int>(std::ceil(cmd.clip.h))};
                if (clip.w <= 0 || clip.h <= 0) continue;
                SDL_RenderSetClipRect(_renderer, &clip);
            } else {
                SDL_RenderSetClipRect(_renderer, nullptr);
            }
            SDL_RenderGeometry(_renderer, tex, _sdlVerts.data(), static_cast<int>(_sdlVerts.size()),
                               reinterpret_cast<const int*>(indices.data() + cmd.firstIndex),
                               static_cast<int>(cmd.indexCount));
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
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

private:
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
        return tex;
    }

    // Device textures whose pictures were released are dropped.
    void PruneTextures() {
        uint64_t gen = textures::ReleaseGeneration();
        if (gen == _seenGeneration) return;
        _seenGeneration = gen;
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (!textures::Get(it->first)) {
                SDL_DestroyTexture(it->second);
                it = _textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    SDL_Renderer* _renderer;
    SDL_Window* _window;
    SDL_Surface* _target;
    std::unordered_map<TextureId, SDL_Texture*> _textures;
    std::vector<SDL_Vertex> _sdlVerts;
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
