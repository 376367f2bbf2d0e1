#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// The hammer stuns the wizard; one of his dizzy stars lifted high enough frees the princess.
class Level262 : public Behaviour {
public:
    AudioClip ses1, ses;
    Ref<Image> princess;
    Ref<TriggerEmitter> hammer;  // with its draggable item
    Ref<Image> wiz;
    Sprite wizDizzySprite;
    Ref<Image> dizzyFx;
    Sprite dizzyFxEmptySprite;
    Ref<DraggableItem> star;  // with its picture
    Ref<Transform> startMinPos;
    Ref<GameObject> starSwiped;
    Ref<Image> horseSadEye, horseHappyEye;
    Ref<DraggableItem> dal;  // the branch, a decoy
    Vector2 dalPos;

protected:
    void Start() override;

private:
    void StarDropped();
};

}  // namespace game
