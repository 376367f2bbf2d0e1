/*
 * Declares the actor that ties the boat's landing to its departure: the boat calls GetInToTheBoat,
 * and the boarding unlocks windDragon and calls boatActor back.
 */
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
class QuestForZorbelDragon10_BoatActor;
class QuestForZorbelDragon10_WindDragon;

// Arya on the shore; she gets into the boat and sends it out.
class QuestForZorbelDragon10_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    // The scene makes this seat a child of the boat, so it moves and scales with it.
    Ref<Transform> insideBoatRef;
    Ref<GameObject> mouth1, mouth2;
    float getInBoatDuration = 0.0f, inBoatParentingDelay = 0.0f;
    Ref<QuestForZorbelDragon10_WindDragon> windDragon;
    Ref<QuestForZorbelDragon10_BoatActor> boatActor;
    Ref<AudioSource> placementSound;
    Sequence getInBoatSequence;

    void GetInToTheBoat();
    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
