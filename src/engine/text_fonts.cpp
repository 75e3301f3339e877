// The font store: loads the faces named by content/fonts.json, decides which
// face draws each character, measures and renders runs, and caches both.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/log.h"
#include "engine/mapped_file.h"
#include "engine/raster_budget.h"
#include "engine/text_internal.h"
#include "engine/texture_store.h"
#include "engine/time.h"

namespace engine::text {

namespace detail {
namespace {

// Slots of the loaded files: the three main faces, their fallbacks, the emoji face.
enum Slot { MainRegular, MainMedium, MainBold, FallRegular, FallMedium, FallBold, EmojiSlot, SlotCount };
constexpr int EmojiStrike = 109;  // the colour emoji font's only bitmap size
// Emoji are drawn a little smaller than the text's em so they sit with capitals.
constexpr float EmojiScale = 0.92f;
constexpr size_t MaxFonts = 48;
constexpr size_t MaxTextures = 512;
// Runs are rendered at screen size: 2 Mpx (8 MiB) holds a few screens of text,
// and a long game does not keep every text it has shown.
constexpr size_t MaxTexturePixels = 2u << 20;
// Measured widths, by face, size and text: a few screens' worth. Each entry
// holds its text, and a long game measures every text it shows at the sizes
// it tries, so the table starts afresh when full.
constexpr size_t MaxWidths = 4096;
// Texts set in small local units (a label in world units, 0.36 tall) are
// measured at this size and scaled: at a size of one pixel a space measures
// nothing and every advance is rounded away.
constexpr int MinMeasureSize = 16;

struct FontKey {
    int slot, size, outline;
    auto operator<=>(const FontKey&) const = default;
};

struct CachedTexture {
    RunTexture tex;
    size_t pixels = 0;
    long frame = 0;  // the frame it was last drawn in
    long first = 0;  // the frame it was made in
    std::list<std::string>::iterator order;
};

struct Store {
    bool ready = false;
    // The text faces' files, mapped; fonts read from memory. The emoji face
    // is read from its file instead, as the font asks for its parts: its
    // glyphs lie scattered over some 11 MB, and a page of the mapping touched
    // for one of them would stay counted until the screen changes.
    MappedFile data[SlotCount];
    std::string emojiPath;
    std::map<FontKey, TTF_Font*> fonts;
    std::map<FontKey, long> fontUsed;  // the frame each open font was last asked for
    std::list<FontKey> fontOrder;      // least recently opened first
    std::unordered_map<char32_t, bool> mainCovers;
    std::unordered_map<std::string, float> widths;
    // Emoji sizes by bucket and sequence: measuring one decodes its picture.
    std::unordered_map<std::string, Vec2> emojiSizes;
    std::unordered_map<std::string, CachedTexture> textures;
    std::list<std::string> textureOrder;  // least recently used first
    size_t texturePixels = 0;
    Metrics metrics[EmojiSlot];  // per text slot, per unit of size
    float emojiAdvance = 1.2f;
    ~Store() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
    }
};

Store& S() {
    static Store store;
    return store;
}

TTF_Font* Font(int slot, int size, int outline = 0) {
    Store& s = S();
    if (!s.ready || (slot == EmojiSlot ? s.emojiPath.empty() : s.data[slot].Empty())) return nullptr;
    if (slot == EmojiSlot) size = EmojiStrike, outline = 0;
    FontKey key{slot, std::clamp(size, 1, 1000), outline};
    s.fontUsed[key] = time::FrameCount();
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    if (s.fonts.size() >= MaxFonts) {
        FontKey old = s.fontOrder.front();
        s.fontOrder.pop_front();
        TTF_CloseFont(s.fonts[old]);
        s.fonts.erase(old);
        s.fontUsed.erase(old);
    }
    SDL_RWops* rw = slot == EmojiSlot ? SDL_RWFromFile(s.emojiPath.c_str(), "rb")
                                      : SDL_RWFromConstMem(s.data[slot].Data(), static_cast<int>(s.data[slot].Size()));
    if (!rw) return nullptr;
    TTF_Font* f = TTF_OpenFontRW(rw, 1, key.size);
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(f, 1);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    s.fonts[key] = f;
    s.fontOrder.push_back(key);
    return f;
}

int SlotFor(FontKind kind, FontFace face) {
    if (kind == FontKind::Emoji) return EmojiSlot;
    int base = kind == FontKind::Main ? MainRegular : FallRegular;
    return base + static_cast<int>(face);
}

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void DropTexture(const std::string& key) {
    Store& s = S();
    auto it = s.textures.find(key);
    if (it == s.textures.end()) return;
    textures::Release(it->second.tex.id);
    s.texturePixels -= it->second.pixels;
    s.textureOrder.erase(it->second.order);
    s.textures.erase(it);
}

// Keeps the texture cache within its count and memory bounds, oldest first.
// What this frame draws stays, even over the bounds: a run dropped while its
// frame is built would draw as nothing.
void Remember(const std::string& key, RunTexture tex) {
    Store& s = S();
    size_t pixels = static_cast<size_t>(tex.size.x * tex.size.y);
    const long now = time::FrameCount();
    while (!s.textureOrder.empty() && s.textures[s.textureOrder.front()].frame != now &&
           (s.textures.size() >= MaxTextures || s.texturePixels + pixels > MaxTexturePixels))
        DropTexture(s.textureOrder.front());
    s.textureOrder.push_back(key);
    s.textures[key] = {tex, pixels, now, now, std::prev(s.textureOrder.end())};
    s.texturePixels += pixels;
}

const RunTexture* Recall(const std::string& key) {
    Store& s = S();
    auto it = s.textures.find(key);
    if (it == s.textures.end()) return nullptr;
    if (!textures::IsLive(it->second.tex.id)) {  // released from outside (ReleaseTextures)
        DropTexture(key);
        return nullptr;
    }
    s.textureOrder.splice(s.textureOrder.end(), s.textureOrder, it->second.order);
    it->second.frame = time::FrameCount();
    return &it->second.tex;
}

// A few sizes per glyph: the bitmap halved down towards what is drawn.
int EmojiBucket(float pixelHeight) {
    int bucket = 256;
    while (bucket > 16 && bucket / 2 >= pixelHeight) bucket /= 2;
    return bucket;
}

// The size `ScaleTo` gives a picture of `w` x `h` pixels.
Vec2 ScaledSize(int w, int h, int height) {
    if (h > 0 && h < height)
        return {static_cast<float>(std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * height / h)))),
                static_cast<float>(height)};
    while (h >= 2 * height && h > 2) w = std::max(1, w / 2), h = std::max(1, h / 2);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Halves the picture until it is near the wanted height: a smooth downscale
