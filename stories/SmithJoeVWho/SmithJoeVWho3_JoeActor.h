#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Joe tiptoes out of the open door, ahead of Smith.
class SmithJoeVWho3_JoeActor : public Behaviour {
public:
    Ref<Transform> targetPoint;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<AudioSource> tipToeSound;
    Ref<LevelActor> levelActor;
    Sequence waddle;

    void Go();

private:
    Routine WalkOut();
};

}  // namespace game
