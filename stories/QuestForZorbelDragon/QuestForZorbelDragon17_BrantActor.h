#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon17_AryaActor;
class QuestForZorbelDragon17_NedActor;

// Brant with the zorbel: the water jet pins him to the wall and he drops it.
class QuestForZorbelDragon17_BrantActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> normal, onWall;
    Ref<Transform> zorbelFallRef, zorbel;
    Ref<QuestForZorbelDragon17_NedActor> nedActor;
    Ref<QuestForZorbelDragon17_AryaActor> aryaActor;
    Ref<AudioSource> brantSinisterSound;

    void StickToWall();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    Routine EndProcess();
};

}  // namespace game
