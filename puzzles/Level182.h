#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class SwipeableItem;

// Swipe the star to cheer the horse up; the branch and the wizard only play along.
class Level182 : public Behaviour {
public:
    AudioClip wizSound;
    Ref<SwipeableItem> star;
    Ref<GameObject> startSwiped;
    Ref<Image> horseSad, horseHappy;  // the happy one starts transparent
    Ref<ButtonExtended> wiz;          // with an animator state "anim"
    Ref<DraggableItem> dal;           // springs back
    Vector2 dalPos;
    bool over = false;

protected:
    void Start() override;
};

}  // namespace game
