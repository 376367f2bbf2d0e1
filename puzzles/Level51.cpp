/*
 * Holds the current level in a static slot and rebuilds its moving parts at Start and at each call
 * of Inst.
 */
#include "puzzles/Level51.h"

#include "engine/core/GameObject.h"

namespace game {

Level51* Level51::instance() { return instance_.value().get(); }

void Level51::Awake() {
    if (!instance_.value()) instance_ = Ref<Level51>(this);
}

void Level51::OnDestroy() {
    // Only the registered object clears the slot, so destroying a duplicate leaves the first one
    // reachable.
    if (instance_.value().get() == this) instance_ = Ref<Level51>();
}

void Level51::Start() { Inst(); }

void Level51::Inst() {
    if (curItems) Object::Destroy(curItems.get());
    curItems = Instantiate(itemsPrefab, transform());
}

}  // namespace game
