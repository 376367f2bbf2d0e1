#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon10_BoatActor;

// The wind dragon: tapped it blows; while the boat waits it can be carried to its place behind
// the boat, and from there its wind takes the boat away.
class QuestForZorbelDragon10_WindDragon : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    bool touchProcess = false;
    bool dragProcess = false;
    Ref<Transform> placementPosRef, wind, head, headWindingRef1, headWindingRef2;
    Ref<GameObject> mouth1, mouth2;
    Ref<QuestForZorbelDragon10_BoatActor> boatActor;
    Ref<AudioSource> windingSound;
    Sequence windSequence, windingSequence, positionDragonSequence;
    bool lastLeaveBoat = false;
    Vector3 headStartEuler;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void BecomeTouchable();
    void BecomeDraggable();
    bool ReferencesSet() const;

private:
    void PositionTheDragon();
    void CreateAWind();
    void WindAnim();
    void StopWindAnim();
};

}  // namespace game
