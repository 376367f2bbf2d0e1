#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba20_BigZorbelActor;

// Smith behind the wall: freed and tapped, he shoots the Zorbel and is punched down.
class AgentBubba20_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> smith1, smith2, smithVisuals;
    Ref<Transform> smithHappy, smithDisplayRef, fallRef;
    Ref<Transform> bullet, bulletRef1, bulletRef2;
    Ref<GameObject> fire, hitEffect;
    Ref<AgentBubba20_BigZorbelActor> bigZorbelActor;
    Ref<AudioSource> gunShoot;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Fall();
    void Happy();
    bool ReferencesSet() const;

private:
    void Shoot();
    void ReAppear();
};

}  // namespace game
