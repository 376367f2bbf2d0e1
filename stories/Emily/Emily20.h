#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class DraggableItem;
class EmilyImage;

// The dark room: Emily's hair combed until it stands up, then the comb to the light.
class Emily20 : public Behaviour {
public:
    Ref<GameObject> darkness1;
    Ref<GameObject> darkness2;
    Ref<GameObject> hair;
    Ref<RectTransform> canvas;
    Ref<EmilyImage> emily;
    Ref<DraggableItem> comb;
    Ref<AudioSource> AS;
    float mousePosChangeAmount = 0.2f;
    float mousePosThreshold = 3.0f;
    float timerMax = 2.0f;

    float buttonTimer = 0.0f;
    float mousePosChange = 0.0f;
    Vector2 lastMousePos;
    bool isShovelTouching = true;

protected:
    void Start() override;
    void Update() override;

private:
    void OnComb(Collider2D& other);
};

}  // namespace game
