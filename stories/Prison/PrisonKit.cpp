#include "stories/Prison/PrisonKit.h"

#include "engine/core/GameObject.h"
#include "game/core/Level.h"

namespace game::prison {

void ShowAll(const std::vector<Ref<GameObject>>& pictures, bool on) {
    for (const Ref<GameObject>& go : pictures) level::Show(go, on);
}

void Cue::LateUpdate() {
    if (when) level::Show(cue, when());
}

}  // namespace game::prison
