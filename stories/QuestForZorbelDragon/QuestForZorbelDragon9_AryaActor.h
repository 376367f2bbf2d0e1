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

// Arya under the cage, cheering once it has risen.
class QuestForZorbelDragon9_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> normal, happy;
    Ref<Transform> jumpRef1, jumpRef2;
    Ref<AudioSource> wohoSound;
    Sequence jumpSequence;

    void GetHappy();
    // Jumps for joy without end.
    void Jump();
    bool ReferencesSet() const;
};

}  // namespace game
