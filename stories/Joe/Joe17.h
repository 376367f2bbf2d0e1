#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;

// The troll and the piano: shake the phone once, while the troll walks under the piano. Joe's
// arrows only bounce off him. Lost when the troll gets past.
class Joe17 : public Behaviour {
public:
    Ref<RectTransform> troll;
    float trollSpeed = 150.0f;
    float trollPosMin = 50.0f, trollPosMax = 115.0f;
    Ref<RectTransform> piano;
    float pianoTargetY = -154.0f;
    Ref<ButtonExtended> joeBtn;
    Ref<RectTransform> arrow;  // carries a TriggerEmitter
    Vector2 arrowPos;
    float arrowSpeed = 300.0f;
    Tween t;  // the arrow's flight
    AudioClip arrowReleaseAudio, arrowHitAudio, trollHitAudio, pianoHitAudio;
    bool over = false;
    bool resetted = false;

    // Where the troll has got past.
    static constexpr float kTrollEscapeX = -152.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void OnShake();
    void OnPianoLanded();
    void OnJoe();
    void OnArrowHit(Collider2D& other);
};

}  // namespace game
