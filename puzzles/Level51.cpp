#include "puzzles/Level51.h"

#include "engine/core/GameObject.h"

namespace game {

Ref<Level51> Level51::instance_;

Level51* Level51::instance() { return instance_.get(); }

void Level51::Awake() {
    if (!instance_) instance_ = this;
}

void Level51::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void Level51::Start() { Inst(); }

void Level51::Inst() {
    if (curItems) Object::Destroy(curItems.get());
    curItems = Instantiate(itemsPrefab, transform());
}

}  // namespace game
