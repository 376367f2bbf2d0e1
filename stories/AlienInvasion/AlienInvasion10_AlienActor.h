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

// The hungry alien: he chews every apple, and after his third green one he smiles.
class AlienInvasion10_AlienActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    int greenAppleAmount = 0;
    Sequence eatAppleSequence;
    Ref<Transform> mouth1;
    Ref<Transform> mouth2;
    Ref<Transform> mouth3;
    Ref<GameObject> eye1;
    Ref<GameObject> eye2;
    Ref<AudioSource> eatAppleSound;
    Ref<AudioSource> happySound;

    // Counts a green apple, then eats.
    void EatApple(bool green);
    void EatingAnimation();

private:
    void HappyCheck();
};

}  // namespace game
