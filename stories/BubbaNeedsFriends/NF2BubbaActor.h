#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// Bubba watching Cindy train: he slides along the bench, grows sleepy and falls asleep.
class NF2BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> objectToMove;
    float slideCoefficient = 1.0f;
    Ref<GameObject> bubbaHead1, bubbaHead2, bubbaHead3;
    Ref<Transform> bubbaFallRef;
    float fallDuration = 0.5f;
    Ref<GameObject> zzz;
    Ref<Transform> zzzRef;
    float startXPos = 0.0f;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void SlideProcess(Vector2 slideVector) override;
    // The sleepy face.
    void BubbaSleep();
    // Lies down asleep, then the sleep sign comes out.
    void BubbaFall();

private:
    void PrepareTheZzz();
};

}  // namespace game
