#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class PinchableItem;
class SwipeableItem;

// Jack's shot at the hoop: it only goes in once the hoop has been pinched bigger; a shot at the
// small hoop bounces about and knocks Tiffany over.
class PromDates6 : public LevelBase {
public:
    AudioClip swish, bulut_appear, bug_appear, ziplama, crash, jack_yes, laugh;
    Ref<SwipeableItem> jack;
    Ref<Transform> jackJumpTarget;
    Ref<GameObject> jackWin;
    Ref<PinchableItem> pinchableHoops;
    Ref<Image> hoopFrontImage;
    Ref<RectTransform> ball;
    Ref<RectTransform> ballTargetSuccesfull1, ballTargetSuccesfull2;
    Ref<RectTransform> ballTarget1, ballTarget2, ballTarget3;
    Ref<GameObject> tiffanyNormal, tiffanyHappy;
    Ref<GameObject> tiffanyStanding, tiffanyLying;
    Ref<Image> jackNormalFace, jackSadFace;

protected:
    void Start() override;

private:
    void Throw();
    void Scored();
    void Missed();
    // The ball's next arc, to `target`, `jumpY` high.
    Tween BallTo(const Ref<RectTransform>& target, float seconds);

    float jumpY = 200.0f;
    float speed = 1.0f;
    Vector3 jackFrom_;
};

}  // namespace game
