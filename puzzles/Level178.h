#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// A race of three cars: the slow third one must touch something first. The finish piece of
// road is dragged into a lane before the start.
class Level178 : public Behaviour {
public:
    AudioClip raceSound;
    Ref<Button> goBtn;
    Ref<DraggableItem> yol;
    Ref<Transform> yolTop, yolBot;
    std::vector<float> speeds;  // canvas units a second, one a car
    Ref<TriggerEmitter> car1, car2, car3;
    bool over = false;
    std::vector<Vector2> poses;

    void Res();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Go();
    void Fail();
    void Won();
};

}  // namespace game
