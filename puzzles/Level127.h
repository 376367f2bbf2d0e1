#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// On the fish food, dragged to each of four fish once.
class Level127 : public Behaviour {
public:
    AudioClip ses;
    Ref<Animator> yem;  // "anim"
    Ref<TriggerEmitter> fish1, fish2, fish3, fish4;
    Ref<DraggableItem> di;
    std::vector<bool> fed;

    // Called by the scene's animation when the feeding is over.
    void animEnded();

protected:
    void Start() override;

private:
    void Fed(int i, const Ref<TriggerEmitter>& fish);
};

}  // namespace game
