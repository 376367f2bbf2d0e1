#pragma once
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class ButtonExtended;

// The tunnel: held, the button digs; two guards patrol towards the digger, and a box in a
// guard's way holds him up while it stands there.
class Prison8 : public LevelBase {
public:
    Ref<AudioSource> AS;
    Ref<ButtonExtended> btn;
    Ref<RectTransform> tunnel;
    float tunnelSpeed = 50.0f;
    float tunnelMaxWidth = 500.0f;
    Ref<RectTransform> cop1;
    Ref<RectTransform> cop2;
    Ref<RectTransform> cop1Target;
    Ref<RectTransform> cop2Target;
    float cop1Speed = 300.0f;
    float cop2Speed = 100.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Tween Patrol(RectTransform* cop, RectTransform* target, float speed);
    void Wire(RectTransform* cop, Tween* patrol);
    void StopPatrols();

    Tween patrol1_;
    Tween patrol2_;
};

}  // namespace game
