#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF9BubbaActor;
class NF9CannonBallActor;

// The cloth: brought to a wet ball it rubs it clean; a dry one it leaves.
class NF9ClothActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF9BubbaActor> bubbaActor;
    Ref<NF9CannonBallActor> currentCleaningCannonBallActor;
    int cleanedBallCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void FindTheCannonBall();
    void CleanProcess();
    void CleaningIsCompleted(NF9CannonBallActor* ball);
};

}  // namespace game
