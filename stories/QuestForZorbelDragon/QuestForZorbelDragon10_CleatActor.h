#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon10_BoatActor;

// The cleat the boat is moored to; cut, it lets the boat drift to the shore.
class QuestForZorbelDragon10_CleatActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> cleatON, cleatOFF;
    Ref<QuestForZorbelDragon10_BoatActor> boatActor;
    Ref<AudioSource> cutSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void CutTheCleat();
};

}  // namespace game
