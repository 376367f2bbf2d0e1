#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho1_JoeActor;

// Smith by the sewer: the smell disgusts him, and Eddie Baddie's first bullet hits him.
class SmithJoeVWho1_SmithActor : public Behaviour {
public:
    Ref<GameObject> arm1;
    Ref<GameObject> arm2;
    Ref<GameObject> smith1;
    Ref<GameObject> smith2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<SmithJoeVWho1_JoeActor> joeActor;
    Ref<AudioSource> disgust;
    Ref<AudioSource> fallSound;
    Ref<LevelActor> levelActor;

    void Disgusted();
    void GetShot();

private:
    Routine JoeTakesANewIceCream();
};

}  // namespace game
