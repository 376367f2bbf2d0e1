#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Noughts and crosses where every free cell loses; the winning cell lies under the O in the
// corner, which can be dragged away.
class Level287 : public Behaviour {
public:
    std::vector<Ref<GameObject>> lines;  // [0], [1] the O's winning lines, [2] the player's
    Ref<RectTransform> oCorner;
    Vector2 oCornerPos;
    Ref<TriggerEmitter> oTrig;  // on the hidden cell: senses the O piece
    std::vector<Ref<ButtonExtended>> btns;  // the free cells
    Ref<GameObject> hiddenO, hiddenX;
    Ref<ButtonExtended> specialBtn;

    void PlaceX(int place);

protected:
    void Start() override;

private:
    void Win();
    void SetCells(bool interactable);
};

}  // namespace game
