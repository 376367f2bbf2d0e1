#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// A tired Bubba: every nudge takes him one step; the third ends in the salad.
class BubbaTiredActor : public InteractableObjectsActorAbstract {
public:
    std::vector<Ref<Transform>> movePoses;
    Ref<GameObject> bubbaBody;
    Ref<GameObject> bubbaFall;
    Ref<GameObject> salad;
    Ref<GameObject> saladRef;
    Ref<GameObject> cindyHead1;
    Ref<GameObject> cindyHead2;
    Ref<Transform> head;
    Ref<Transform> headRef1;
    Ref<Transform> headRef2;
    Ref<AudioSource> movingAudio;
    Ref<AudioSource> crashPlateAudio;
    Ref<AudioSource> bubbaSad;
    int moveCounter = 0;
    bool canMove = true;
    Sequence bubbaHeadMovementSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // For scene bindings: the head stops nodding.
    void BubbaHeadMovementStop();

private:
    void BubbaHeadMovement();
    void BubbaMove();
};

}  // namespace game::fitnesswithbubba
