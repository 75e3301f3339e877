#pragma once
// The live-ops services are plain objects that live for the whole run; their
// timed routines run on one node under the persistent root, so they go on
// across scene loads and stop with the run.
#include <string_view>

#include "engine/node.h"

namespace game {

class CoroutineRunner : public engine::Node {
public:
    static constexpr std::string_view ObjectName = "LiveOpsSystem_CoroutineRunner";
    CoroutineRunner() : engine::Node(std::string(ObjectName)) {}
    /// The runner, made under the persistent root on first use (again after
    /// the persistent root was dropped).
    static CoroutineRunner& Instance();
};

}  // namespace game
