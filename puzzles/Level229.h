#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Five buttons each used once: their balls must fill all ten places.
class Level229 : public Behaviour {
public:
    AudioClip ses;
    Ref<ButtonExtended> button4, button2_1, button2_2, button1_1, button1_2;
    std::vector<Ref<GameObject>> b4Balls, b21Balls, b22Balls, b11Balls, b12Balls;  // in filling order
    Ref<Transform> allBallsT;  // holds the ten balls
    bool wait = false;
    std::vector<Ref<GameObject>> allBalls;

    void ButtonAction(int count, const std::vector<Ref<GameObject>>& balls, ButtonExtended* button);
    void CheckSuccess();
    void Res();

protected:
    void Start() override;

private:
    Routine Fill(int count, std::vector<Ref<GameObject>> balls, Ref<ButtonExtended> button);
};

}  // namespace game
