/*
 * Lights as many lamps, from the front of the list, as there are inactive watched objects; empty
 * references count for nothing.
 */
#include "stories/Virus/VirusCues.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::virus {

void EntryLamps::LateUpdate() {
    const auto inside = std::count_if(watched.begin(), watched.end(), [](const Ref<GameObject>& go) { return go && !go->activeSelf(); });
    for (size_t i = 0; i < lamps.size(); ++i)
        if (lamps[i]) lamps[i]->SetActive(static_cast<long>(i) < inside);
}

}  // namespace game::virus
