#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Turn the phone face down so that everything falls on the angry man.
class Level294 : public Behaviour {
public:
    AudioClip fallSound, guyAngerSound;
    Ref<TriggerEmitter> guyAngry;
    Ref<GameObject> guyHappy;
    std::vector<Ref<DraggableItem>> items;
    bool over = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
