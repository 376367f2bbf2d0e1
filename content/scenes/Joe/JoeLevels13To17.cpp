#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoeLevels13To17(engine::SceneRegistry&) {}

}  // namespace content
