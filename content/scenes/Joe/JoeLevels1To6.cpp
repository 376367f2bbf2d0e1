#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoe2(engine::SceneRegistry& registry);

void RegisterJoeLevels1To6(engine::SceneRegistry& registry) { RegisterJoe2(registry); }

}  // namespace content
