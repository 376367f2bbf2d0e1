#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF3BubbaActor;

// The framed picture high on the wall: it slides sideways and, shaken, falls straight down. On
// the cat it knocks the cat out and a rat comes; anywhere else the level is lost.
class NF3FrameActor : public InteractableObjectsActorAbstract {
public:
    float slideCoefficient = 1.0f;
    Ref<GameObject> cat, catTired;
    Ref<Transform> ratRun, ratArrived;
    Ref<Transform> ratRunRef1, ratRunRef2, tileRef1, tileRef2;
    Ref<Transform> thresholdPoint;
    Ref<NF3BubbaActor> bubbaActor;
    float ratTravelDuration = 1.0f;
    float startXPos = 0.0f;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;
    // The fall down to the cat's height.
    void Fall();
    void FallProcess();

private:
    void HitTheCat();
    void SendTheRat();
};

}  // namespace game
