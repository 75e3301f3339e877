// The still part of the frame as one picture (see sdl_still_layer.h).
#include "engine/sdl_still_layer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Pixels past a command's vertices that it may still reach: its soft edge,
// and the rounding of pictures to whole pixels.
constexpr float Reach = 2;
// Up to this many quads of one texture (a line of text, icons of one
// sheet) are told apart; past it their box is one.
constexpr size_t MaxQuads = 16;
// Up to this many triangles of a large shape are told apart.
constexpr size_t MaxTriangles = 512;

uint64_t Mix(uint64_t h, uint64_t word) {
    h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// A hash of `bytes` bytes, in four lanes that do not wait on each other:
// a frame's vertices are hashed every frame, so it must cost little.
uint64_t HashBytes(uint64_t h, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t lane[4] = {h ^ 0x243F6A8885A308D3ull, h ^ 0x13198A2E03707344ull, h ^ 0xA4093822299F31D0ull,
                        h ^ 0x082EFA98EC4E6C89ull};
    constexpr uint64_t Prime = 0x9E3779B185EBCA87ull;
    size_t i = 0;
    for (; i + 32 <= bytes; i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t word = 0;
            std::memcpy(&word, p + i + 8 * k, 8);
            lane[k] = (lane[k] ^ word) * Prime;
            lane[k] ^= lane[k] >> 29;
        }
    for (; i < bytes; ++i) lane[i & 3] = (lane[i & 3] ^ p[i]) * Prime;
    uint64_t out = bytes;
    for (uint64_t l : lane) out = Mix(out, l);
    return out;
}

}  // namespace

StillLayer::StillLayer(SDL_Renderer* renderer, uint32_t pixelFormat) : _renderer(renderer), _format(pixelFormat) {}

StillLayer::~StillLayer() { Release(); }

