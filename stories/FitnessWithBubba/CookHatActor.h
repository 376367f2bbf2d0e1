/*
 * Declares the hat's actor, with the looks it swaps on processing and the transforms for the eye
 * and smoke loops it starts at the beginning.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The cook's hat: the cook dreams under rising smoke; pulled long, it frees the next object.
class CookHatActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> hat;
    Ref<GameObject> longHat;
    Ref<GameObject> mouth1;
    Ref<GameObject> mouth2;
    Ref<Transform> heartEye1;
    Ref<Transform> heartEye2;
    // Becomes touchable when the hat is processed.
    Ref<InteractibleObjectActor> nextInteractible;
    Ref<Transform> smoke1;
    Ref<Transform> smoke2;
    Ref<Transform> smoke3;
    // For each puff, Ref1 is where it starts and returns to, and Ref2 is where it turns back.
    Ref<Transform> smoke1Ref1;
    Ref<Transform> smoke1Ref2;
    Ref<Transform> smoke2Ref1;
    Ref<Transform> smoke2Ref2;
    Ref<Transform> smoke3Ref1;
    Ref<Transform> smoke3Ref2;
    // Handle to the endless eye loop; the smoke loops are not kept in a member.
    Sequence heartEyeSequence;
    Ref<AudioSource> hatSlideAudio;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void HeartEyeBounce();
    void SmokeMovements();
};

}  // namespace game::fitnesswithbubba
