#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon10_AryaActor;
class QuestForZorbelDragon10_NedActor;

// The boat: to the shore for Arya and Ned, out to wait mid-water, and off with the wind.
class QuestForZorbelDragon10_BoatActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> frontLandRef, midRef, midRef2, outsiteTargetRef;
    float goFrontLandDuration = 0.0f, goMidDuration = 0.0f, goOutsideDuration = 0.0f;
    Ref<QuestForZorbelDragon10_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon10_NedActor> nedActor;
    Ref<AudioSource> boatSound;
    Sequence midWaitSequence;

    void GoFrontLand();
    void GoMid();
    void GoOutside();
    bool ReferencesSet() const;

private:
    void CallAryaAndNed();
    void MidWaitAnim();
};

}  // namespace game
