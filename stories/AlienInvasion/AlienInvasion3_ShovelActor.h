#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The shovel: brought to the hills, it digs three strokes and Emily comes out.
class AlienInvasion3_ShovelActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> shovelDigRef1;
    Ref<Transform> shovelDigRef2;
    Ref<Transform> shovelDigRef3;
    Ref<Transform> shovelDigRef4;
    Ref<Transform> digAnchor;
    Ref<Transform> emilyAppearRef;
    Ref<Transform> emily;
    Ref<GameObject> hill1;
    Ref<GameObject> hill2;
    Ref<GameObject> smithFace1;
    Ref<GameObject> smithFace2;
    Sequence digSequence;
    Ref<AudioSource> digSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void DugOut();
};

}  // namespace game
