#include "content/scenes/Joe/JoeScenes.h"

namespace content {

void RegisterJoeLevels18To21(engine::SceneRegistry&) {}

}  // namespace content
