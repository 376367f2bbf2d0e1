#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The arrows and the arms: each of Joe's arrows cuts off the first of the monster's five arms in
// its way; a miss only brings the arrow back.
class SmithJoe14 : public LevelBase {
public:
    Ref<ButtonExtended> joe;
    Ref<TriggerEmitter> arrow;
    Ref<RectTransform> arrowRT;
    Vector2 arrowPos;
    float arrowSpeed = 200.0f;
    int count = 0;
    Ref<GameObject> face1, face2;
    AudioClip arrowAudio, hitAudio, dieAudio;

protected:
    void Start() override;

private:
    void OnShoot();
    void OnArrowEnter(Collider2D& other);
    void Back();
};

}  // namespace game
