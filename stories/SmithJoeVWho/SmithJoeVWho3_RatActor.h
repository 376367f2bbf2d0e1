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
class SmithJoeVWho3_KeyActor;

// The rat: it gnaws the bat it is given into a key.
class SmithJoeVWho3_RatActor : public Behaviour {
public:
    Ref<Transform> attackRef;
    Ref<Transform> woodStuffContainer;
    Ref<GameObject> baseballBat;
    Ref<SmithJoeVWho3_KeyActor> keyActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> eatingSound;
    Vector3 startPos;
    Sequence woodChips;

    void Start() override;
    void AttackBat();

private:
    void Gnaw();
};

}  // namespace game