// that one linear step from a large bitmap would not give. A picture smaller
// than wanted is stretched smoothly once, so that a renderer that samples the
// nearest pixel (the software one) draws no blocks when it is shown large.
SDL_Surface* ScaleTo(SDL_Surface* src, int height) {
    if (src->h > 0 && src->h < height) {
        const int width = std::max(1, static_cast<int>(std::lround(static_cast<double>(src->w) * height / src->h)));
        SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (big && SDL_SoftStretchLinear(src, nullptr, big, nullptr) == 0) {
            SDL_FreeSurface(src);
            return big;
        }
        if (big) SDL_FreeSurface(big);
        return src;
    }
    while (src->h >= 2 * height && src->h > 2) {
        SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, src->w / 2), std::max(1, src->h / 2), 32,
                                                           SDL_PIXELFORMAT_ARGB8888);
        if (!half || SDL_SoftStretchLinear(src, nullptr, half, nullptr) != 0) {
            if (half) SDL_FreeSurface(half);
            break;
        }
        SDL_FreeSurface(src);
        src = half;
    }
    return src;
}

}  // namespace

bool MainCovers(char32_t cp) {
    Store& s = S();
    auto it = s.mainCovers.find(cp);
    if (it != s.mainCovers.end()) return it->second;
    TTF_Font* f = Font(MainBold, 40);
    bool covered = f && TTF_GlyphIsProvided32(f, cp);
    s.mainCovers[cp] = covered;
    return covered;
}

bool EmojiCovers(char32_t cp) {
    TTF_Font* f = Font(EmojiSlot, EmojiStrike);
    return f && TTF_GlyphIsProvided32(f, cp);
}

Metrics MainMetrics(FontFace face) { return S().metrics[static_cast<int>(face)]; }

Metrics FaceMetrics(FontKind kind, FontFace face) {
    return kind == FontKind::Emoji ? Metrics{} : S().metrics[SlotFor(kind, face)];
}

float EmojiAdvance() { return S().emojiAdvance * EmojiScale; }