void StillLayer::Look(const DrawList& list, const SDL_Vertex* verts, int w, int h, uint32_t clear) {
    const auto& commands = list.Commands();
    const auto& groups = list.Groups();
    const auto& shapes = list.Shapes();
    const auto& indices = list.Indices();
    const size_t vertexCount = list.Vertices().size();
    const Box screen{-Reach, -Reach, static_cast<float>(w) + Reach, static_cast<float>(h) + Reach};
    _now.resize(commands.size());
    _sources.resize(commands.size());
    _firstBox.resize(commands.size() + 1);
    _boxes.clear();
    size_t g = 0, s = 0;
    for (size_t c = 0; c < commands.size(); ++c) {
        const DrawCommand& cmd = commands[c];
        _firstBox[c] = static_cast<uint32_t>(_boxes.size());
        _sources[c] = cmd.texture;
        uint64_t hash = Mix(Mix(0, cmd.texture), cmd.indexCount);
        for (float f : {cmd.clip.x, cmd.clip.y, cmd.clip.w, cmd.clip.h}) hash = Mix(hash, Bits(f));
        // A group is drawn from a picture of its own: where one begins, and
        // how far it reaches, is part of what the frame looks like.
        while (g < groups.size() && groups[g].firstCommand < c) ++g;
        if (g < groups.size() && groups[g].firstCommand == c) hash = Mix(hash, 1ull << 32 | groups[g].commandCount);
        const size_t first = std::min<size_t>(indices.size(), cmd.firstIndex);
        const size_t end = std::min<size_t>(indices.size(), size_t{cmd.firstIndex} + cmd.indexCount);
        if (first >= end) {
            _now[c] = hash;
            continue;
        }
        // Its indices, and every vertex from the first to the last it uses.
        const auto [lo, hi] = std::minmax_element(indices.begin() + static_cast<std::ptrdiff_t>(first),
                                                  indices.begin() + static_cast<std::ptrdiff_t>(end));
        hash = HashBytes(hash, indices.data() + first, (end - first) * sizeof(uint32_t));
        if (*hi >= vertexCount) {
            _now[c] = Mix(hash, *hi);  // broken: never drawn, and told apart by its index alone
            continue;
        }
        _now[c] = HashBytes(hash, verts + *lo, (size_t{*hi} - *lo + 1) * sizeof(SDL_Vertex));
        // What it may reach, piece by piece: one command may hold shapes far
        // apart (the buttons of both rails), which touch nothing between.
        Box within = screen;
        if (cmd.clip.w >= 0) {
            const float top = static_cast<float>(h) - cmd.clip.y - cmd.clip.h;
            within = {std::max(within.x0, cmd.clip.x - Reach), std::max(within.y0, top - Reach),
                      std::min(within.x1, cmd.clip.x + cmd.clip.w + Reach),
                      std::min(within.y1, top + cmd.clip.h + Reach)};
        }
        auto clipped = [&](Box box) {
            return Box{std::max(box.x0 - Reach, within.x0), std::max(box.y0 - Reach, within.y0),
                       std::min(box.x1 + Reach, within.x1), std::min(box.y1 + Reach, within.y1)};
        };
        // The box of the triangles [from, to) that draw anything: one wholly
        // transparent (a touch catcher over the screen) leaves every pixel
        // as it was.
        auto boxOf = [&](size_t from, size_t to) {
            Box box;
            for (size_t t = from; t + 3 <= to; t += 3) {
                const SDL_Vertex &a = verts[indices[t]], &b = verts[indices[t + 1]], &d = verts[indices[t + 2]];
                if (a.color.a == 0 && b.color.a == 0 && d.color.a == 0) continue;
                for (const SDL_Vertex* v : {&a, &b, &d}) {
                    const SDL_FPoint p = v->position;
                    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return within;
                    box = box.x0 > box.x1 ? Box{p.x, p.y, p.x, p.y}
                                          : Box{std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
                                                std::max(box.y1, p.y)};
                }
            }
            if (box.x0 > box.x1) return box;
            return clipped(box);
        };
        auto add = [&](const Box& box) {
            if (box.x0 <= box.x1 && box.y0 <= box.y1) _boxes.push_back(box);
        };
        // Triangles in threes; a broken count reaches anything.
        if ((end - first) % 3 != 0) {
            _boxes.push_back(within);
            continue;
        }
        auto piece = [&](size_t from, size_t to) {
            if (from >= to) return;
            const Box box = boxOf(from, to);
            // A large outline (a frame round the screen, a ring) touches
            // little of its box: its triangles are told apart.
            if ((box.x1 - box.x0) * (box.y1 - box.y0) * 8 > screen.x1 * screen.y1 && to - from <= 3 * MaxTriangles) {
                for (size_t t = from; t < to; t += 3) add(boxOf(t, t + 3));
                return;
            }
            add(box);
        };
        if (cmd.texture == 0) {
            // A flat command's shapes, and the triangles between them.
            while (s < shapes.size() && shapes[s].firstIndex < first) ++s;
            size_t at = first;
            for (; s < shapes.size() && shapes[s].firstIndex + shapes[s].indexCount <= end; ++s) {
                piece(at, shapes[s].firstIndex);
                piece(shapes[s].firstIndex, shapes[s].firstIndex + shapes[s].indexCount);
                at = shapes[s].firstIndex + shapes[s].indexCount;
            }
            piece(at, end);
        } else if (end - first <= 6 * MaxQuads) {
            for (size_t at = first; at < end; at += 6) piece(at, std::min(end, at + 6));
        } else {
            piece(first, end);
        }
    }
    _firstBox[commands.size()] = static_cast<uint32_t>(_boxes.size());
    _nowW = w;
    _nowH = h;
    _nowClear = clear;
}

bool StillLayer::Reaches(const std::vector<Box>& boxes, size_t c) const {
    for (uint32_t b = _firstBox[c]; b < _firstBox[c + 1]; ++b)
        for (const Box& other : boxes)
            if (other.Meets(_boxes[b])) return true;
    return false;
}

void StillLayer::LeaveOut(std::vector<Box>& boxes, size_t c) const {
    boxes.insert(boxes.end(), _boxes.begin() + _firstBox[c], _boxes.begin() + _firstBox[c + 1]);
}

bool StillLayer::DrawnFirst(const std::vector<char>& holds) const {
    _out.clear();
    for (size_t c = 0; c < holds.size(); ++c) {
        if (!holds[c])
            LeaveOut(_out, c);
        else if (Reaches(_out, c))
            return false;
    }
    return true;
}

bool StillLayer::Kept() const {
    if (!_texture || _w != _nowW || _h != _nowH || _clear != _nowClear || _holds.size() != _now.size()) return false;
    for (size_t c = 0; c < _now.size(); ++c)
        if (_holds[c] && _held[c] != _now[c]) return false;
    return DrawnFirst(_holds);
}

