#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace game {

class TriggerEmitter;

// A two-lap race, won by making the lap counter read 2/2 during the first lap.
class Level228 : public Behaviour {
public:
    Ref<Button> startButton;
    Ref<AudioSource> AS;
    Ref<TriggerEmitter> two;  // with a drag helper
    Vector2 twoPos;
    Ref<Text> lapText;
    bool isCheated = false;

    // Called by the race animation at the end of each lap.
    void Lap1Completed();
    void Lap2Completed();

protected:
    void Start() override;

private:
    void ShowLap(int lap);
};

}  // namespace game
