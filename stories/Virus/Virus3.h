#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {
class ButtonExtended;
class TriggerEmitter;

// Hand washing: both hands to the middle of the sink, the tap on, the soap to the hands.
class Virus3 : public Behaviour {
public:
    AudioClip muslukOpenAudio;
    AudioClip sabunAudio;
    Ref<TriggerEmitter> hand1, hand2;
    Ref<GameObject> handsTogether;
    Ref<TriggerEmitter> soap;
    Vector2 soapStartPos;
    Ref<GameObject> handsTogether2, handsTogether3;
    Ref<ButtonExtended> musluk;
    std::vector<Ref<GameObject>> water;
    bool isHand1Tocuhing = false;
    bool isHand2Tocuhing = false;

protected:
    void Start() override;

private:
    void HandIn(bool& flag, bool other);
    void OpenTap();
    void Soaped();
};

}  // namespace game
