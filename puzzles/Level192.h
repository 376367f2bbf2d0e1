#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Put the gear lever in reverse before starting, or the car drives off the wrong way.
class Level192 : public Behaviour {
public:
    AudioClip carSound;
    Ref<RectTransform> car;
    Ref<TriggerEmitter> kol;  // with a drag helper
    Ref<Button> btnGo;
    std::vector<Vector2> pos;  // car, lever
    bool isKolRight = false;

    void Res();

protected:
    void Start() override;
};

}  // namespace game
