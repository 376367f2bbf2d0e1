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
class SmithJoeVWho6_JoeActor;
class SmithJoeVWho6_SmithActor;

// Eddie Baddie behind the door: he steps in and shoots Smith, then Joe.
class SmithJoeVWho6_EddieBaddieActor : public Behaviour {
public:
    Ref<Transform> appearRef;
    Ref<Transform> bulletSmithTarget;
    Ref<Transform> bulletJoeTarget;
    Ref<Transform> muzzle;
    Ref<Transform> bullet;
    Ref<SmithJoeVWho6_SmithActor> smithActor;
    Ref<SmithJoeVWho6_JoeActor> JoeActor;
    Ref<LevelActor> relatedLevelActor;
    Ref<AudioSource> shootSound;
    Sequence shootSequence;

    void Appear();
};

}  // namespace game
