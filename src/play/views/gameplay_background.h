#pragma once
// The background behind the board: night blue while innocent is chosen, a
// dark red while criminal is, neutral while the level is decided. A change
// spreads from the middle as a growing disc, then settles.
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_modes.h"

namespace play {

/// Lives in the world, behind the level, and follows the camera's view so it
/// always fills the screen. Colours are the top of a vertical gradient; the
/// bottom is the same colour darker.
class GameplayBackground : public engine::Node {
public:
    GameplayBackground();
    void SetInnocentBGColor(std::optional<engine::Color> c) { _innocent = c.value_or(InnocentDefault); }
    void SetCriminalBGColor(std::optional<engine::Color> c) { _criminal = c.value_or(CriminalDefault); }
    /// true: innocent, false: criminal, none: the neutral colour.
    void ImmediateTint(std::optional<bool> mode);
    engine::Tween AnimateTint(std::optional<bool> mode);
    void LateUpdate() override;

    static constexpr engine::Color InnocentDefault{0.153f, 0.251f, 0.435f, 1};  // #27406f
    static constexpr engine::Color CriminalDefault{0.36f, 0.13f, 0.22f, 1};
    static constexpr engine::Color NeutralDefault{0.11f, 0.16f, 0.29f, 1};
    float ToEffectScale = 3, AnimDuration = 0.2f;

private:
    engine::Color ColorOf(std::optional<bool> mode) const;
    void Apply(engine::Color c);
    ui::Gradient& _bg;
    ui::Image& _effect;
    engine::Node& _skyline;
    engine::Color _innocent = InnocentDefault, _criminal = CriminalDefault;
    engine::Tween _bgTween;
};

/// The colours of the top area by level difficulty (hard levels look hotter).
struct ThemeData {
    std::string ThemeName;
    game::LevelDifficulty Difficulty = game::LevelDifficulty::Normal;
    engine::Color LightColor, DarkColor;
    /// The strip's light end takes `LightColor`, its dark end `DarkColor`.
    void ApplyTheme(ui::Gradient& gradient) const;
};

/// The strip behind the top bar, coloured by the level's difficulty.
class GameplayTopBackground : public engine::Node {
public:
    explicit GameplayTopBackground(const engine::Layout& layout);
    void ChangeTheme(game::LevelDifficulty difficulty);
    /// The first theme of that difficulty, else the last, else transparent black.
    ThemeData GetTheme(game::LevelDifficulty difficulty) const;
    std::vector<ThemeData> Themes;

private:
    ui::Gradient& _gradient;
};

}  // namespace play
