#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho10_BruteActor;

// Joe: once the brute beckons he can be brought to him; then he walks off with him.
class SmithJoeVWho10_JoeActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> targetRef;
    Ref<SmithJoeVWho10_BruteActor> bruteActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GoTarget();
};

}  // namespace game
