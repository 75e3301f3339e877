/*
 * Reaches the runner through a static Ref and makes a new one whenever that is empty.
 */
#include "liveops/coroutine_runner.h"

#include "engine/scene.h"

namespace game {

CoroutineRunner& CoroutineRunner::Instance() {
    static engine::Ref<CoroutineRunner> instance;
    if (!instance) instance = engine::scenes::Persistent().Add<CoroutineRunner>();
    return *instance;
}

}  // namespace game
