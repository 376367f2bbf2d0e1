#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Three animals walk to and fro over three trapdoors: the cow must drop through the middle one,
// both sheep through the left one.
class Emily9 : public Behaviour {
public:
    AudioClip switchAudio;
    AudioClip fallAudio;
    float posMax = 340.0f;
    Ref<RectTransform> cow;
    Ref<RectTransform> sheep1;
    Ref<RectTransform> sheep2;
    std::vector<Ref<ButtonExtended>> buttons;
    std::vector<Ref<RectTransform>> levers;
    std::vector<Ref<RectTransform>> platforms;
    std::array<bool, 3> buttonsStates{};
    float moveSpeed = 150.0f;
    float cowDir = -1.0f;
    float sheep1Dir = -1.0f;
    float sheep2Dir = -1.0f;

    bool over = false;
    int count = 0;

    // A wrong fall: the cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void Walk(Ref<RectTransform>& animal, float& dir, bool isCow);
    void Fall(Ref<RectTransform>& animal, bool right);
    void OnButton(int i);
    bool won_ = false;
};

}  // namespace game
