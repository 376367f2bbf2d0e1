#pragma once
#include <array>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// What Arya, Ned and the big rock share: each is carried onto one of the three button platforms
// and presses it; a platform taken is no target of the other two any more.
class QuestForZorbelDragon11_MoverActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> platformON;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The two other movers.
    virtual std::array<QuestForZorbelDragon11_MoverActor*, 2> Others() const = 0;
    bool ReferencesSet() const;

private:
    void FindTheClosestPlatformToShoot();
    void RemoveTheTarget();
    void MoveToThePlatform();
};

}  // namespace game
