#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ButtonExtended;

// Press the ten numbers in order within five seconds; halfway, seven and eight swap places.
class Level215 : public Behaviour {
public:
    AudioClip timerSound;
    Ref<Text> timerText;
    std::vector<Ref<ButtonExtended>> btns;  // in press order
    float timerMax = 5.0f;
    float timer = 0.0f;
    int lastClickedButton = -1;
    bool over = false;
    Vector2 pos7, pos8;

protected:
    void Start() override;
    void Update() override;

private:
    void Pressed(int i);
    void Reset();
    void Place(int index, Vector2 at);
};

}  // namespace game
