#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class TriggerEmitter;

// Bring the two cows together: a heart grows, the calves come out, and each is petted once.
class Level96 : public Behaviour {
public:
    Ref<TriggerEmitter> cow1;  // beside its draggable item
    Ref<Transform> heart;
    std::vector<Ref<Button>> kids;  // hidden at first, each with an audio source
    int count = 0;

protected:
    void Start() override;

private:
    void Meet(Collider2D& other);
    void KidsOut();
    std::vector<Vector3> places_;  // where each kid ends its run
};

}  // namespace game
