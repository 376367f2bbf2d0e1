/*
 * Holds the scene references and timings for Bubba's eating, running and falling. ObjectProcess
 * starts his turn, while Eat is called by the banana and RunProcess and Fall by the guard.
 */
#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba11_GuardActor;
class LevelActor;

// Bubba behind the corner: eats the banana, and tapped, makes a run for it past the guard.
class AgentBubba11_BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bubbaRunRef1, bubbaRunRef2, bubbaRunRef3;
    // Seconds for each leg of the run; runDuration1 also times the step out when he gets caught.
    float runDuration1 = 1.0f, runDuration2 = 1.0f, runDuration3 = 1.0f;
    Ref<Transform> bubbaFallRef;
    Ref<Transform> armBanana, armEatRef, armNormalRef;
    Ref<Transform> bananaToEat, bananaTrash;
    Ref<GameObject> banana;
    Ref<GameObject> faceSerious, faceEating, head1, headDead;
    Ref<Transform> bubbaRunRotate1, bubbaRunRotate2;
    Ref<AgentBubba11_GuardActor> guardActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> eatSound, tipToe;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Eat();
    void RunProcess();
    void Fall();
    bool ReferencesSet() const;
};

}  // namespace game
