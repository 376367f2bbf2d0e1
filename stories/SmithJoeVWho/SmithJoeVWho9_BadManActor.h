#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho9_BadGuyActor;
class SmithJoeVWho9_BruteActor;

// A bad man walking at the brute, who knocks him down; the fall of the one marked second guy
// brings in the gunmen.
class SmithJoeVWho9_BadManActor : public Behaviour {
public:
    Ref<Transform> targetRef;
    Ref<Transform> deathRef;
    Ref<GameObject> deathGuy;
    float travelDuration = 2.0f;
    Ref<SmithJoeVWho9_BruteActor> bruteActor;
    bool secondGuy = false;
    Ref<SmithJoeVWho9_BadGuyActor> badGuy1;
    Ref<SmithJoeVWho9_BadGuyActor> badGuy2;

    void Start() override;
    void Die();
};

}  // namespace game
