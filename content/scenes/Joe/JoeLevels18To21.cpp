/*
 * Passes the caller's registry to the functions of levels 18 to 21 in ascending order; a new level
 * needs both a declaration and a call.
 */
#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoe18(engine::SceneRegistry& registry);
void RegisterJoe19(engine::SceneRegistry& registry);
void RegisterJoe20(engine::SceneRegistry& registry);
void RegisterJoe21(engine::SceneRegistry& registry);

void RegisterJoeLevels18To21(engine::SceneRegistry& registry) {
    RegisterJoe18(registry);
    RegisterJoe19(registry);
    RegisterJoe20(registry);
    RegisterJoe21(registry);
}

}  // namespace content
