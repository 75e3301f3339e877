#include "engine/texture_store.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/app.h"

namespace engine::textures {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct Picture {
    // The surface whose pixels `pixels` shows under another format, when the
    // pixels were converted in place; freed after it.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> owner;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> pixels;  // null once dropped after upload
    Vec2 size;
};

struct Store {
    std::unordered_map<TextureId, Picture> pictures;
    TextureId next = 1;
    uint64_t releases = 0;
    bool keepPixels = true;
    size_t pixelBytes = 0, liveBytes = 0;
};

Store& GetStore() {
    static Store store;
    return store;
}

size_t BytesOf(const SDL_Surface* s) { return s ? static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) : 0; }

void DropPixels(Picture& p) {
    GetStore().pixelBytes -= BytesOf(p.pixels.get());
    p.pixels.reset();
    p.owner.reset();
}

// SVG rasters come as RGBA bytes (ABGR8888). Swapping red and blue in place
// gives ARGB8888 without the second copy a conversion would hold for a while,
// which for a large picture is what sets the peak. Gives a surface showing
// `rgba`'s pixels as ARGB8888, or null when this cannot be done in place.
SDL_Surface* SwapToArgb(SDL_Surface* rgba) {
    if (rgba->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_MUSTLOCK(rgba) || !rgba->pixels) return nullptr;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba->pixels, rgba->w, rgba->h, 32, rgba->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!view) return nullptr;
    for (int y = 0; y < rgba->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            const uint32_t v = row[x];
            row[x] = (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu);
        }
    }
    return view;
}

// Ids keep counting across tests, so a renderer never mistakes a new picture for an old one.
void ResetPolicy() { GetStore().keepPixels = true; }
const app::ResetHook policyReset(&ResetPolicy);

}  // namespace

TextureId Add(SDL_Surface* surface) {
    if (!surface) return 0;
    SDL_Surface* rgba = surface;
    SDL_Surface* owner = nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if ((rgba = SwapToArgb(surface))) {
            owner = surface;
        } else {
            rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            if (!rgba) return 0;
        }
    }
    Store& s = GetStore();
    TextureId id = s.next++;
    Picture& p = s.pictures[id];
    p.size = {static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
    p.owner.reset(owner);
    p.pixels.reset(rgba);
    s.pixelBytes += BytesOf(rgba);
    s.liveBytes += 4 * static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h);
    return id;
}

SDL_Surface* Get(TextureId id) {
    auto& m = GetStore().pictures;
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second.pixels.get();
}

bool IsLive(TextureId id) { return GetStore().pictures.contains(id); }

Vec2 Size(TextureId id) {
    auto& m = GetStore().pictures;
    auto it = m.find(id);
    return it == m.end() ? Vec2{} : it->second.size;
}

void Release(TextureId id) {
    Store& s = GetStore();
    auto it = s.pictures.find(id);
    if (it == s.pictures.end()) return;
    DropPixels(it->second);
    s.liveBytes -= 4 * static_cast<size_t>(it->second.size.x) * static_cast<size_t>(it->second.size.y);
    s.pictures.erase(it);
    ++s.releases;
}

void ReleaseAll() {
    Store& s = GetStore();
    if (!s.pictures.empty()) ++s.releases;
    s.pictures.clear();
    s.pixelBytes = s.liveBytes = 0;
}

int Count() { return static_cast<int>(GetStore().pictures.size()); }

uint64_t ReleaseGeneration() { return GetStore().releases; }

void SetKeepPixels(bool keep) { GetStore().keepPixels = keep; }

void Uploaded(TextureId id) {
    Store& s = GetStore();
    if (s.keepPixels) return;
    auto it = s.pictures.find(id);
    if (it != s.pictures.end()) DropPixels(it->second);
}

size_t PixelBytes() { return GetStore().pixelBytes; }

size_t LiveBytes() { return GetStore().liveBytes; }

}  // namespace engine::textures
