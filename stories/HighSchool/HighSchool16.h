#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// Three shapes swapped into the right order (a shape dropped on another trades places with it),
// then three squares fitted into the outlines.
class HighSchool16 : public LevelBase {
public:
    AudioClip kayma, isikYansima, yerlesme;

    // Scene references, set by the scene.
    Ref<DraggableItem> shape1, shape2, shape3;
    std::vector<Ref<GameObject>> speechBaloons;
    // The outlines of the second part.
    std::vector<Ref<Transform>> shapes;
    // Not draggable until the order is right.
    Ref<DraggableItem> sq1, sq2, sq3;

    // The drop of `di1`, which trades places with `di2` or `di3` when it lies on one of them.
    void Switch(DraggableItem* di1, DraggableItem* di2, DraggableItem* di3);
    void SecondPart();
    // The drop of a square, into any free outline it lies on.
    void Change(DraggableItem* di);

protected:
    void Start() override;
};

}  // namespace game
