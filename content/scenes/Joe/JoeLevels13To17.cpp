/*
 * Passes the caller's registry to the functions of levels 13 to 17 in ascending order. A level
 * declared here but defined nowhere fails only at link time.
 */
#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoe13(engine::SceneRegistry& registry);
void RegisterJoe14(engine::SceneRegistry& registry);
void RegisterJoe15(engine::SceneRegistry& registry);
void RegisterJoe16(engine::SceneRegistry& registry);
void RegisterJoe17(engine::SceneRegistry& registry);

void RegisterJoeLevels13To17(engine::SceneRegistry& registry) {
    RegisterJoe13(registry);
    RegisterJoe14(registry);
    RegisterJoe15(registry);
    RegisterJoe16(registry);
    RegisterJoe17(registry);
}

}  // namespace content
