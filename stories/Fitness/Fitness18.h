#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// She wants to sleep: every time the light goes on she gets up and switches it off, until she
// takes the bulb out. A new bulb from the drawer gets her up for good.
class Fitness18 : public LevelBase {
public:
    AudioClip openDrawerAudio;
    AudioClip removeBulbAudio;
    AudioClip moveAudio;
    Ref<ButtonExtended> drawer1;
    std::vector<Ref<GameObject>> drawer2;
    Ref<TriggerEmitter> lampDrag;
    Ref<ButtonExtended> btn;
    Ref<Image> btnImage;
    Sprite btnOn;
    Sprite btnOff;
    int count = 0;
    Ref<Image> lamp;
    Sprite lampOn;
    Sprite lampOff;
    Sprite lampNull;
    Ref<Image> bed;
    Sprite bedFull;
    Sprite bedEmpty;
    Ref<RectTransform> girlWalking;
    Ref<RectTransform> girlWalkingArm;
    Ref<RectTransform> girlWalkingTarget;
    Ref<GameObject> girlOnBed;
    Ref<RectTransform> girlOnBedArm;
    Ref<GameObject> lampInHand;
    Ref<RectTransform> girlTarget2;

protected:
    void Start() override;

private:
    void OnSwitch();
    // Out of bed, to the switch and back.
    void SwitchOff();
    // From the bed, the bulb out.
    void TakeBulb();
    void OnDrawer();
    void OnBulb(Collider2D& other);

    Vector2 girlWalkingPos;
};

}  // namespace game
