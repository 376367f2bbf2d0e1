#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class DraggableItem;

// A cat that leaves one edge of the screen and comes in at the other: the butter and the cheese
// first, the fish last.
class Level172 : public Behaviour {
public:
    AudioClip eatSound;
    Ref<RectTransform> canvas;
    Ref<RectTransform> cat1, cat2;  // the cat and its twin one canvas width away
    Ref<DraggableItem> cat1DG, cat2DG;
    bool cat1Pressing = false;
    bool cat2Pressing = false;
    Ref<GameObject> but, cheese, fish;
    Vector2 cat1SP, butSP, cheeseSP, fishSP;
    int count = 0;

    void Res();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Touched(GameObject& other);
};

}  // namespace game
