#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon8_BucketActor;
class QuestForZorbelDragon8_HammerActor;

// The nail in the rock: the second blow cracks the rock open and lets the water out.
class QuestForZorbelDragon8_NailActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> waterCrack, crack1, crack2;
    std::vector<float> yLevels;  // the nail's local height after each blow
    Ref<QuestForZorbelDragon8_HammerActor> hammerActor;
    Ref<QuestForZorbelDragon8_BucketActor> bucketActor;
    Ref<AudioSource> rockBreakSound;
    int hitCount = 0;

    void GotHit();
    bool ReferencesSet() const;
};

}  // namespace game
