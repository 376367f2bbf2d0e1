#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class TriggerEmitter;

// A bomb counts down from 40 s: the blue cable is cut while the clock shows 19 to 31 s, then the
// red one at 21 s or less. Any other cut, or the end of the count, sets it off.
class Agent6 : public LevelBase {
public:
    AudioClip explodeAudio;
    AudioClip cutAudio;
    AudioClip timerAudio;
    std::vector<Ref<GameObject>> items;
    Ref<Text> sayac;
    Ref<TriggerEmitter> makas;
    float timer = 40.0f;
    Ref<GameObject> exp;

    // The cables' windows, both ends included.
    static constexpr float kBlueMin = 19.0f;
    static constexpr float kBlueMax = 31.0f;
    static constexpr float kRedMax = 21.0f;

    // The clock's text for `seconds` left: "00:" and the whole seconds, at least two digits.
    static std::string Shown(float seconds);

protected:
    void Update() override;
    void Start() override;

private:
    void Cut(Collider2D& other);
    void GoOff();

    int count = 0;
};

}  // namespace game
