#pragma once
// The bar of stars towards the next story, shared by the story list, the
// town's story button and the building choice.
#include <string>

#include "engine/node.h"
#include "engine/ui/fwd.h"

namespace game {

/// Shows from - base out of to - base stars as "{0} / {1}" over a fill.
class StoryProgressBar : public engine::Node {
public:
    StoryProgressBar(std::string name, const engine::Layout& layout);
    void SetProgress(int base, int from, int to);
    float Fraction() const { return _fraction; }
    const std::string& Text() const;
    void Draw(engine::DrawList& list) const override;

private:
    ui::Label& _progressText;
    float _fraction = 0;
};

}  // namespace game
