#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// The roof: scrolled to the house, a shake brings the father down; and the boy's head comes out
// of the fence. The second of the two wins.
class Family17 : public Behaviour {
public:
    AudioClip boyAudio;
    AudioClip fallAudio;
    AudioClip roofAudio;
    Ref<RectTransform> content;
    Vector2 contentPosNeededToFall;
    Ref<GameObject> panel1;
    Ref<GameObject> panel2;
    Ref<TriggerEmitter> head;
    bool isHeadOff = false;
    bool isDadFallen = false;
    bool over = false;

protected:
    void Start() override;

private:
    void OnShake();
    void OnHeadIn(Collider2D& other);
    void OnHeadOut(Collider2D& other);
};

}  // namespace game
