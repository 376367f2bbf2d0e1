#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba8_MapActor;
class AgentBubba8_SpeedCircleActor;
class AgentBubba8_TrainActor;
class LevelActor;

// The gas pedal: held, the ground scrolls faster, the needle climbs and the train falls back.
class AgentBubba8_PedalActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba8_SpeedCircleActor> speedCircleActor;
    Ref<AgentBubba8_TrainActor> trainActor;
    Ref<AgentBubba8_MapActor> mapActor;
    Ref<LevelActor> levelActor;
    Ref<Transform> pedal, pedalRef1, pedalRef2;
    Ref<AudioSource> accelerationSound;
    float normalMapSpeed = 1.0f;
    float pressedMapSpeed = 2.2f;
    bool pedalPressed = false;

    void MovingProcess() override;
    void GetBackProcess() override;
    void PedalLastRelease();
    // The pedal stays down when let go.
    void CancelGetBackProcess();
    bool ReferencesSet() const;
};

}  // namespace game
