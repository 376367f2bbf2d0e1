#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba10_CctvActor;

// The bat the guards left behind: tapped, it swings up and smashes the camera.
class AgentBubba10_BaseballBatActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> hitRef1, hitRef2;
    Ref<GameObject> hitEffect;
    Ref<AgentBubba10_CctvActor> cctvActor;
    Ref<AudioSource> hitSound;
    Vector3 startRefPos, startRefEuler;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void HitProcess();
    bool ReferencesSet() const;
};

}  // namespace game
