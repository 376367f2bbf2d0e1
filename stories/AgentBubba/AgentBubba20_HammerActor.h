#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba20_BigZorbelActor;
class AgentBubba20_SmithActor;
class LevelActor;

// The hammer: on the wall it breaks Smith free; swung at the Zorbel it is lasered to bits.
class AgentBubba20_HammerActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> zorbelHitRef, wallHitref1, wallHitRef2, hammerLastRef, destroyRef, destroyedHammer;
    Ref<GameObject> hitEffect, hole;
    Ref<LevelActor> levelActor;
    Ref<AgentBubba20_BigZorbelActor> bigZorbelActor;
    Ref<AgentBubba20_SmithActor> smithActor;
    Ref<AudioSource> breakWallSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GetDestroyed();
    bool ReferencesSet() const;

private:
    void HitZorbel();
    void HitWall();
};

}  // namespace game
