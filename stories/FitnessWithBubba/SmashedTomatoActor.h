#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

class HammerActor;

// The smashed tomato: dragged onto the food it becomes its sauce, and everyone is happy.
class SmashedTomatoActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> sause, bubbaHead1, bubbaHead2, cindyHead1, cindyHead2;
    Ref<GameObject> cindyBackArm1, cindyBackArm2, cindyFrontArm1, cindyFrontArm2;
    Ref<HammerActor> hammerActor;
    Ref<AudioSource> smashedTomatoAudio, bubbaHappyAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void EndScene();
};

}  // namespace game::fitnesswithbubba