float Width(std::string_view text, FontKind kind, FontFace face, float size) {
    Store& s = S();
    if (!s.ready || text.empty()) return 0;
    if (kind == FontKind::Emoji) {
        // Measured at the bitmap size, scaled to the text, so one glyph is one advance.
        std::string key = "e|" + std::string(text);
        auto it = s.widths.find(key);
        float w;
        if (it != s.widths.end()) {
            w = it->second;
        } else {
            int px = 0;
            TTF_SizeUTF8(Font(EmojiSlot, EmojiStrike), key.c_str() + 2, &px, nullptr);
            w = static_cast<float>(px) / EmojiStrike;
            s.widths[key] = w;
        }
        return w * size * EmojiScale;
    }
    int measureSize = std::max(MinMeasureSize, static_cast<int>(std::lround(size)));
    int slot = SlotFor(kind, face);
    std::string key = std::to_string(slot) + "|" + std::to_string(measureSize) + "|";
    key += text;
    auto it = s.widths.find(key);
    if (it != s.widths.end()) return it->second * size / measureSize;
    if (s.widths.size() > MaxWidths) s.widths.clear();
    int px = 0;
    if (TTF_Font* f = Font(slot, measureSize)) TTF_SizeUTF8(f, key.c_str() + key.size() - text.size(), &px, nullptr);
    s.widths[key] = static_cast<float>(px);
    return static_cast<float>(px) * size / measureSize;
}

RunTexture Render(std::string_view text, FontKind kind, FontFace face, float pixelSize, int outlinePx) {
    if (!S().ready || text.empty()) return {};
    if (kind == FontKind::Emoji) return EmojiPicture(text, pixelSize * EmojiAdvance());
    int slot = SlotFor(kind, face);
    // Large sizes come in steps of about 4%, so text inside a scale tween reuses
    // a few renders instead of drawing anew every frame; small sizes stay exact.
    float quantised = pixelSize;
    if (pixelSize > 24) quantised = std::pow(1.04f, std::round(std::log(pixelSize) / std::log(1.04f)));
    int px = std::clamp(static_cast<int>(std::lround(quantised)), 4, 512);
    std::string key = "t" + std::to_string(slot) + "|" + std::to_string(px) + "|" + std::to_string(outlinePx) + "|";
    key += text;
    if (const RunTexture* t = Recall(key)) return *t;
    if (raster_budget::Waits()) return {};
    const auto started = std::chrono::steady_clock::now();
    TTF_Font* f = Font(slot, px, outlinePx);
    if (!f) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, key.c_str() + key.size() - text.size(), {255, 255, 255, 255});
    raster_budget::Spend(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (!surface) return {};
    RunTexture tex;
    tex.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    tex.px = static_cast<float>(px);
    tex.id = textures::Add(surface);
    if (tex.id) Remember(key, tex);
    return tex;
}

RunTexture EmojiPicture(std::string_view sequence, float pixelHeight) {
    if (!S().ready || sequence.empty()) return {};
    const int bucket = EmojiBucket(pixelHeight);
    std::string key = "e" + std::to_string(bucket) + "|" + std::string(sequence);
    if (const RunTexture* t = Recall(key)) return *t;
    // Past the frame's budget, the picture a step larger or smaller stands in.
    if (!raster_budget::Allows()) {
        for (int near : {bucket * 2, bucket / 2})
            if (const RunTexture* t = Recall("e" + std::to_string(near) + "|" + std::string(sequence))) return *t;
        if (raster_budget::Waits()) return {};
    }
    const auto started = std::chrono::steady_clock::now();
    struct Spent {
        std::chrono::steady_clock::time_point started;
        ~Spent() {
            raster_budget::Spend(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        }
    } spent{started};
    TTF_Font* f = Font(EmojiSlot, EmojiStrike);
    if (!f) return {};
    std::string seq(sequence);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, seq.c_str(), {255, 255, 255, 255});
    // The face keeps each colour glyph it drew, some 70 KiB apiece, for as
    // long as it is open, while the picture made of it is cached on its own:
    // setting the outline again empties the face's glyph cache.
    TTF_SetFontOutline(f, 0);
    if (!surface) return {};
    // Blended glyphs come as ARGB already; a conversion would only copy them.
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!argb) return {};
    }
    argb = ScaleTo(argb, bucket);
    RunTexture tex;
    tex.size = {static_cast<float>(argb->w), static_cast<float>(argb->h)};
    tex.px = static_cast<float>(argb->h);
    tex.id = textures::Add(argb);
    if (tex.id) Remember(key, tex);
    return tex;
}

Vec2 EmojiPictureSize(std::string_view sequence, float pixelHeight) {
    if (!S().ready || sequence.empty()) return {};
    const int bucket = EmojiBucket(pixelHeight);
    // Looked at, not drawn: a picture kept only for its size would hold its pixels for nothing.
    Store& s = S();
    if (auto it = s.textures.find("e" + std::to_string(bucket) + "|" + std::string(sequence)); it != s.textures.end())
        return it->second.tex.size;
    const std::string key = std::to_string(bucket) + "|" + std::string(sequence);
    if (auto it = s.emojiSizes.find(key); it != s.emojiSizes.end()) return it->second;
    TTF_Font* f = Font(EmojiSlot, EmojiStrike);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, std::string(sequence).c_str(), &w, &h) != 0 || w <= 0 || h <= 0) return {};
    if (s.emojiSizes.size() > MaxWidths) s.emojiSizes.clear();
    return s.emojiSizes[key] = ScaledSize(w, h, bucket);
}

