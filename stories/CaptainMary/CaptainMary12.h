#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics2D.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class SwipeableItem;

// The lighthouse beam: men with their hats knocked off shine it on from their bald heads; the
// third beam reaching the glass lights the beacon.
class CaptainMary12 : public LevelBase {
public:
    // How far a beam that meets nothing runs.
    static constexpr float kOpenLength = 1500.0f;

    AudioClip hatAudio;
    AudioClip lightAudio;
    Ref<RectTransform> refl1;
    Ref<RectTransform> refl2;
    Ref<RectTransform> refl3;
    std::vector<RaycastHit2D> res = std::vector<RaycastHit2D>(4);
    std::vector<RaycastHit2D> res2 = std::vector<RaycastHit2D>(4);
    std::vector<RaycastHit2D> res3 = std::vector<RaycastHit2D>(4);
    std::vector<Ref<SwipeableItem>> hats;
    std::vector<Ref<DraggableItem>> guys;
    Ref<GameObject> glass2;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void HatOff(SwipeableItem* hat);
    // Casts along a beam's right direction into its buffer; how many hits it wrote.
    static int Cast(const RectTransform* beam, std::vector<RaycastHit2D>& hits);
    // The beam runs to the object that carries the hit's body.
    void Reach(RectTransform* beam, const RaycastHit2D& hit) const;
    // The next beam starts at the reflector's first child.
    void Light(RectTransform* next, const RaycastHit2D& hit);
    void Open(RectTransform* beam) const;
};

}  // namespace game
