#include "stories/Emily/EmilyKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace game::emily {

void HeldCue::LateUpdate() {
    if (item && holder && cue) cue->SetActive(item->parent() == holder.get());
}

void BelowCue::LateUpdate() {
    if (item && cue && item->anchoredPosition().y < y) cue->SetActive(true);
}

}  // namespace game::emily
