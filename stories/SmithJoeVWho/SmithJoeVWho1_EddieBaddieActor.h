/*
 * Declares the shooter with Appear as its way in; Shoot stays private because it is meant to
 * follow the end of the move that Appear starts.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho1_JoeActor;
class SmithJoeVWho1_SmithActor;

// Eddie Baddie: he steps in and shoots Smith, then Joe; the second hit wins.
class SmithJoeVWho1_EddieBaddieActor : public Behaviour {
public:
    Ref<Transform> appearPos;
    Ref<Transform> bullet;
    Ref<Transform> bulletSmithTarget;
    Ref<Transform> bulletJoeTarget;
    Ref<SmithJoeVWho1_SmithActor> smithActor;
    Ref<SmithJoeVWho1_JoeActor> JoeActor;
    Ref<LevelActor> relatedLevelActor;
    Ref<AudioSource> appearSound;
    Ref<AudioSource> shootSound;
    // Replaced by a new sequence on each call of Shoot.
    Sequence shootSequence;
    // Written in Start, and only if bullet is set; the second shot reads it.
    Vector3 bulletStartPos;

    void Start() override;
    void Appear();

private:
    void Shoot();
};

}  // namespace game
