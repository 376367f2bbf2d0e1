#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Quaternion.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class PinchableItem;
class TriggerEmitter;

// A party that needs livening up: pinch the punch bowl bigger, then pour bottle after bottle of
// water into it; the third floods the room and the guests surf away.
class PromDates8 : public LevelBase {
public:
    AudioClip appear, pantolon_cikma, pour_water, jack_yes, megan_laugh, megan_laugh2;
    Ref<PinchableItem> pinchableBowl;
    Ref<TriggerEmitter> bowlEmitter;
    Ref<Transform> fillingBottle;
    Ref<CanvasGroup> waterDrop;
    Ref<Transform> water;
    Ref<Transform> waterTarget1, waterTarget2, waterTarget3;
    Ref<GameObject> brown, yellow, boy1;
    Ref<GameObject> brownHappy, yellowHappy, boy1Happy;
    Ref<GameObject> brownHappyTarget, yellowHappyTarget, boy1HappyTarget;
    Ref<GameObject> endGameParent;
    Ref<GameObject> wave1, wave2, wave3;
    Ref<GameObject> reginaNormal, reginaHappy;
    Ref<Image> meganNormal, meganHappy;
    int waterLevel = 0;
    Quaternion initialBottleRotation;

protected:
    void Start() override;

private:
    void OnBowl(Collider2D& other);
    void Pour();
    void Flood();
    void Surf(const Ref<GameObject>& guest, const Ref<GameObject>& happy, float rise, float seconds,
              const Ref<GameObject>& target, const Ref<GameObject>& wave);
};

}  // namespace game
