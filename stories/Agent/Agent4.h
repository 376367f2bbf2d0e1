#pragma once
#include <vector>

#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// A strip of pictures runs past a window without end. The car stops and restarts it; with the
// strip stopped the loose 9 goes into its slot, and the level is won once the slot stands
// inside the window with the strip stopped.
class Agent4 : public LevelBase {
public:
    Ref<AudioSource> carAudio;
    float resOffset = 2354.0f;
    bool slide = true;
    float slideSpeed = 150.0f;
    std::vector<Ref<RectTransform>> items;
    Ref<TriggerEmitter> nine;
    Ref<RectTransform> nineSnapped;
    Ref<ButtonExtended> car;

    // The window, in the strip's x: a slot counts above its left edge and up to its right one.
    static constexpr float kWindowLeft = 150.0f;
    static constexpr float kWindowRight = 850.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void Idle();
    void Car();
    void Placed(Collider2D& other);
    void WinTest();
};

}  // namespace game
