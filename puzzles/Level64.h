#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// A race of three cars: the blue one wins only with the nitro in its tank.
class Level64 : public Behaviour {
public:
    static constexpr float kYellowRedFrom = -319.0f, kYellowRedTo = 358.0f, kYellowRedTime = 2.0f;
    static constexpr float kBlueFrom = -302.0f, kBlueTo = 317.0f, kBlueTime = 3.0f, kBlueNitroTime = 1.5f;

    Ref<Button> goButton;
    Ref<RectTransform> yellow, red, blue;
    Ref<TriggerEmitter> nitro;

    bool raceStarted = false;
    bool nitroed = false;

protected:
    void Start() override;

private:
    void StartRace();
    void Res();
};

}  // namespace game
