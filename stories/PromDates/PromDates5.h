#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class SwipeableItem;
class TriggerEmitter;

// Clear the way to Tiffany: the stool out from under Brown, and the comb through the other boy's
// hair so that he walks off; with both gone Tiffany comes over to Jack.
class PromDates5 : public LevelBase {
public:
    AudioClip metal_locker, pickUp, kayma, crash, sasirma, ekranDisi, appear_uzun, jack_wow;
    std::vector<Ref<DraggableItem>> draggables;
    Ref<ButtonExtended> closet;
    Ref<GameObject> openCloset;
    Ref<SwipeableItem> swipableStool;
    Ref<Transform> stoolTargetPosition;
    Ref<GameObject> brownStanding, brownFallen;
    Ref<TriggerEmitter> boyHairEmitter;
    Ref<GameObject> boyGoodHead, boySpoiledHead;
    Ref<GameObject> boy;
    Ref<Transform> boyTargetPosition;
    Ref<GameObject> tiffany;
    Ref<Transform> tiffanyTargetPosition;
    Ref<Image> jackSadFace, jackHappyFace;
    bool brownCompleted = false;
    bool boyCompleted = false;

protected:
    void Start() override;
    void Update() override {}

private:
    void SlideStool();
    void OnHair(Collider2D& other);
    void TiffanyComes();

    bool tiffanyComing_ = false;
};

}  // namespace game
