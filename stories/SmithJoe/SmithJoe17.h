#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Walking in the barrel: under the barrel Smith creeps up on the vampire while he looks away and
// stands still while he looks; within reach he knocks him out.
class SmithJoe17 : public LevelBase {
public:
    Ref<RectTransform> smith;
    Ref<TriggerEmitter> barrel;
    Ref<RectTransform> barrelSnapped;
    Ref<ButtonExtended> btn;
    bool move = false;
    float speed = 150.0f;
    float maxY = 175.0f;
    Ref<GameObject> faceR, faceM, faceL, faceD;
    Ref<GameObject> vamp;
    Ref<GameObject> smith2;
    Ref<RectTransform> smith2Arm1;
    Ref<GameObject> face1, face2;
    Ref<AudioSource> walkAS;
    AudioClip headTurnAudio, hitAudio, fallAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBarrelEnter(Collider2D& other);
    void OnPressed();
    void Strike();
    Routine DO();
};

}  // namespace game
