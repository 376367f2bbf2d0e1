#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion9_AlienActor;
class AlienInvasion9_MaryActor;
class AlienInvasion9_SmithActor;

// The one gun: after a shot it may be dragged to the other shooter; every hand-over lowers the
// alien's shield.
class AlienInvasion9_GunActor : public InteractableObjectsActorAbstract {
public:
    Ref<AlienInvasion9_SmithActor> smithActor;
    Ref<AlienInvasion9_MaryActor> maryActor;
    Ref<AlienInvasion9_AlienActor> alienActor;
    float visibilityDistanceTreshold = 60.0f;
    std::string lastGunOwner;
    bool checkIfGunShouldBeVisible = false;
    Vector3 gunPos;

    void Start() override;
    void Update() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Offers the gun from the last owner ("Smith" or "Mary") to the new owner.
    void GunChangeReady(const std::string& lastOwner, Transform* newOwner);

private:
    void Settle();
};

}  // namespace game
