/*
 * Chains the four level groups so that one call registers levels 1 to 21.
 */
#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoeScenes(engine::SceneRegistry& registry) {
    RegisterJoeLevels1To6(registry);
    RegisterJoeLevels7To12(registry);
    RegisterJoeLevels13To17(registry);
    RegisterJoeLevels18To21(registry);
}

}  // namespace content
