#pragma once
// The painted daytime town behind the home screen: sky, sun, a cloud, a pale
// skyline, the green hill with a few houses and trees. It stands only while
// the town is locked: from the town's unlock level the town's own world is
// drawn behind the home screen instead.
#include <string>

#include "engine/node.h"

namespace game {

class HomeBackdrop : public engine::Node {
public:
    explicit HomeBackdrop(std::string name = "HomeBackdrop");
};

}  // namespace game
