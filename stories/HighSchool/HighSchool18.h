#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

// The principal talks on and on; the fire alarm sends him away.
class HighSchool18 : public LevelBase {
public:
    AudioClip prin;

    // Scene references, set by the scene.
    Ref<Transform> principal;
    Ref<Transform> targetPos;
    Ref<Transform> sign;
    // His speech cloud, with its own talking sound.
    Ref<Transform> cloud;

    // Bound to the alarm.
    void AlarmPressed();

protected:
    void Start() override;
};

}  // namespace game
