#pragma once
// A portrait drawn from a model: a tinted backdrop, the person's glyph and,
// for jobs the emoji font has no person for, a prop glyph at the corner.
#include <optional>
#include <string>
#include <vector>

#include "board/portrait_data.h"
#include "engine/ui/image.h"

namespace board {

/// One part of a portrait view: the image that draws it and whether a model's
/// tint and sprite reach it. The full body also draws its prop, the second
/// glyph of a sprite "emoji:<body> <prop>", in an image of its own.
class PortraitPart {
public:
    PortraitPart(PortraitPartType type, ui::Image& image, bool applyColor, bool applySprite, ui::Image* prop = nullptr)
        : _partType(type), _image(image), _prop(prop), _applyColor(applyColor), _applySprite(applySprite) {}
    /// Nothing for no model; a part that takes no tint (or no sprite) keeps its own.
    void ApplyModel(const PortraitPartModel* model);
    /// The tint it shows (white when it takes none) and its sprite (none when it takes none).
    PortraitPartModel ToPortraitPartModel() const;
    const std::string& GetSprite() const { return _sprite; }
    PortraitPartType PartType() const { return _partType; }
    ui::Image& Image() { return _image; }

private:
    PortraitPartType _partType;
    ui::Image& _image;
    ui::Image* _prop;
    bool _applyColor, _applySprite;
    engine::Color _tint = engine::Color::White();
    std::string _sprite;
};

/// Gender and occupation follow the model applied; parts the model lacks stay.
class PortraitView : public engine::Node {
public:
    PortraitView(std::string name, const engine::Layout& layout, bool withBackdrop = true);
    /// A missing model is logged and changes nothing.
    void ApplyModel(const std::optional<PortraitModel>& model);
    PortraitModel ToPortraitModel() const;
    /// What one part shows now: the backdrop's tint, the figure's sprite.
    PortraitPartModel ToPortraitPartModel(PortraitPartType type) const;
    /// The first part of that type, or null for a type the view has not.
    PortraitPart* GetPart(PortraitPartType type);
    /// True while some part that takes a sprite has none (a view not yet dressed).
    bool HasNullSprites() const;
    Gender GetGender() const { return _gender; }
    Occupation GetOccupation() const { return _occupation; }
    void SetOccupation(Occupation occupation) { _occupation = occupation; }
    std::string FullBodySprite() const { return ToPortraitPartModel(PortraitPartType::FullBody).Sprite; }

private:
    std::vector<PortraitPart> _parts;
    Gender _gender = Gender::None;
    Occupation _occupation = Occupation::None;
};

}  // namespace board
