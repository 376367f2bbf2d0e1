#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion7_BullActor;

// Agent Smith with the flag: he must hold it where the bull's charge breaks the tube without
// the bull touching him.
class AlienInvasion7_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> flagToHang;
    Ref<Transform> flagBarRef;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;
    Ref<GameObject> head1;
    Ref<GameObject> head2;
    Ref<GameObject> face2;
    Ref<GameObject> face3;
    Ref<AlienInvasion7_BullActor> bullActor;
    Vector3 startPos;
    bool hitByBull = false;

    void Start() override;
    void Update() override;
    void GetBackStartPos();
    void HangFlagOnBar();
    void SmithSecondFace();
    void SmithThirdFace();
};

}  // namespace game
