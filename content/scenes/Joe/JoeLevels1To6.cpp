/*
 * Passes the caller's registry to the functions of levels 1 to 6 in ascending order. The
 * declarations must match the definitions' signature and namespace, or the link fails.
 */
#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoe1(engine::SceneRegistry& registry);
void RegisterJoe2(engine::SceneRegistry& registry);
void RegisterJoe3(engine::SceneRegistry& registry);
void RegisterJoe4(engine::SceneRegistry& registry);
void RegisterJoe5(engine::SceneRegistry& registry);
void RegisterJoe6(engine::SceneRegistry& registry);

void RegisterJoeLevels1To6(engine::SceneRegistry& registry) {
    RegisterJoe1(registry);
    RegisterJoe2(registry);
    RegisterJoe3(registry);
    RegisterJoe4(registry);
    RegisterJoe5(registry);
    RegisterJoe6(registry);
}

}  // namespace content
