#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// Ned's helmet on the ledge: touched, it falls to the lava's edge and turns into a small boat.
class QuestForZorbelDragon15_HelmetActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> fallRef;
    float fallDuration = 0.5f;
    Ref<GameObject> helmetBoat, helmet;
    Ref<AudioSource> firstSound, hitGroundSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
