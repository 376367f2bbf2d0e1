#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Agent Smith asleep in the yard: the letter that lands by him wakes him, and he reads it.
class AlienInvasion1_AgentSmithActor : public Behaviour {
public:
    Ref<LevelActor> relatedLevelActor;
    Sequence readTheLetterSequence;
    Ref<Transform> zZz;
    Ref<Transform> smithStandingRef;
    Ref<Transform> smithStandingAnchor;
    Ref<Transform> smithReadingRef;
    Ref<Transform> leftArm1;
    Ref<Transform> leftArm2;
    Ref<GameObject> letter;
    Ref<GameObject> letterGround;
    Ref<AudioSource> snoring;

    void Start() override;
    void ReadTheLetter();
};

}  // namespace game
