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
class SmithJoeVWho9_BadManActor;

// The brute on Smith and Joe's side: he knocks down every bad man who reaches him.
class SmithJoeVWho9_BruteActor : public Behaviour {
public:
    Ref<Transform> arm1;
    Ref<Transform> arm2;
    Ref<Transform> armRef1;
    Ref<Transform> armRef2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> startSound;
    Ref<AudioSource> hitSound;
    Sequence hitSequence;

    void Start() override;
    void HitThem(SmithJoeVWho9_BadManActor* badMan);
};

}  // namespace game
