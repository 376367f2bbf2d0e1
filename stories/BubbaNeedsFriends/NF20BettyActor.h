#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class NF20WardrobeActor;

// Betty, in the wardrobe: she hops and spins out into the room, where her heart comes to life,
// and walks back changed.
class NF20BettyActor : public Behaviour {
public:
    Ref<Transform> sceneRef, screneRef2, sceneYRef;
    Ref<Transform> rot1Ref, rot2Ref, rot3Ref, rot4Ref;
    float travelDuration = 1.2f;
    Ref<GameObject> heart;
    Ref<GameObject> door;
    Ref<GameObject> body1, body2;
    Ref<NF20WardrobeActor> wardrobeActor;

    void Start() override;
    void GetInTheScene();
    void GetBackTheWardrobe();

private:
    void RotatingProcess();

    Vector3 startPos, startRotation;
};

}  // namespace game
