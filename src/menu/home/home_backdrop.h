#pragma once
// The painted daytime town behind the home screen: sky, sun, a cloud, a pale
// skyline, the green hill with a few houses and trees. The town itself will
// later be drawn here instead.
#include <string>

#include "engine/node.h"

namespace game {

class HomeBackdrop : public engine::Node {
public:
    explicit HomeBackdrop(std::string name = "HomeBackdrop");
};

}  // namespace game