void ReleaseIdleFonts(long idleFrames) {
    Store& s = S();
    const long before = time::FrameCount() - idleFrames;
    for (auto it = s.fontOrder.begin(); it != s.fontOrder.end();) {
        if (s.fontUsed[*it] >= before) {
            ++it;
            continue;
        }
        TTF_CloseFont(s.fonts[*it]);
        s.fonts.erase(*it);
        s.fontUsed.erase(*it);
        it = s.fontOrder.erase(it);
    }
    if (idleFrames == 0)
        for (const MappedFile& file : s.data) file.DropResidentPages();
}

size_t ReleaseIdleRuns(long idleFrames, long briefFrames) {
    Store& s = S();
    const long now = time::FrameCount();
    size_t freed = 0;
    for (auto key = s.textureOrder.begin(); key != s.textureOrder.end();) {
        const CachedTexture& t = s.textures.find(*key)->second;
        const bool brief = t.frame - t.first < briefFrames && t.frame < now - briefFrames;
        if (t.frame >= now - idleFrames && !brief) {
            ++key;
            continue;
        }
        freed += 4 * t.pixels;
        DropTexture(*key++);
    }
    return freed;
}

}  // namespace detail

using namespace detail;

bool Init(const std::string& contentRoot) {
    Store& s = S();
    if (s.ready) return true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log::Error(std::string("Text: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }
    const std::string listPath = contentRoot + "/fonts.json";
    auto list = nlohmann::json::parse(ReadFile(listPath), nullptr, false);
    if (!list.is_object()) {
        log::Error("Text: no font list at " + listPath);
        return false;
    }
    const char* keys[SlotCount] = {"regular",        "medium",       "bold", "fallbackRegular",
                                   "fallbackMedium", "fallbackBold", "emoji"};
    std::string missing;
    s.emojiPath.clear();
    for (int slot = 0; slot < SlotCount; ++slot) {
        s.data[slot].Reset();
        const auto& candidates = list[keys[slot]];
        if (candidates.is_array())
            for (const auto& c : candidates) {
                if (!c.is_string()) continue;
                std::filesystem::path p = c.get<std::string>();
                if (p.is_relative()) p = std::filesystem::path(contentRoot) / p;
                if (slot == EmojiSlot) {
                    std::error_code error;
                    if (std::filesystem::file_size(p, error) > 0 && !error) s.emojiPath = p.string();
                    if (!s.emojiPath.empty()) break;
                    continue;
                }
                s.data[slot] = MappedFile(p.string());
                if (!s.data[slot].Empty()) break;
            }
        if (slot == EmojiSlot ? s.emojiPath.empty() : s.data[slot].Empty())
            missing += (missing.empty() ? "" : ", ") + std::string(keys[slot]);
    }
    if (!missing.empty()) {
        log::Error("Text: fonts not found (" + missing + "); install the font packages named in " + listPath);
        for (auto& d : s.data) d.Reset();
        s.emojiPath.clear();
        return false;
    }
    s.ready = true;
    // A file that is there but is no font fails here, not on the first text drawn.
    std::string unreadable;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (!Font(slot, 40)) unreadable += (unreadable.empty() ? "" : ", ") + std::string(keys[slot]);
    if (!unreadable.empty()) {
        log::Error("Text: fonts cannot be read (" + unreadable + "); check the files named in " + listPath);
        Shutdown();
        return false;
    }
    for (int slot = 0; slot < EmojiSlot; ++slot) {
        TTF_Font* f = Font(slot, 100);
        s.metrics[slot] = {TTF_FontHeight(f) / 100.f, TTF_FontAscent(f) / 100.f};
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(Font(EmojiSlot, EmojiStrike), "\xF0\x9F\x98\x80", &w, &h);  // U+1F600
    s.emojiAdvance = w > 0 ? static_cast<float>(w) / EmojiStrike : 1.2f;
    return true;
}

bool IsReady() { return S().ready; }

void ClearCache() {
    Store& s = S();
    while (!s.textureOrder.empty()) DropTexture(s.textureOrder.front());
    s.widths.clear();
    s.emojiSizes.clear();
}

void Shutdown() {
    ClearCache();
    Store& s = S();
    for (auto& [key, font] : s.fonts) TTF_CloseFont(font);
    s.fonts.clear();
    s.fontUsed.clear();
    s.fontOrder.clear();
    s.mainCovers.clear();
    for (auto& d : s.data) d.Reset();
    s.emojiPath.clear();
    s.ready = false;
}

}  // namespace engine::text
