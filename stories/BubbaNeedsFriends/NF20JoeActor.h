#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class NF20WardrobeActor;

// Joe, in the wardrobe: out into the room, where his heart comes to life, and back again.
class NF20JoeActor : public Behaviour {
public:
    Ref<Transform> sceneRef, screneRef2;
    Ref<GameObject> heart;
    Ref<GameObject> door;
    float travelDuration = 1.0f;
    Ref<NF20WardrobeActor> wardrobeActor;

    void Start() override;
    void GetInScene();
    void GetBackTheWardrobe();

private:
    Vector3 startPos;
};

}  // namespace game
