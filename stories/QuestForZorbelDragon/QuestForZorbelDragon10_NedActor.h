#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Ned on the shore; he follows Arya into the boat.
class QuestForZorbelDragon10_NedActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> insideBoatRef;
    Ref<GameObject> mouth1, mouth2;
    float getInBoatDuration = 0.0f, inBoatParentingDelay = 0.0f;
    Ref<AudioSource> placementSound;
    Sequence getInBoatSequence;

    void GetInToTheBoat();
    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
