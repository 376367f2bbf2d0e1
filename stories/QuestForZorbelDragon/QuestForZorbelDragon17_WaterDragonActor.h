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
class QuestForZorbelDragon17_BrantActor;

// The water dragon: comes in when the horns are gone and, once the wall is smeared, sprays Brant
// against it.
class QuestForZorbelDragon17_WaterDragonActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> head, mouth;
    Ref<Transform> appearRef, headSprayRef1, headSprayRef2, mouthSprayRef1;
    Ref<Transform> water;
    Sequence spraySequence, waterSequence, appearSequence;
    Ref<QuestForZorbelDragon17_BrantActor> brantActor;
    Ref<AudioSource> appearSound, waterSplashSound;

    void Appear();
    void Spray();
    bool ReferencesSet() const;

private:
    void WaterAnim();
};

}  // namespace game
