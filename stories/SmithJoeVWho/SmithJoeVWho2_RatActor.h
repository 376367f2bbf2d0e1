#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho2_JoeActor;
class SmithJoeVWho2_SmithActor;

// The rat: called out by the bat, it gnaws through both ropes once both pieces of dirt are on
// them, whichever comes last.
class SmithJoeVWho2_RatActor : public Behaviour {
public:
    Ref<GameObject> rat1;
    Ref<GameObject> rat2;
    Ref<Transform> appearPos;
    Ref<Transform> dirtTarget1;
    Ref<Transform> dirtTarget2;
    Ref<Transform> attackParent;
    Ref<Transform> ratStartParent;
    Ref<SmithJoeVWho2_JoeActor> smithJoeVWho2_JoeActor;
    Ref<SmithJoeVWho2_SmithActor> smithJoeVWho2_SmithActor;
    Ref<LevelActor> relatedLevelActor;
    Ref<AudioSource> angryMouseSound;
    Ref<AudioSource> eatSound;
    Vector3 startPos;
    bool appeared = false;
    int readyDirtCount = 0;
    Sequence gnawSequence;

    void Start() override;
    void Appear();
    // One more piece of dirt has settled on its spot.
    void InformDirtReady();

private:
    void Gnaw();
};

}  // namespace game
