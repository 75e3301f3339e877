// Sprites: content pictures (SVG rasterised at the size they are drawn, or
// PNG) and emoji glyphs, turned into textures on demand and cached.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/raster_budget.h"
#include "engine/text_internal.h"
#include "engine/texture_store.h"
#include "engine/time.h"

namespace engine {

namespace {

constexpr size_t SizesPerSprite = 3;
// All rasters together stay under this many pixels (8 MiB), the least
// recently drawn going first: a long game meets many pictures, and a screen
// shows only a few of them.
constexpr size_t MaxRasterPixels = 2u << 20;
constexpr std::string_view EmojiPrefix = "emoji:";

struct Raster {
    int bucket;
    TextureId id;
    size_t pixels = 0;
    uint64_t used = 0;  // the store's use count when last drawn
    long frame = 0;     // the frame it was last drawn in
    long first = 0;     // the frame it was made in
};

struct Entry {
    bool looked = false, missing = false, svg = false;
    std::string path;
    Vec2 natural;
    std::vector<Raster> rasters;  // most recently used last
    int askedBucket = 0;          // the exact size last asked for, and when
    long askedFrame = -1;
};

struct SpriteStore {
    std::unordered_map<std::string, Entry> entries;
    std::set<std::string> reported;
    bool bordersLoaded = false;
    std::unordered_map<std::string, Rect> borders;
    size_t pixels = 0;  // of every raster held
    uint64_t uses = 0;
};

SpriteStore& Store() {
    static SpriteStore store;
    return store;
}

size_t PixelsOf(TextureId id) {
    const Vec2 size = textures::Size(id);
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
}

// Forgets the raster at `at` of `e`, and its texture.
void DropRaster(Entry& e, size_t at) {
    SpriteStore& st = Store();
    st.pixels -= std::min(st.pixels, e.rasters[at].pixels);
    textures::Release(e.rasters[at].id);
    e.rasters.erase(e.rasters.begin() + static_cast<long>(at));
}

// Marks a raster drawn now.
TextureId Use(Raster& r) {
    r.used = ++Store().uses;
    r.frame = time::FrameCount();
    return r.id;
}

// Keeps a new raster, dropping the least recently drawn ones until all of
// them fit the budget. What this frame draws stays, even over the budget: a
// picture dropped while its frame is built would draw as nothing.
TextureId Keep(Entry& e, int bucket, TextureId id) {
    SpriteStore& st = Store();
    const size_t pixels = PixelsOf(id);
    while (st.pixels + pixels > MaxRasterPixels) {
        Entry* oldest = nullptr;
        size_t oldestAt = 0;
        const long now = time::FrameCount();
        for (auto& [name, other] : st.entries)
            for (size_t i = 0; i < other.rasters.size(); ++i)
                if (other.rasters[i].frame != now &&
                    (!oldest || other.rasters[i].used < oldest->rasters[oldestAt].used))
                    oldest = &other, oldestAt = i;
        if (!oldest) break;
        DropRaster(*oldest, oldestAt);
    }
    e.rasters.push_back({bucket, id, pixels, 0, 0, time::FrameCount()});
    st.pixels += pixels;
    return Use(e.rasters.back());
}

// Rasters come in steps of about 1.5x, so a slowly growing sprite is not redrawn every frame.
int BucketFor(float pixels) {
    static const int steps[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536, 2048};
    for (int s : steps)
        if (s >= pixels) return s;
    return 2048;
}

// Rasters of an exact size are told apart from the steps by a negative bucket.
int ExactBucket(int w, int h) { return -(std::min(w, 32767) << 16 | std::min(h, 32767)); }

// Drops the raster of `bucket` when it was released from outside; gives its index or -1.
int FindRaster(Entry& e, int bucket) {
    for (size_t i = 0; i < e.rasters.size(); ++i) {
        if (e.rasters[i].bucket != bucket) continue;
        if (textures::IsLive(e.rasters[i].id)) return static_cast<int>(i);
        DropRaster(e, i);
        return -1;
    }
    return -1;
}

// Makes room for one more size of `e`, the least recently drawn going.
void DropOldestSize(Entry& e) {
    if (e.rasters.size() < SizesPerSprite) return;
    size_t oldest = 0;
    for (size_t i = 1; i < e.rasters.size(); ++i)
        if (e.rasters[i].used < e.rasters[oldest].used) oldest = i;
    DropRaster(e, oldest);
}

// The live raster of a step nearest `bucket` (the next larger first), or none.
Raster* NearestStep(Entry& e, int bucket) {
    Raster* best = nullptr;
    for (Raster& r : e.rasters) {
        if (r.bucket <= 0 || !textures::IsLive(r.id)) continue;
        auto apart = [&](const Raster& x) { return x.bucket >= bucket ? x.bucket / bucket : 2 * bucket / x.bucket; };
        if (!best || apart(r) < apart(*best)) best = &r;
    }
    return best;
}

void ReportMissing(const std::string& name, const std::string& why) {
    if (Store().reported.insert(name).second) log::Warning("Sprite " + name + " " + why + "; it draws as nothing");
}

SDL_Surface* LoadSvg(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

Entry& Look(const std::string& name) {
    Entry& e = Store().entries[name];
    if (e.looked) return e;
    e.looked = true;
    e.path = assets::Find("art", name);
    if (e.path.empty()) {
        e.missing = true;
        ReportMissing(name, "is not in the content");
        return e;
    }
    e.svg = e.path.size() > 4 && e.path.compare(e.path.size() - 4, 4, ".svg") == 0;
    SDL_Surface* s = e.svg ? LoadSvg(e.path, 0, 0) : IMG_Load(e.path.c_str());
    if (!s) {
        e.missing = true;
        ReportMissing(name, std::string("cannot be read: ") + IMG_GetError());
        return e;
    }
    e.natural = {static_cast<float>(s->w), static_cast<float>(s->h)};
    if (e.svg) {
        SDL_FreeSurface(s);
    } else {
        // A bitmap has one size: keep it.
        if (TextureId id = textures::Add(s)) Keep(e, 0, id);
    }
    return e;
}

// Between tests the content folder may change: forget every picture and every report.
void ResetSprites() {
    SpriteStore& st = Store();
    for (auto& [name, e] : st.entries)
        for (const Raster& r : e.rasters) textures::Release(r.id);
    st = SpriteStore{};
}
const app::ResetHook spriteReset(&ResetSprites);

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    if (name.substr(0, EmojiPrefix.size()) == EmojiPrefix) return Emoji(name.substr(EmojiPrefix.size()));
    Sprite s;
    s._name = std::string(name);
    return s;
}

Sprite Sprite::Emoji(std::string_view utf8) {
    Sprite s;
    s._name = text::detail::Sanitize(utf8);
    s._emoji = !s._name.empty();
    return s;
}

TextureId Sprite::GetTexture(float pixelSize) const {
    if (_name.empty()) return 0;
    if (_emoji) return text::detail::EmojiPicture(_name, pixelSize).id;
    Entry& e = Look(_name);
    if (e.missing) return 0;
    if (!e.svg) {
        if (!e.rasters.empty() && textures::IsLive(e.rasters[0].id)) return Use(e.rasters[0]);
        e.looked = false;  // released or dropped: read again
        while (!e.rasters.empty()) DropRaster(e, 0);
        Entry& again = Look(_name);
        return again.rasters.empty() ? 0 : again.rasters[0].id;
    }
    const int bucket = BucketFor(pixelSize);
    if (int at = FindRaster(e, bucket); at >= 0) return Use(e.rasters[static_cast<size_t>(at)]);
    if (!raster_budget::Allows()) {
        if (Raster* near = NearestStep(e, bucket)) return Use(*near);
        if (raster_budget::Waits()) return 0;
    }
    float aspect = e.natural.y > 0 ? e.natural.x / e.natural.y : 1;
    int w = aspect >= 1 ? bucket : std::max(1, static_cast<int>(std::lround(bucket * aspect)));
    int h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(bucket / aspect))) : bucket;
    const auto started = std::chrono::steady_clock::now();
    SDL_Surface* s = LoadSvg(e.path, w, h);
    raster_budget::Spend(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (!s) {
        ReportMissing(_name, std::string("cannot be drawn: ") + IMG_GetError());
        return 0;
    }
    DropOldestSize(e);
    TextureId id = textures::Add(s);
    return id ? Keep(e, bucket, id) : 0;
}

TextureId Sprite::GetTexture(Vec2 drawnPixels) const {
    const float larger = std::max(drawnPixels.x, drawnPixels.y);
    if (_name.empty() || _emoji) return GetTexture(larger);
    Entry& e = Look(_name);
    if (e.missing || !e.svg || e.natural.x <= 0 || e.natural.y <= 0) return GetTexture(larger);
    const int w = static_cast<int>(std::lround(drawnPixels.x)), h = static_cast<int>(std::lround(drawnPixels.y));
    // Past the largest step a picture is drawn from that step, as before.
    if (w <= 0 || h <= 0 || std::max(w, h) > 2048) return GetTexture(larger);
    const int bucket = ExactBucket(w, h);
    if (int at = FindRaster(e, bucket); at >= 0) return Use(e.rasters[static_cast<size_t>(at)]);
    const long now = time::FrameCount();
    const bool settled = e.askedBucket == bucket && e.askedFrame == now - 1;
    if (e.askedBucket != bucket || e.askedFrame != now) e.askedBucket = bucket, e.askedFrame = now;
    if (!settled) return GetTexture(larger);

    // The step this size replaces goes before the new raster is made, so the
    // two are not both held; unless this frame or the one before drew it
    // elsewhere (a second copy of the sprite, being zoomed), which would only
    // make it again, every other frame.
    if (int step = FindRaster(e, BucketFor(larger)); step >= 0 && e.rasters[static_cast<size_t>(step)].frame < now - 1)
        DropRaster(e, static_cast<size_t>(step));
    // Drawn at no larger scale than either side needs, then stretched to the
    // exact size where the sides differ from the picture's own proportions.
    const float scale = std::max(static_cast<float>(w) / e.natural.x, static_cast<float>(h) / e.natural.y);
    SDL_Surface* s = LoadSvg(e.path, std::max(w, static_cast<int>(std::ceil(e.natural.x * scale))),
                             std::max(h, static_cast<int>(std::ceil(e.natural.y * scale))));
    if (!s) return GetTexture(larger);
    if (s->w != w || s->h != h) {
        SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
        const bool ok = exact && SDL_SoftStretchLinear(s, nullptr, exact, nullptr) == 0;
        SDL_FreeSurface(s);
        if (!ok) {
            if (exact) SDL_FreeSurface(exact);
            return GetTexture(larger);
        }
        s = exact;
    }
    DropOldestSize(e);
    TextureId id = textures::Add(s);
    return id ? Keep(e, bucket, id) : 0;
}

Vec2 Sprite::NaturalSize() const {
    if (_name.empty()) return {};
    if (_emoji) {
        Vec2 s = text::detail::EmojiPictureSize(_name, 128);
        return s.x > 0 ? s : Vec2{128, 128};
    }
    return Look(_name).natural;
}

Rect Sprite::GetBorder() const {
    SpriteStore& st = Store();
    if (!st.bordersLoaded) {
        st.bordersLoaded = true;
        // content/art/slices.json: {"name": [left, bottom, right, top], ...} in the picture's pixels.
        std::string text;
        if (assets::ReadText("art", "slices", text)) {
            auto j = nlohmann::json::parse(text, nullptr, false);
            if (!j.is_object())
                log::Warning("art/slices.json is not a JSON object; sprites are not sliced");
            else
                for (auto& [name, v] : j.items()) {
                    if (!v.is_array() || v.size() != 4 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number() ||
                        !v[3].is_number()) {
                        log::Warning("art/slices.json: " + name + " needs four numbers");
                        continue;
                    }
                    st.borders[name] = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
                }
        }
    }
    auto it = st.borders.find(_name);
    return it == st.borders.end() ? Rect{} : it->second;
}

namespace assets {

void ReleaseTextures() {
    textures::ReleaseAll();
    for (auto& [name, e] : Store().entries) e.rasters.clear(), e.looked = e.looked && e.svg;
    Store().pixels = 0;
    text::ClearCache();
}

size_t ReleaseIdleTextures(long idleFrames, long briefFrames) {
    SpriteStore& st = Store();
    const long now = time::FrameCount();
    size_t freed = 0;
    for (auto& [name, e] : st.entries)
        for (size_t i = e.rasters.size(); i-- > 0;) {
            const Raster& r = e.rasters[i];
            if (r.frame < now - idleFrames || (r.frame - r.first < briefFrames && r.frame < now - briefFrames)) {
                freed += 4 * r.pixels;
                DropRaster(e, i);
            }
        }
    text::detail::ReleaseIdleFonts(idleFrames);
    return freed + text::detail::ReleaseIdleRuns(idleFrames, briefFrames);
}

int TextureCount() { return textures::Count(); }

size_t TextureBytes() { return textures::LiveBytes(); }

}  // namespace assets

}  // namespace engine
