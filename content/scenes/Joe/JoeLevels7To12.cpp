#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoeLevels7To12(engine::SceneRegistry&) {}

}  // namespace content
