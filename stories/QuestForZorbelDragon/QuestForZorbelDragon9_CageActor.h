#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon9_AryaActor;
class QuestForZorbelDragon9_BrantActor;
class QuestForZorbelDragon9_NedActor;

// The cage Brant drops on Arya and Ned; risen again, it wins the level.
class QuestForZorbelDragon9_CageActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> bottomRef, topRef;
    Ref<QuestForZorbelDragon9_BrantActor> brantActor;
    Ref<QuestForZorbelDragon9_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon9_NedActor> nedActor;
    Ref<AudioSource> cageCloseSound, cageRiseSound;

    void GoBottom();
    void GoTop();
    // What the end of the fall and the end of the rise do.
    void CageCloseProcess();
    void CageOpenProcess();
    bool ReferencesSet() const;

private:
    void MakeHappy();
};

}  // namespace game
