#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon19_DragonActor;

// The burning torch: held to the stone dragon's mouth it lights the fire inside, then goes back
// to its holder.
class QuestForZorbelDragon19_TorchActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon19_DragonActor> dragonActor;
    Ref<AudioSource> torchLightSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GetBackProcess() override;
    bool ReferencesSet() const;

private:
    void BurnTheMouth();
    void GetBackProcess2();
};

}  // namespace game
