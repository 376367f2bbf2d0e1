#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider2D;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The wallet lies in the crocodile's mouth: one finger holds the jaws open, another takes it.
class Level124 : public Behaviour {
public:
    Ref<TriggerEmitter> hand;
    Ref<BoxCollider2D> wallet;  // on only while the mouth is held open
    Ref<ButtonExtended> crocBtn1, crocBtn2;
    Ref<Image> croc;  // its object carries a box collider tagged "Enemy"
    Sprite crocOpen, crocClose;
    Ref<DraggableItem> handDrag;
    Vector3 handStarPos;
    bool btn1Pressing = false, btn2Pressing = false;
    bool over = false;
    bool lost = false;

protected:
    void Start() override;

private:
    void Held(bool& flag);
    void Let(bool& flag, bool other);
    void Mouth(bool open);
    void Reset();
};

}  // namespace game
