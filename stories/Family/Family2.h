#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class SwipeableItem;
class TriggerEmitter;

// Dad is off to work in crumpled trousers and a crooked tie: the trousers go on the ironing
// board, get ironed from one mark to the other and go on him; the tie is swiped straight.
class Family2 : public LevelBase {
public:
    AudioClip utuAudio;
    AudioClip tieAudio;
    Ref<SwipeableItem> tieBad;
    Ref<GameObject> tieGood;
    Ref<TriggerEmitter> pantBad;
    Ref<GameObject> pantTableBad;
    Ref<TriggerEmitter> iron;
    Sprite ironUp;
    Sprite ironDown;
    Ref<TriggerEmitter> pantTableGood;
    int ironLastTouch = -1;
    Ref<GameObject> pantGood;
    Ref<GameObject> faceSad;
    Ref<GameObject> faceHappy;
    bool utuTouching = false;

protected:
    void Start() override;

private:
    void PantsOnTable(Collider2D& other);
    void IronDown(bool down);
    void IronEntered(Collider2D& other);
    void IronLeft(Collider2D& other);
    void PantsOnMan(Collider2D& other);
    void TieFixed();
    void Dressed();
    Routine Hiss();
};

}  // namespace game
