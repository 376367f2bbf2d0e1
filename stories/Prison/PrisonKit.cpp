#include "stories/Prison/PrisonKit.h"

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "game/core/Level.h"

namespace game::prison {

void ShowAll(const std::vector<Ref<GameObject>>& pictures, bool on) {
    for (const Ref<GameObject>& go : pictures) level::Show(go, on);
}

SwipeableItem* SwipesBothWays(GameObject* go, float halfAngle, float dragSize) {
    content::scene::Swipes(go, -halfAngle, halfAngle, dragSize);
    return content::scene::Swipes(go, 180.0f - halfAngle, 180.0f + halfAngle, dragSize);
}

void Cue::LateUpdate() {
    if (when) level::Show(cue, when());
}

}  // namespace game::prison
