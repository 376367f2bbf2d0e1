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

// Arya on the lava's edge: climbs into the helmet boat once it floats, and cheers.
class QuestForZorbelDragon15_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> inBoatRef;
    Sequence goBoatSequence;
    float goBoatDuration = 0.5f;
    float getInDuration = 0.5f;
    Ref<GameObject> eyeBrow1, eyeBrow2, mouth1, mouth2;


    void GoBoat();
    bool ReferencesSet() const;

private:
    void GetHappy();
};

}  // namespace game
