#include "stories/Emily/EmilyKit.h"

#include "engine/core/GameObject.h"

namespace game::emily {

void HeldCue::LateUpdate() {
    if (item && holder && cue) cue->SetActive(item->parent() == holder.get());
}

}  // namespace game::emily
