#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Emily with two strands of hair: each slide pulls the strand on its own side until it snaps;
// with both gone her alien face shows.
class AlienInvasion2_EmilyActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> relatedLevelActor;
    float targetScale = 1.0f;
    float stretchCoefficent = 0.01f;
    int hairAmount = 2;
    bool selectedHairIsLeft = false;
    bool sliding = false;
    bool previousSliding = false;
    bool hairSelected = false;
    // The x-scale is a strand's width: positive on the left, mirrored (negative) on the right.
    Ref<Transform> hairLeft;
    Ref<Transform> hairRight;
    Ref<Transform> hitBoxLeft;
    Ref<Transform> hitBoxRight;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> alienFace;
    Ref<AudioSource> hairStrecthSound;
    Ref<AudioSource> hairCutSound;
    Ref<AudioSource> angryAlienSound;
    bool strechSoundActive = false;

    void SlideProcess(Vector2 slideVector) override;
    void LateUpdate() override;
    // Counts one hair off; the last one reports the task.
    void DeductHairAmount();

private:
    void SelectHair();
    void Stretch(float step);
    void CutHair(bool left);
};

}  // namespace game