bool StillLayer::Worth(const DrawList& list) {
    if (_beforeW != _nowW || _beforeH != _nowH || _beforeClear != _nowClear) return false;
    // Each command (a group: all of it) is held when it is as in the frame
    // before and nothing left out before it reaches it; what is left out
    // keeps out what it reaches after it.
    const auto& groups = list.Groups();
    _want.assign(_now.size(), 0);
    _out.clear();
    size_t wanted = 0, g = 0;
    for (size_t c = 0; c < _now.size();) {
        while (g < groups.size() && groups[g].firstCommand < c) ++g;
        size_t end = c + 1;
        if (g < groups.size() && groups[g].firstCommand == c)
            end = std::min(_now.size(), c + std::max<size_t>(1, groups[g].commandCount));
        bool still = true;
        for (size_t k = c; k < end && still; ++k)
            still = k < _before.size() && _now[k] == _before[k] && !Reaches(_out, k);
        if (still) {
            std::fill(_want.begin() + static_cast<std::ptrdiff_t>(c), _want.begin() + static_cast<std::ptrdiff_t>(end),
                      1);
            wanted += end - c;
        } else {
            for (size_t k = c; k < end; ++k) LeaveOut(_out, k);
        }
        c = end;
    }
    if (wanted == 0) return false;
    // A kept picture made while some of what it holds was drawn as it was
    // (its own pictures put off) is made again until it holds what later
    // frames would draw; and made again, larger, once more of the frame
    // holds still (a dialog that came in and stopped, a list whose rows came
    // in one after another).
    if (!Kept() || !_settled) return true;
    size_t held = 0;
    for (char h : _holds) held += h ? 1 : 0;
    return wanted > held;
}

bool StillLayer::Begin(uint32_t clearRgba) {
    if (_texture && (_w != _nowW || _h != _nowH)) Release();
    if (!_texture) {
        // The screen's own format, so that a copy of the picture gives the
        // very pixels drawing there would have.
        _texture = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, _nowW, _nowH);
        if (!_texture)
            _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _nowW, _nowH);
        if (!_texture) return false;
        _w = _nowW;
        _h = _nowH;
    }
    _screen = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, _texture) != 0) {
        SDL_SetRenderTarget(_renderer, _screen);
        return false;
    }
    // Whatever it held before is being drawn over.
    _holds.clear();
    _making = true;
    SDL_RenderSetClipRect(_renderer, nullptr);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(_renderer, clearRgba >> 24, clearRgba >> 16 & 0xFF, clearRgba >> 8 & 0xFF, clearRgba & 0xFF);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, r, g, b, a);
    return true;
}

void StillLayer::End(bool settled) {
    SDL_SetRenderTarget(_renderer, _screen);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _making = false;
    _holds.swap(_want);
    _held = _now;
    _heldSources.clear();
    for (size_t c = 0; c < _holds.size(); ++c)
        if (_holds[c] && _sources[c] != 0) _heldSources.push_back(_sources[c]);
    std::sort(_heldSources.begin(), _heldSources.end());
    _heldSources.erase(std::unique(_heldSources.begin(), _heldSources.end()), _heldSources.end());
    _clear = _nowClear;
    _settled = settled;
    ++_made;
}

void StillLayer::Blit(const SDL_Rect* area) {
    if (!_texture) return;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    // The whole picture, under the clip: a copy of only a part of it made
    // SDL allocate a scratch surface of several MiB for each frame drawn in
    // part, which raised the peak memory of every busy screen.
    SDL_RenderSetClipRect(_renderer, area);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
}

void StillLayer::EndFrame() {
    std::swap(_now, _before);
    _beforeW = _nowW;
    _beforeH = _nowH;
    _beforeClear = _nowClear;
}

void StillLayer::ReleaseSources(const std::vector<uint32_t>& sourceIds) {
    std::vector<uint32_t>::const_iterator a = _heldSources.begin(), b = sourceIds.begin();
    while (a != _heldSources.end() && b != sourceIds.end()) {
        if (*a == *b) {
            Release();
            return;
        }
        if (*a < *b)
            ++a;
        else
            ++b;
    }
}

size_t StillLayer::Release() {
    const size_t bytes = Bytes();
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _w = _h = 0;
    _holds.clear();
    _held.clear();
    _heldSources.clear();
    // What follows starts afresh: nothing is pictured before it was drawn
    // the same twice again.
    _before.clear();
    _beforeW = _beforeH = 0;
    return bytes;
}

}  // namespace engine
