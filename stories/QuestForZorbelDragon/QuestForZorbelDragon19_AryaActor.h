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

// Arya jumping for joy when the zorbel dragon comes alive.
class QuestForZorbelDragon19_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> normal, happy;
    Ref<Transform> jumpRef1, jumpRef2;
    Ref<AudioSource> happySound;
    Sequence jumpSequence, getHappySequence;

    void GetHappy();
    bool ReferencesSet() const;

private:
    void Jump();
};

}  // namespace game
