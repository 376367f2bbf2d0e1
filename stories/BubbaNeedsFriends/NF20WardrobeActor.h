#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF20BettyActor;
class NF20JoeActor;

// The wardrobe, tapped: Joe comes out, Joe goes back, Betty comes out, Betty goes back; it does
// not react while a watched object (a friend's heart) is shown.
class NF20WardrobeActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF20JoeActor> joeActor;
    Ref<NF20BettyActor> bettyActor;
    std::vector<Ref<GameObject>> UIObjectsToWatch;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    int Steps() const { return stepCounter; }

private:
    int stepCounter = 0;
};

}  // namespace game
