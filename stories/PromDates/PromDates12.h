#pragma once
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class SwipeableItem;
class TriggerEmitter;

// Late for the prom: the clock's hand sends Derek off so Regina comes to help, and a glass of
// water over Tiffany's head sends her off so Jack comes to help. Both helping wins.
class PromDates12 : public LevelBase {
public:
    Ref<SwipeableItem> clockLongarm;
    Ref<GameObject> derekHappyHead, derekSadHead, derek;
    Ref<Transform> derekTarget;
    Ref<GameObject> regina;
    Ref<Transform> reginaTarget;
    Ref<Image> reginaNormalArm, reginaHelpingArm, reginaNormalFace, reginaSadFace;
    Ref<TriggerEmitter> tiffanyHead;
    Ref<Transform> filingGlass;
    Ref<CanvasGroup> waterDropping;
    Ref<GameObject> tiffany, tiffanyShocked, tiffanyTarget;
    Ref<GameObject> jack, jackTarget;
    Ref<GameObject> jackNormalBody, jackHelpingBody;
    Ref<Image> jackSadFace, jackHappyFace;

    bool reginaHelping = false;
    bool jackHelping = false;

protected:
    void Start() override;

private:
    void ClockSwiped();
    void OnItemEnteredTiffanyHead(Collider2D& other);
    void CheckWin();
};

}  // namespace game
