#include "engine/texture_store.h"

#include <SDL.h>

#include <unordered_map>

namespace engine::textures {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct Store {
    std::unordered_map<TextureId, std::unique_ptr<SDL_Surface, SurfaceDeleter>> surfaces;
    TextureId next = 1;
    uint64_t releases = 0;
};

Store& GetStore() {
    static Store store;
    return store;
}

}  // namespace

TextureId Add(SDL_Surface* surface) {
    if (!surface) return 0;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return 0;
    }
    Store& s = GetStore();
    TextureId id = s.next++;
    s.surfaces.emplace(id, rgba);
    return id;
}

SDL_Surface* Get(TextureId id) {
    auto& m = GetStore().surfaces;
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second.get();
}

Vec2 Size(TextureId id) {
    SDL_Surface* s = Get(id);
    return s ? Vec2{static_cast<float>(s->w), static_cast<float>(s->h)} : Vec2{};
}

void Release(TextureId id) {
    if (GetStore().surfaces.erase(id)) ++GetStore().releases;
}

void ReleaseAll() {
    Store& s = GetStore();
    if (!s.surfaces.empty()) ++s.releases;
    s.surfaces.clear();
}

int Count() { return static_cast<int>(GetStore().surfaces.size()); }

uint64_t ReleaseGeneration() { return GetStore().releases; }

}  // namespace engine::textures
