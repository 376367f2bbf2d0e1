#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF11BubbaActor;

// A starfish dragged onto its spot in the water: it settles there with a little bounce and tells
// Bubba which spot it fills.
class NF11StarFishActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF11BubbaActor> bubbaActor;
    Ref<Transform> refPos;
    // 1 to 3, the first being the spot nearest to Bubba.
    int starFishIndex = 1;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;

private:
    void PlaceMe();

    Vector3 startSize, bigSize;
};

}  // namespace game
