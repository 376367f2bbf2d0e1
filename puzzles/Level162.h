#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// Four panels hide the view: push them off both sides, the front ones first.
class Level162 : public Behaviour {
public:
    AudioClip outSCreenSound, sound1, sound2, sound3;
    float leftOutPos = -420.0f, rightOutPos = 420.0f;
    bool leftSmallOut = false, rightSmallOut = false, leftBigOut = false, rightBigOut = false;
    Ref<RectTransform> leftBig, leftSmall, rightBig, rightSmall;

    void Win();
    void PlaySound();
    void PlayRahat();

protected:
    void Start() override;
    void Update() override;

private:
    // Sends a pushed-out panel away; true when it went this frame.
    bool SendAway(const Ref<RectTransform>& panel, bool& out, bool left);
};

}  // namespace game
