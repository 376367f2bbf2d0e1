#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba8_PedalActor;
class AgentBubba8_SpeedCircleActor;
class AgentBubba8_TrainActor;
class LevelActor;

// The endless ground under the car: two pieces scroll in a loop; once told to finish, the loop
// ends with its current round, the train passes and the car pulls over ("carSaved").
class AgentBubba8_MapActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AgentBubba8_TrainActor> trainActor;
    Ref<AgentBubba8_PedalActor> pedalActor;
    Ref<AgentBubba8_SpeedCircleActor> speedCircleActor;
    Ref<Transform> ground1, ground2, displayPoint, spawnPoint, killPoint, car, carPoses;
    float mapMoveDuration = 2.0f;
    float carMoveFrequency = 0.4f;
    bool loopFinished = false;
    Ref<AudioSource> stopSound;
    Sequence groundLoopSeq;

    void Start() override;
    Sequence CreateGroundLoopSequence(Transform* ground1, Transform* ground2, Transform* displayPoint,
                                      Transform* spawnPoint, Transform* killPoint, float moveDuration);
    void SetMapSpeedMultiplier(float mult);
    void FinishTheLoop() { loopFinished = true; }
    bool ReferencesSet() const;

private:
    void FinishProcess();
};

}  // namespace game
