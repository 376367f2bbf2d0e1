/*
 * Gives the rose to the brute when it is dropped, hiding it and switching off its touch, unless he
 * is unlinked or already striking.
 */
#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho8_BruteActor;

// The rose, for the brute.
class SmithJoeVWho8_RoseActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho8_BruteActor> bruteActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void DisableRose();
};

}  // namespace game
