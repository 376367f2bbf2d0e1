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

class AlienInvasion7_JoeActor;
class AlienInvasion7_SmithActor;
class LevelActor;

// The bull: the red flag makes it shake with anger and charge; a charge that ends by the tube
// breaks it open.
class AlienInvasion7_BullActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> hitPointRef;
    Ref<Transform> hitSign;
    Ref<Transform> hitOriginalPoint;
    Ref<Transform> hitAllowedRange;
    Ref<GameObject> bullEye;
    Ref<GameObject> bullRedEye;
    Ref<GameObject> brokenTube;
    Ref<GameObject> normalTube;
    Ref<GameObject> drops;
    Ref<GameObject> pipe1;
    Ref<GameObject> pipe2;
    Ref<GameObject> pipe3;
    Ref<AlienInvasion7_SmithActor> smithActor;
    Ref<AlienInvasion7_JoeActor> joeActor;
    Sequence tubeBreak;
    Vector3 startPos;
    Ref<AudioSource> bullAngrySound;
    Ref<AudioSource> tubeBreakSound;

    void Start() override;
    // Provokes the bull, as the flag does.
    void TriggerTheBull();

private:
    void Hit();
    void BreakTheTube();
};

}  // namespace game
