#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The hat is turned upside down with a finger, the girl's hair goes in it, and the filled hat
// goes back to her.
class Level106 : public Behaviour {
public:
    Ref<Image> girl;
    Sprite girlBald, girlHappy;
    Ref<ButtonExtended> hat;  // the hat also carries a TriggerEmitter and a box collider, off at first
    Ref<DraggableItem> hair;
    Ref<TriggerEmitter> hatWithHair;
    Ref<GameObject> smileSound;
    Ref<Camera> cam;
    bool hatPressing = false;
    Vector3 mousePos;
    Vector3 dragStartVec;

protected:
    void Start() override;
    void Update() override;

private:
    Routine Cry();
};

}  // namespace game
