#pragma once
// What several levels of the story Emily share.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {
class EmilyImage;
}  // namespace game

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

// Emily's face picture with its switcher, its happy and sad looks of the picture's size.
game::EmilyImage* Face(Transform* parent, Vector2 at, Vector2 size, const std::string& name = "EmilyFace");

}  // namespace game::emily
