#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;

// Smith and Joe jump across, one jump a press; the third jump reaches the far side only over the
// piece of land dragged into the gap.
class SmithJoeBigzorbel28 : public LevelBase {
public:
    AudioClip ziplama, isimlerKayma;
    Ref<ButtonExtended> smith, joe;
    std::vector<Ref<GameObject>> joePos, smithPos;
    Ref<GameObject> bg, bgPos;
    Ref<DraggableItem> land2;
    Ref<GameObject> wood3;

    // Run-time state.
    int joeCnt = 0, smithCnt = 0;
    bool bgMoved = false, landMoved = false, smithDone = false, joeDone = false;

protected:
    void Start() override;
    void Update() override;

private:
    // A hop to a mark's place among the same parent's children.
    static Tween HopTo(ButtonExtended& who, const Ref<GameObject>& mark);
    // One press of a character: his counter, his marks, his done flag and the other's.
    base::Task<> Jump(ButtonExtended& who, int& count, const std::vector<Ref<GameObject>>& marks, bool& done, const bool& otherDone);
};

}  // namespace game
