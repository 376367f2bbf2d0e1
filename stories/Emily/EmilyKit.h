#pragma once
// What several levels of the story Emily share.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game::emily {

// Scene dressing: shows `cue` while `item` lies on `holder` (a filling caught on the bread), so
// the player sees at a glance what has been caught.
class HeldCue : public Behaviour {
public:
    Ref<Transform> item;
    Ref<Transform> holder;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

// Scene dressing: shows `cue` once `item` has gone below `y` (an animal through a trapdoor).
class BelowCue : public Behaviour {
public:
    Ref<RectTransform> item;
    float y = 0.0f;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

}  // namespace game::emily
