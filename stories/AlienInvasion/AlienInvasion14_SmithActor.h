#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion14_TreeActor;
class AlienInvasion14_UfoLevelProcessOfficer;

// Smith under the UFO: touched, he shoots its glass; once the tree has grown, he climbs it and
// jumps into the UFO.
class AlienInvasion14_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bullet, hitSign, bulletTarget;
    Ref<AlienInvasion14_UfoLevelProcessOfficer> ufoActorLevelProcess;
    Ref<AlienInvasion14_TreeActor> treeActor;
    // The climb: four steps up the tree (0 to 4), the top of the jump (5) and the landing (6).
    std::vector<Ref<Transform>> smithRefList;
    Ref<GameObject> smith1, smithRun, smithDead;
    Sequence shootSequence, runSequence;
    Ref<AudioSource> gunShotSound, climbSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Run();
    // Hit by the laser: the level is lost.
    void Dead();

private:
    void Shoot();
};

}  // namespace game
