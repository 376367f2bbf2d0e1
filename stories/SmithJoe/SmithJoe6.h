#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Over the roofs: each press is Smith's next move, a slide or a jump at the end of a slide; the
// bad guy below must be knocked out with the brick before the second jump, or he raises the alarm.
class SmithJoe6 : public LevelBase {
public:
    Ref<ButtonExtended> smith;
    Ref<RectTransform> smithRT;
    std::vector<Ref<RectTransform>> poses;
    int state = 0;
    float smithSpeed = 100.0f;
    float distReq = 70.0f;
    float fallPos = -377.0f;
    Ref<TriggerEmitter> brick1;
    Ref<RectTransform> badGuy1;
    Ref<GameObject> badGuy1Face1, badGuy1Face2;
    bool isTOuching1 = false;
    Ref<GameObject> disclaimMark;
    AudioClip slideAudio, jumpAudio, fallAudio, tuglaHitAudio, guyFallAudio;

protected:
    void Start() override;

private:
    void OnPressed();
    void OnBrickEnter(Collider2D& other);
    void OnBrickExit(Collider2D& other);
    void OnBrickReleased();
    // Slides to way point i; a slide that runs to its end drops him off the roof.
    void Slide(int i);
    void Fall();
    bool Near(int i) const;
    Tween Jump(int i);
};

}  // namespace game
