#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Hide the cat under the box so the mouse comes for the cheese, then uncover the cat.
class Level217 : public Behaviour {
public:
    AudioClip catSound, mouseOutSound, catSlideSound;
    Ref<TriggerEmitter> box;
    Ref<GameObject> cat, mouse;  // the mouse starts hidden
    Ref<DraggableItem> cheese;
    Ref<Transform> refPoint;
    Vector3 mouseStartPos, cheeseStartPos;
    bool isBoxOnCat = false;

protected:
    void Start() override;
    void Update() override;

private:
    void MouseOut();
    void Catch();
};

}  // namespace game
