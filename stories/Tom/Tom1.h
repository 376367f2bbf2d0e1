#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;

// Make the cat laugh: hold a finger on it and rub until two seconds of rubbing add up.
class Tom1 : public LevelBase {
public:
    AudioClip laughSound;
    Ref<Image> image;
    std::vector<Sprite> catStages;  // the rubbed cat's three stages, the last one laughing
    Ref<ButtonExtended> button;
    float mousePosThreshold = 3.0f;  // screen pixels a frame that count as rubbing
    float timerMax = 2.0f;
    // Hides the base's flag: this level keeps its own.
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnPress();
    void OnRelease();
    void StopPurr();
    bool buttonPressing = false;
    int buttonStage = 0;
    float buttonTimer = 0.0f;
    Vector2 lastMousePos;
};

}  // namespace game
