#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon14_AryaActor;
class QuestForZorbelDragon14_AxeActor;
class QuestForZorbelDragon14_NedActor;
class QuestForZorbelDragon14_VikingActor;

// The stalagmite on the cave ceiling: the finger slides it sideways, between where it hangs and
// its object's target, until it is over the Viking; the axe then knocks it down on him.
class QuestForZorbelDragon14_StalagmiteActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> targetRef, fallRef, layRef;
    float slideCoefficient = 1.0f;
    float startXPos = 0.0f;
    float reachTolerance = 30.0f;
    Ref<QuestForZorbelDragon14_VikingActor> vikingActor;
    Ref<QuestForZorbelDragon14_AxeActor> axeActor;
    Ref<QuestForZorbelDragon14_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon14_NedActor> nedActor;
    Ref<AudioSource> moveSound, fallSound, humanMoveSound;
    bool reachedTarget = false;
    bool moving = false;
    Sequence fallSequence;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;
    void Fall();
    bool ReferencesSet() const;

protected:
    void Update() override;

private:
    void ReachTheTargetCheck();
};

}  // namespace game
