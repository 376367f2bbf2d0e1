/*
 * Holds the references that freeing Ned touches: the level, two pictures, Arya and a sound.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon6_AryaActor;

// Ned, caged until the door opens.
class QuestForZorbelDragon6_NedActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    // FreeNed hides nedSlave and shows nedFree, so nedSlave is the one to start visible.
    Ref<GameObject> nedSlave, nedFree;
    Ref<QuestForZorbelDragon6_AryaActor> aryaActor;
    Ref<AudioSource> nedHappy;

    void FreeNed();
    bool ReferencesSet() const;
};

}  // namespace game
