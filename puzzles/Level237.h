#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class DraggableItem;

// The dog guards the cat until a bone shaken fast enough in front of it makes it dizzy.
class Level237 : public Behaviour {
public:
    AudioClip catchSound, eatSound, dizzySound;
    Ref<Transform> fish;
    Ref<Transform> catMouth;
    float speedToGetDizzy = 20.0f;  // average bone movement per frame, canvas units
    Ref<DraggableItem> cat;  // with a sound source, an emitter and a box collider that starts off
    Ref<RectTransform> dog;
    std::vector<Ref<RectTransform>> eyes;
    Ref<RectTransform> bone;  // with a drag helper
    Ref<GameObject> dogDizzy;
    Vector2 boneLastPos;
    bool isDizzy = false;
    bool isBoneHolding = false;
    Vector2 catStartPos, dogStartPos;
    std::vector<Vector2> eyeStartPoses;
    std::vector<Vector2> eyeOffset;
    std::vector<float> speed;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Routine Measure();
};

}  // namespace game
