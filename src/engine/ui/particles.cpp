/*
 * Simulates short-lived particles that start at the centre of the node. Burst creates them with
 * random values, Update ages, moves and removes them before emitting new ones at the set rate, and
 * Draw shows them as circles or as one batch of sprite quads. Stop ends the emission but lets
 * living particles finish unless told to clear them.
 */
#include <cmath>

#include "engine/draw.h"
#include "engine/random.h"
#include "engine/ui/widgets.h"

namespace ui {

namespace {

// Effects draw from their own generator so that showing one never changes the game's random sequence.
engine::Random& EffectRandom() {
    // Built on first use and shared by all emitters, with a fixed seed, so the values an emitter
    // gets depend on which bursts came before.
    static engine::Random random(0x5eed);
    return random;
}

}  // namespace

Particles::Particles(std::string name, const Settings& settings, const engine::Layout& layout)
    : Node(std::move(name), layout), _settings(settings) {}

// Particles beyond maxParticles are dropped, not queued; a count of zero or less adds none.
void Particles::Burst(int count) {
    engine::Random& rnd = EffectRandom();
    const Settings& s = _settings;
    for (int i = 0; i < count && static_cast<int>(_items.size()) < s.maxParticles; ++i) {
        // The spread is centred on the direction, with 0 pointing right and 90 up: direction 90
        // with spread 60 gives angles from 60 to 120.
        const float angle = (s.direction + rnd.Range(-0.5f, 0.5f) * s.spreadDegrees) * engine::math::Pi / 180;
        const float speed = rnd.Range(s.speed.x, s.speed.y);
        Item p;
        p.pos = {};
        p.vel = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.age = 0;
        // The lower limit keeps the age / life division in Draw away from zero.
        p.life = std::max(0.01f, s.lifetime * rnd.Range(0.8f, 1.2f));
        p.size = rnd.Range(s.size.x, s.size.y);
        p.rot = rnd.Range(0.f, 360.f);
        p.spin = s.spin * rnd.Range(-1.f, 1.f);
        p.color = s.colors.empty() ? Color::White() : s.colors[rnd.Range(0, static_cast<int>(s.colors.size()))];
        _items.push_back(p);
    }
}

void Particles::Play() { _playing = true; }

void Particles::Stop(bool clear) {
    _playing = false;
    // Forgets the fraction of a particle still owed, so the next Play starts counting from zero.
    _accum = 0;
    if (clear) _items.clear();
}

// Stays true after Stop until the last particle has died.
bool Particles::IsAlive() const { return _playing || !_items.empty(); }

void Particles::Update(float dt) {
    if (dt <= 0) return;
    for (Item& p : _items) {
        p.age += dt;
        // Positive gravity pulls down, as y runs up. Velocity changes first, so the move below
        // already uses the new value.
        p.vel.y -= _settings.gravity * dt;
        p.pos += p.vel * dt;
        p.rot += p.spin * dt;
    }
    // Removing before emitting frees room under maxParticles, and leaves every remaining age below
    // its life, so the fade stays above zero.
    std::erase_if(_items, [](const Item& p) { return p.age >= p.life; });
    if (_playing && _settings.rate > 0) {
        _accum += dt * _settings.rate;
        const int n = static_cast<int>(_accum);
        // Carries the fraction over: rate 30 with dt 0.05 owes 1.5, so 1 is emitted now and 2 next
        // time. Without it, rates below one per update would emit nothing.
        _accum -= static_cast<float>(n);
        Burst(n);
    }
}

void Particles::Draw(engine::DrawList& list) const {
    if (_items.empty()) return;
    const engine::Rect r = GetLocalRect();
    const Vec2 origin = r.Center();
    const engine::Sprite& sprite = _settings.sprite;
    engine::TextureId tex = 0;
    if (!sprite.IsEmpty()) {
        float largest = 0;
        for (const Item& p : _items) largest = std::max(largest, p.size);
        // One texture serves every particle, requested at the size of the largest.
        tex = sprite.GetTexture(largest * list.PixelScale());
        if (!tex) return;  // a missing picture shows nothing, not squares
    }
    std::vector<engine::Vertex> verts;
    std::vector<uint32_t> idx;
    for (const Item& p : _items) {
        Color c = p.color;
        if (_settings.fadeOut) c.a *= 1 - p.age / p.life;
        const Vec2 at = origin + p.pos;
        if (!tex) {
            list.FillCircle(at, p.size * 0.5f, c, 12);
            continue;
        }
        // A spinning square picture.
        const float a = p.rot * engine::math::Pi / 180, h = p.size * 0.5f;
        // ay is ax turned by 90 degrees, which keeps the quad square at any rotation.
        const Vec2 ax{std::cos(a) * h, std::sin(a) * h}, ay{-ax.y, ax.x};
        const uint32_t b = static_cast<uint32_t>(verts.size());
        // Corners go counter-clockwise from the bottom left; v runs down, so the bottom ones have
        // v = 1.
        verts.push_back({at - ax - ay, c, {0, 1}});
        verts.push_back({at + ax - ay, c, {1, 1}});
        verts.push_back({at + ax + ay, c, {1, 0}});
        verts.push_back({at - ax + ay, c, {0, 0}});
        // Two triangles sharing the diagonal from b to b + 2.
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    if (tex) list.Triangles(tex, verts, idx);
}

}  // namespace ui
