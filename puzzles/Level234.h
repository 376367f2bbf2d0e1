#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// A girl bounces on a trampoline; she must come down on the mat, not on the floor.
class Level234 : public Behaviour {
public:
    AudioClip failSound, ses;
    Ref<Image> girl;  // tagged "Player"
    std::vector<Sprite> girlSprites;  // jumping, fallen, landed
    Ref<TriggerEmitter> tramTE, mattTE;
    Ref<DraggableItem> mattDI;
    Ref<TriggerEmitter> floorTE;
    Vector3 girlStartPos, tramStartPos, mattStartPos;

    void Res();

protected:
    void Start() override;

private:
    void Jump();
    void Down(int sprite);
};

}  // namespace game
