/*
 * Passes the caller's registry to the functions of levels 7 to 12 in ascending order. A level that
 * is declared but not called still compiles, yet is not registered here.
 */
#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoe7(engine::SceneRegistry& registry);
void RegisterJoe8(engine::SceneRegistry& registry);
void RegisterJoe9(engine::SceneRegistry& registry);
void RegisterJoe10(engine::SceneRegistry& registry);
void RegisterJoe11(engine::SceneRegistry& registry);
void RegisterJoe12(engine::SceneRegistry& registry);

void RegisterJoeLevels7To12(engine::SceneRegistry& registry) {
    RegisterJoe7(registry);
    RegisterJoe8(registry);
    RegisterJoe9(registry);
    RegisterJoe10(registry);
    RegisterJoe11(registry);
    RegisterJoe12(registry);
}

}  // namespace content
