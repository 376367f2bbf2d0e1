#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The battering ram: each push swings it further, to alternate sides, as long as the pushes come
// before it has swung back; the last swing cracks the wall.
class SmithJoeVWho7_PeopleActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> wallCrack;
    Ref<LevelActor> levelActor;
    std::vector<float> rotateList;
    Ref<AudioSource> breakWallSound;
    Ref<Transform> smith;
    Ref<Transform> joe;
    int swipeStackCounter = 0;
    Vector3 targetAngle;
    Sequence joeShiver;
    Sequence smithShiver;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void Swing();
    void CrackTheWall();
    Routine TakeInputAgain();
};

}  // namespace game
