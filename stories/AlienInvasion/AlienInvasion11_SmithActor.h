#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion11_CarActor;

// Smith by the road: pulled down to it, he waves the passing car to a stop.
class AlienInvasion11_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> smithBottomRef, smithSlideTresholdRef;
    Ref<GameObject> hand1, hand2, hand3, face1, face2;
    Ref<AlienInvasion11_CarActor> car1Actor;
    Vector3 startPos;
    float startYPos = 0.0f;
    bool carCalled = false;
    Sequence stopACarSequence;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;
    // Back where he stood, glad.
    void GoBackAtTheSuccessfulEnd();
};

}  // namespace game
