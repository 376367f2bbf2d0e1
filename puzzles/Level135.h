#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// A mouse walks a network of paths to the cheese; turning blocks open and close its branches.
class Level135 : public Behaviour {
public:
    AudioClip blockSes;
    Ref<RectTransform> canvas;
    float speed = 10.0f;  // canvas widths per second; world units per second once started
    Ref<Button> goBtn;
    Ref<TriggerEmitter> mouse;
    std::vector<Ref<Transform>> points;  // at least 15
    std::vector<bool> blockOpen;
    std::vector<Ref<ButtonExtended>> blocks;
    Tween t;
    Vector2 mouseStartPos;

    void Move(int point);
    int Next(int cur) const;
    void Fail();

protected:
    void Start() override;

private:
    void Turn(int i);
    bool Open(int i) const { return i < static_cast<int>(blockOpen.size()) && blockOpen[i]; }
};

}  // namespace game
