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
class SmithJoeVWho1_EddieBaddieActor;
class SmithJoeVWho1_IceCreamActor;

// Joe with his ice cream: he drops it, takes a new one, and is shot after Smith.
class SmithJoeVWho1_JoeActor : public Behaviour {
public:
    Ref<SmithJoeVWho1_IceCreamActor> iceCreamActor1;
    Ref<SmithJoeVWho1_IceCreamActor> iceCreamActor2;
    Ref<Transform> iceCreamHoldRef;
    Ref<GameObject> joe1;
    Ref<GameObject> joe2;
    Ref<GameObject> happyFace;
    Ref<GameObject> scareFace;
    Ref<SmithJoeVWho1_EddieBaddieActor> eddieBaddieActor;
    Ref<AudioSource> joeHappySound;
    Ref<AudioSource> fallSound;
    Ref<LevelActor> levelActor;
    Sequence iceCreamChangeSequence;

    void GetTheNewIceCream();
    void Scare();
    void GetShot();
};

}  // namespace game
