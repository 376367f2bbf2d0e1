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
class QuestForZorbelDragon6_VikingActor;

// The log over the guards: cut loose, it drops and rolls through them.
class QuestForZorbelDragon6_TimberActor : public Behaviour {
public:
    Sequence timberGoSequence, circleSequence;
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon6_VikingActor> vikingActor1, vikingActor2;
    Ref<Transform> timberRef1, timberRef2, circle, lineContainer;
    Ref<AudioSource> fallRoll;

    void TimberGO();
    bool ReferencesSet() const;
};

}  // namespace game
