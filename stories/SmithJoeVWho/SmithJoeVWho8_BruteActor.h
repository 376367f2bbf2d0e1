#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho8_JoeActor;
class SmithJoeVWho8_SmithActor;

// The brute walking at Smith and Joe: given the rose in time he falls in love; once he strikes,
// nothing stops him.
class SmithJoeVWho8_BruteActor : public Behaviour {
public:
    Ref<GameObject> arm1;
    Ref<GameObject> arm2;
    Ref<GameObject> roseArm;
    Ref<GameObject> arm3;
    Ref<GameObject> rose;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<Transform> bruteHitRef;
    Ref<Transform> armRef1;
    Ref<Transform> armRef2;
    Ref<SmithJoeVWho8_SmithActor> smithActor;
    Ref<SmithJoeVWho8_JoeActor> joeActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> startSound;
    Ref<AudioSource> romanticSound;
    Sequence hitSequence;
    bool striking = false;

    void Start() override;
    // Takes the rose, unless his blows have started.
    void GetRose();

private:
    void Strike();
    Routine FallInLove();
};

}  // namespace game
