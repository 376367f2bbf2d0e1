#pragma once
#include <vector>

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

// The baby's pram has no wheels: take the two off the car and put them on their spots.
class Level160 : public Behaviour {
public:
    AudioClip crySound, smileSound;
    std::vector<Ref<DraggableItem>> items;
    Ref<Transform> circle1Pos, circle2Pos;
    Ref<TriggerEmitter> circle1, circle2;
    bool circle1Snapped = false, circle2Snapped = false;
    bool circle1FollowCar = true, circle2FollowCar = true;
    Ref<Image> bebe;
    Ref<GameObject> gozYasi;
    Sprite bebeHappy;
    Ref<Transform> baba;
    std::vector<Vector2> itemPoses;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Snap(TriggerEmitter& circle, Collider2D& spot, bool& follow, bool& snapped, bool otherSnapped);
};

}  // namespace game
