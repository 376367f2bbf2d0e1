#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The two bricks: the first brick let go over the first bad guy knocks him out and brings the
// second, whose helmet must come off before the second brick can knock him out too.
class SmithJoe5 : public LevelBase {
public:
    Ref<TriggerEmitter> brick1, brick2;
    Ref<RectTransform> badGuy1, badGuy2;
    Ref<GameObject> badGuy1Face1, badGuy1Face2, badGuy2Face1, badGuy2Face2;
    Ref<RectTransform> badGuyTarget;
    Ref<ButtonExtended> kask;
    Ref<GameObject> brickTrig2;
    float fallPos = -285.0f;
    Ref<GameObject> face1, face2;
    bool isTOuching1 = false;
    bool isTOuching2 = false;
    bool isKaskDropped = false;
    AudioClip tuglaHitAudio, guyFallAudio, helmetOffAudio;

protected:
    void Start() override;

private:
    void OnBrick1Enter(Collider2D& other);
    void OnBrick1Exit(Collider2D& other);
    void OnBrick2Enter(Collider2D& other);
    void OnBrick2Exit(Collider2D& other);
    void OnBrick1Released();
    void OnBrick2Released();
    void OnKaskPressed();
    // The brick on his head: he falls over and the brick bounces off to `bounceX` from him.
    void KnockDown(RectTransform& guy, GameObject* awake, GameObject* out, TriggerEmitter& brick, float bounceX);
    Routine Rotate2();
};

}  // namespace game
