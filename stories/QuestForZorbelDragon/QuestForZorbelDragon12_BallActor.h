#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon12_AryaActor;
class QuestForZorbelDragon12_NedActor;

// The ball rolling at Arya and Ned from the start of the level: the closed door stops it, a
// character in its way loses the level.
class QuestForZorbelDragon12_BallActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> targetPoint, ballLastPoint, ballReflectedPoint;
    Ref<RectTransform> aryaRect, nedRect, doorRect, ballRect;
    Ref<QuestForZorbelDragon12_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon12_NedActor> nedActor;
    float travelDuration = 0.0f;
    Ref<AudioSource> ballRollSound, hitHumanSound;
    bool hitableDoor = true, hitableNed = true, hitableArya = true;
    Sequence rotateSequence;

    // It takes no input: its start is its roll.
    void Start() override;
    bool ReferencesSet() const;

protected:
    void Update() override;

private:
    void Rotate();
    void HitArya();
    void HitNed();
    void HitTheDoor();
};

}  // namespace game
