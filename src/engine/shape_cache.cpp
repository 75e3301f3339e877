#include "engine/shape_cache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/sdl_spans.h"
#include "engine/sdl_triangles.h"

namespace engine {

namespace {

uint64_t Hash(const std::vector<uint32_t>& words) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ words.size();
    for (uint32_t w : words) {
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

uint32_t Pack(SDL_Color c) {
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
           static_cast<uint32_t>(c.a) << 24;
}

// What an entry costs besides its pixels and key: the map node and SDL's texture.
constexpr size_t EntryOverhead = 256;
size_t EntryBytes(const ShapeCache::Picture& at, size_t keyWords) {
    return static_cast<size_t>(at.w) * static_cast<size_t>(at.h) * 4 + keyWords * 4 + EntryOverhead;
}
// Milliseconds of a frame spent making pictures past which the rest wait for
// the next: a new screen's cards are pictured over its first few frames and
// drawn as they are meanwhile, rather than all in one long frame.
constexpr double MakingMsPerFrame = 4;
// Drawn frames after which a picture not drawn in them is given up.
constexpr uint64_t MaxIdleFrames = 120;
// The same for a picture of a large part of the screen (this share of the
// budget or more): a backdrop that changed tint, or slid a fraction of a
// pixel, leaves a picture that is not drawn again, and a few of those held
// for two seconds would be most of the budget.
constexpr uint64_t MaxIdleFramesLarge = 10;
constexpr size_t LargeShareOfBudget = 16;

}  // namespace

ShapeCache::ShapeCache(SDL_Renderer* renderer, size_t budgetBytes)
    : _renderer(renderer), _budget(budgetBytes), _raster(renderer) {}

ShapeCache::~ShapeCache() {
    for (auto& [hash, entry] : _entries) SDL_DestroyTexture(entry.texture);
}

ShapeCache::Picture ShapeCache::Find(const SDL_Vertex* verts, size_t vertexCount, const uint32_t* indices,
                                     uint32_t count, SDL_Texture* source, uint32_t sourceId) {
    if (count < 3) return {};
    uint32_t lo = std::numeric_limits<uint32_t>::max(), hi = 0;
    for (uint32_t i = 0; i < count; ++i) {
        lo = std::min(lo, indices[i]);
        hi = std::max(hi, indices[i]);
    }
    if (hi >= vertexCount) return {};
    float x0 = verts[lo].position.x, x1 = x0, y0 = verts[lo].position.y, y1 = y0;
    for (uint32_t v = lo + 1; v <= hi; ++v) {
        x0 = std::min(x0, verts[v].position.x);
        x1 = std::max(x1, verts[v].position.x);
        y0 = std::min(y0, verts[v].position.y);
        y1 = std::max(y1, verts[v].position.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return {};
    // A pixel of margin all round, whatever the rasteriser's rounding.
    Picture at;
    at.x = static_cast<int>(std::floor(x0)) - 1;
    at.y = static_cast<int>(std::floor(y0)) - 1;
    at.w = static_cast<int>(std::ceil(x1)) - at.x + 1;
    at.h = static_cast<int>(std::ceil(y1)) - at.y + 1;
    if (at.w <= 0 || at.h <= 0 || static_cast<size_t>(at.w) * static_cast<size_t>(at.h) * 4 > _budget / 2) return {};

    const float ox = static_cast<float>(at.x), oy = static_cast<float>(at.y);
    _key.clear();
    _key.push_back(static_cast<uint32_t>(at.w));
    _key.push_back(static_cast<uint32_t>(at.h));
    _key.push_back(sourceId);
    for (uint32_t v = lo; v <= hi; ++v) {
        _key.push_back(std::bit_cast<uint32_t>(verts[v].position.x - ox));
        _key.push_back(std::bit_cast<uint32_t>(verts[v].position.y - oy));
        _key.push_back(Pack(verts[v].color));
        if (source) {
            _key.push_back(std::bit_cast<uint32_t>(verts[v].tex_coord.x));
            _key.push_back(std::bit_cast<uint32_t>(verts[v].tex_coord.y));
        }
    }
    for (uint32_t i = 0; i < count; ++i) _key.push_back(indices[i] - lo);
    const uint64_t hash = Hash(_key);

    if (_entries.count(hash)) return Kept(at, hash, _key);
    // Inside a group's picture being made, a shape's own would only be
    // made to be drawn into that once.
    const size_t bytes = EntryBytes(at, _key.size());
    if (!MayMake(hash, bytes)) return {};
    const auto started = std::chrono::steady_clock::now();
    SDL_Texture* texture = Render(at, verts, lo, hi, indices, count, source);
    Spent(started);
    if (!texture) return {};
    _seen.erase(hash);
    _entries.emplace(hash, Entry{texture, at, _key, _frame, bytes});
    _bytes += bytes;
    at.texture = texture;
    return at;
}

ShapeCache::Picture ShapeCache::Kept(Picture at, uint64_t hash, const std::vector<uint32_t>& key) {
    auto it = _entries.find(hash);
    if (it == _entries.end() || it->second.key != key) return {};  // another of the same hash is drawn as it is
    it->second.lastFrame = _frame;
    at.texture = it->second.texture;
    const Picture& o = it->second.opaque;
    at.opaqueX = o.opaqueX;
    at.opaqueY = o.opaqueY;
    at.opaqueW = o.opaqueW;
    at.opaqueH = o.opaqueH;
    return at;
}

bool ShapeCache::MayMake(uint64_t hash, size_t bytes) {
    return SeenBefore(hash) && !_makingGroup && !OverBudget() && MakeRoom(bytes);
}

bool ShapeCache::SeenBefore(uint64_t hash) {
    auto seen = _seen.find(hash);
    if (seen != _seen.end() && seen->second + 1 >= _frame) return true;
    _seen[hash] = _frame;
    return false;
}

ShapeCache::Picture ShapeCache::FindGroup(Picture at, const std::vector<uint32_t>& key,
                                          const std::function<void()>& draw) {
    // A group as large as a good part of the screen would rarely stay still.
    if (at.w <= 0 || at.h <= 0 || static_cast<size_t>(at.w) * static_cast<size_t>(at.h) * 4 > _budget / 8) return {};
    const uint64_t hash = Hash(key);
    if (_entries.count(hash)) return Kept(at, hash, key);
    const size_t bytes = EntryBytes(at, key.size());
    if (!MayMake(hash, bytes)) return {};
    const auto started = std::chrono::steady_clock::now();
    _makingGroup = true;
    struct Made {
        ShapeCache& cache;
        std::chrono::steady_clock::time_point started;
        ~Made() {
            cache._makingGroup = false;
            cache.Spent(started);
        }
    } made{*this, started};
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
    if (!texture) return {};
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(_renderer, &mode);
    bool ok = SDL_SetRenderTarget(_renderer, texture) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        ok = SDL_RenderClear(_renderer) == 0;
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    if (ok) {
        draw();
        ok = Unblend(at);
        if (ok) FindOpaque(at);
    }
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_SetRenderDrawColor(_renderer, r, g, b, a);
    if (!ok) {
        SDL_DestroyTexture(texture);
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _seen.erase(hash);
    // A shape drawn within may have taken room meanwhile; the budget holds
    // within a picture or so.
    _entries.emplace(hash, Entry{texture, at, key, _frame, bytes});
    _bytes += bytes;
    at.texture = texture;
    return at;
}

bool ShapeCache::Unblend(const Picture& at) {
    // Blending into a transparent target leaves each colour multiplied by
    // the cover over it; a blit multiplies once more, so it is divided out.
    _pixels.resize(static_cast<size_t>(at.w) * static_cast<size_t>(at.h));
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _pixels.data(), at.w * 4) != 0) return false;
    // Blending over an opaque pixel can leave its cover a level or two short
    // of whole, by rounding; such a pixel is taken as opaque, which shows
    // at most a level of what lies behind it less.
    constexpr uint32_t Whole = 253;
    for (uint32_t& p : _pixels) {
        const uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto part = [&](int shift) {
            return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
        };
        p = (a >= Whole ? 255u : a) << 24 | part(16) | part(8) | part(0);
    }
    SDL_Texture* texture = SDL_GetRenderTarget(_renderer);
    const bool ok = SDL_UpdateTexture(texture, nullptr, _pixels.data(), at.w * 4) == 0;
    _pixels.clear();
    _pixels.shrink_to_fit();
    return ok;
}

bool ShapeCache::MakeRoom(size_t bytes) {
    while (_bytes + bytes > _budget) {
        auto oldest = _entries.end();
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->second.lastFrame + 1 < _frame &&
                (oldest == _entries.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        // What the frame before drew is kept: giving it up would only have
        // the next frame picture it again.
        if (oldest == _entries.end()) return false;
        SDL_DestroyTexture(oldest->second.texture);
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    return true;
}

SDL_Texture* ShapeCache::Render(Picture& at, const SDL_Vertex* verts, uint32_t lo, uint32_t hi, const uint32_t* indices,
                                uint32_t count, SDL_Texture* source) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
    if (!texture) return nullptr;
    const float ox = static_cast<float>(at.x), oy = static_cast<float>(at.y);
    _local.assign(verts + lo, verts + hi + 1);
    for (SDL_Vertex& v : _local) v.position = {v.position.x - ox, v.position.y - oy};
    _localIndices.resize(count);
    for (uint32_t i = 0; i < count; ++i) _localIndices[i] = indices[i] - lo;
    const std::vector<uint32_t>* drawn = &_localIndices;
    if (source && HasLargeTriangle(_local.data(), _localIndices.data(), count)) {
        SplitLargeTriangles(_local, _localIndices.data(), count, _localSplit);
        drawn = &_localSplit;
    }
    if (source && HasTurnedQuad(_local.data(), drawn->data(), static_cast<uint32_t>(drawn->size()))) {
        MakeTurnedQuadsSafe(_local, drawn->data(), static_cast<uint32_t>(drawn->size()), _localTurned);
        drawn = &_localTurned;
    }

    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(_renderer, &mode);
    // Without blending each covered pixel takes the triangle's colour and
    // alpha as they are, which the picture's blit then blends as the triangle
    // itself would have.
    // A source picture is copied the same way: scaled, not yet blended, as
    // the software renderer itself scales before it blends.
    SDL_BlendMode sourceMode = SDL_BLENDMODE_BLEND;
    if (source) SDL_GetTextureBlendMode(source, &sourceMode);
    bool ok = SDL_SetRenderTarget(_renderer, texture) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        if (source) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        ok = SDL_RenderClear(_renderer) == 0;
        // A flat shape through one scratch picture, or its inside as rows of
        // pixels and the rest as triangles.
        uint32_t fan = 0;
        if (ok && !source &&
            _raster.Draw(_local.data(), _local.size(), drawn->data(), static_cast<uint32_t>(drawn->size()),
                         SDL_Rect{0, 0, at.w, at.h}, true)) {
            fan = static_cast<uint32_t>(drawn->size());
        } else if (ok && !source) {
            fan = _fan.Take(_local.data(), _local.size(), drawn->data(), static_cast<uint32_t>(drawn->size()),
                            SDL_Rect{0, 0, at.w, at.h});
            if (fan > 0) _fan.Fill(_renderer);
        }
        if (ok && fan < drawn->size())
            ok = SDL_RenderGeometry(_renderer, source, _local.data(), static_cast<int>(_local.size()),
                                    reinterpret_cast<const int*>(drawn->data() + fan),
                                    static_cast<int>(drawn->size() - fan)) == 0;
        if (ok) FindOpaque(at);
    }
    SDL_SetRenderTarget(_renderer, target);
    if (source) SDL_SetTextureBlendMode(source, sourceMode);
    SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_SetRenderDrawColor(_renderer, r, g, b, a);
    if (!ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

size_t ShapeCache::ReleaseAll() {
    const size_t before = _bytes;
    for (auto& [hash, entry] : _entries) SDL_DestroyTexture(entry.texture);
    _entries.clear();
    _seen.clear();
    _bytes = 0;
    // So do the buffers the pictures of a busy screen grew.
    for (auto* buffer : {&_key, &_localIndices, &_localSplit, &_localTurned, &_pixels})
        std::vector<uint32_t>().swap(*buffer);
    std::vector<SDL_Vertex>().swap(_local);
    _fan.Release();
    return before;
}

void ShapeCache::ReleaseSources(const std::vector<uint32_t>& sourceIds) {
    if (sourceIds.empty()) return;
    // The key holds the source's id after the picture's size.
    std::erase_if(_entries, [&](auto& e) {
        if (!std::binary_search(sourceIds.begin(), sourceIds.end(), e.second.key[2])) return false;
        SDL_DestroyTexture(e.second.texture);
        _bytes -= e.second.bytes;
        return true;
    });
}

void ShapeCache::FindOpaque(Picture& at) {
    at.opaqueW = at.opaqueH = 0;
    // Too small a part saves less than the extra blits cost.
    constexpr int MinArea = 1024;
    if (at.w * at.h < MinArea) return;
    // Whether pixels [from, from + count) of a row (or a column) are all
    // opaque; read a line at a time, so that a picture the size of the
    // screen needs no second copy of its pixels.
    auto opaque = [&](bool row, int line, int from, int count, int* runFrom = nullptr, int* runTo = nullptr) {
        _pixels.resize(static_cast<size_t>(count));
        const SDL_Rect rect = row ? SDL_Rect{from, line, count, 1} : SDL_Rect{line, from, 1, count};
        if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_ARGB8888, _pixels.data(), row ? count * 4 : 4) != 0)
            return false;
        auto solid = [&](int i) { return _pixels[static_cast<size_t>(i)] >> 24 == 0xFF; };
        if (runFrom) {
            // The opaque run through the middle of the line.
            int a = count / 2, b = a;
            if (!solid(a)) return false;
            while (a > 0 && solid(a - 1)) --a;
            while (b + 1 < count && solid(b + 1)) ++b;
            *runFrom = a;
            *runTo = b;
            return true;
        }
        return std::all_of(_pixels.begin(), _pixels.end(), [](uint32_t p) { return p >> 24 == 0xFF; });
    };
    // The opaque run through the middle row, grown up and down while each
    // row holds it whole; then the same through the middle column, grown
    // sideways. Rounded shapes leave their corners out one way or the other;
    // the larger of the two is kept.
    auto grow = [&](bool rows) {
        const int length = rows ? at.w : at.h, across = rows ? at.h : at.w, mid = across / 2;
        int from = 0, to = 0;
        if (!opaque(rows, mid, 0, length, &from, &to)) return SDL_Rect{};
        int lo = mid, hi = mid;
        while (lo > 0 && opaque(rows, lo - 1, from, to - from + 1)) --lo;
        while (hi + 1 < across && opaque(rows, hi + 1, from, to - from + 1)) ++hi;
        return rows ? SDL_Rect{from, lo, to - from + 1, hi - lo + 1} : SDL_Rect{lo, from, hi - lo + 1, to - from + 1};
    };
    const SDL_Rect byRows = grow(true), byColumns = grow(false);
    const SDL_Rect& best = byRows.w * byRows.h >= byColumns.w * byColumns.h ? byRows : byColumns;
    _pixels.clear();
    if (best.w * best.h < MinArea) return;
    at.opaqueX = best.x;
    at.opaqueY = best.y;
    at.opaqueW = best.w;
    at.opaqueH = best.h;
}

bool ShapeCache::OverBudget() const { return _madeMs >= MakingMsPerFrame; }

void ShapeCache::Spent(std::chrono::steady_clock::time_point started) {
    _madeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void ShapeCache::EndFrame() {
    ++_frame;
    _madeMs = 0;
    // Shapes that moved leave a trail of one-off keys behind.
    if (_seen.size() > 2048) std::erase_if(_seen, [&](const auto& s) { return s.second + 1 < _frame; });
    // Pictures of a screen left behind go, rather than wait for the budget.
    std::erase_if(_entries, [&](auto& e) {
        const uint64_t idle = e.second.bytes * LargeShareOfBudget >= _budget ? MaxIdleFramesLarge : MaxIdleFrames;
        if (e.second.lastFrame + idle >= _frame) return false;
        SDL_DestroyTexture(e.second.texture);
        _bytes -= e.second.bytes;
        return true;
    });
}

}  // namespace engine
