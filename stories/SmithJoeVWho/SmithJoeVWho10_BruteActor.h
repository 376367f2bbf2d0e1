#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;
class SmithJoeVWho10_JoeActor;
class SmithJoeVWho10_SmithActor;

// The brute: once the gun is quiet he beckons; when Smith and Joe are both with him, all three
// walk off.
class SmithJoeVWho10_BruteActor : public Behaviour {
public:
    Ref<Transform> arm;
    Ref<Transform> armRef1;
    Ref<Transform> armRef2;
    Ref<GameObject> leftArm1;
    Ref<GameObject> leftArm2;
    Ref<GameObject> leftArm3;
    Ref<SmithJoeVWho10_SmithActor> smithActor;
    Ref<SmithJoeVWho10_JoeActor> joeActor;
    Ref<LevelActor> levelActor;
    Ref<Transform> targetRef;
    Sequence callSequence;
    int reachedTeamMate = 0;

    void Call();
    void GetInformedTeammateReached();
    void GoTarget();
};

}  // namespace game
