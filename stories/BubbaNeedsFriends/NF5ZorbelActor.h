#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF5BubbaActor;
class Nf5ZombieActor;

// A zorbel freed from a pipe: dropped on a hungry zombie, it feeds it.
class NF5ZorbelActor : public InteractableObjectsActorAbstract {
public:
    std::vector<Ref<GameObject>> zorbels;
    Ref<NF5BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Out of its pipe: it grows and drops to its resting place.
    void RevealAndFall();

private:
    void ActivateTheZombie(Nf5ZombieActor* zombie);
    // A fed zombie takes no second zorbel.
    void RemoveTheTargetFromAllZorbelsTargetList(const GameObject* zombie);
};

}  // namespace game
