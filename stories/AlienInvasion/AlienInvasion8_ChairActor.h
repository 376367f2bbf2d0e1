/*
 * Declares an interactable whose ObjectProcess override builds a sequence that calls AlienIsStuck
 * partway through. Most GameObject references come in before-and-after pairs, the first switched
 * off as the second is switched on.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// Mary's chair: pushed into the alien's open mouth, it sticks there.
class AlienInvasion8_ChairActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> chairInMouthRef;
    Ref<Transform> chairInMouth2;
    Ref<GameObject> maryFace1;
    Ref<GameObject> maryFace2;
    Ref<GameObject> alienNormal;
    Ref<GameObject> alienShocked;
    Ref<GameObject> alienEye1;
    Ref<GameObject> alienEye2;
    Ref<GameObject> armR1;
    Ref<GameObject> armR2;
    Ref<GameObject> armL1;
    Ref<GameObject> armL2;
    // Built anew by each ObjectProcess call.
    Sequence chairStuckSequence;
    Ref<AudioSource> huhSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void AlienIsStuck();
};

}  // namespace game
