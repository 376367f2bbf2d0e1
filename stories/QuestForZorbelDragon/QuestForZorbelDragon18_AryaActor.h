#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Arya running after Brant; she stops when he stops and, if his prize blows up, takes the real
// zorbel.
class QuestForZorbelDragon18_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> running, standing, holding;
    Ref<Transform> zorbel, zorbelHoldRef, runRef;
    float runDuration = 8.0f;
    Ref<AudioSource> happySound;

    void StopRunning();
    void GetHappy();
    bool ReferencesSet() const;

protected:
    void Start() override;
};

}  // namespace game
