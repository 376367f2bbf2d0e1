#pragma once

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// Two eyeballs circle in a dizzy face; held both at once, with two fingers, they stop and the
// face comes to.
class SmithJoeBigzorbel25 : public LevelBase {
public:
    AudioClip basDonme, pickup, wakeUp;
    Ref<DraggableItem> eyeball1, eyeball2;
    Ref<GameObject> eyeCenter1, eyeCenter2, dizzy, normal;

    // Run-time state.
    bool eye1Rotate = true, eye2Rotate = true;  // the eyeball circles
    Vector3 eye1Sp, eye2Sp;                      // start local positions

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
