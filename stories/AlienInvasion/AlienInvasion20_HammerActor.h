#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion20_HoleActor;
class LevelActor;

// The hammer: touched, it strikes the crack open and lays itself down.
class AlienInvasion20_HammerActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<AlienInvasion20_HoleActor> holeActor;
    Ref<Transform> hammerHitRef1, hammerHitRef2, hammerHitRef3, hammerLayOnTheGroundRef;
    Sequence hammerSequence;
    Ref<AudioSource> hitSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void HammerAnim();
};

}  // namespace game
