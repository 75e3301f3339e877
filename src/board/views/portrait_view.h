#pragma once
// A portrait drawn from a model: a tinted backdrop, the person's glyph and,
// for jobs the emoji font has no person for, a prop glyph at the corner.
#include <optional>

#include "board/portrait_data.h"
#include "engine/ui/image.h"

namespace board {

/// Gender and occupation follow the model applied; parts the model lacks stay.
class PortraitView : public engine::Node {
public:
    PortraitView(std::string name, const engine::Layout& layout, bool withBackdrop = true);
    /// A missing model is logged and changes nothing.
    void ApplyModel(const std::optional<PortraitModel>& model);
    PortraitModel ToPortraitModel() const;
    /// What one part shows now: the backdrop's tint, the figure's sprite.
    PortraitPartModel ToPortraitPartModel(PortraitPartType type) const;
    /// The image that draws a part, or null for a type the view has not.
    ui::Image* GetPart(PortraitPartType type);
    /// True while no figure has been given (a view not yet dressed).
    bool HasNullSprites() const { return _bodySprite.empty(); }
    Gender GetGender() const { return _gender; }
    Occupation GetOccupation() const { return _occupation; }
    void SetOccupation(Occupation occupation) { _occupation = occupation; }
    std::string FullBodySprite() const { return _bodySprite; }

private:
    ui::Image& _backdrop;
    ui::Image& _body;
    ui::Image& _prop;
    std::string _bodySprite;
    engine::Color _tint = engine::Color::White();
    Gender _gender = Gender::None;
    Occupation _occupation = Occupation::None;
};

}  // namespace board
