#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;

// The plane and the parachute: the ring dropped from the plane must come down under its parachute
// onto the landing zone; without the parachute, or beside the zone, it is lost.
class SmithJoe4 : public LevelBase {
public:
    Ref<ButtonExtended> plane;
    Ref<RectTransform> planeRT;
    float planeSpeed = 200.0f;
    Ref<RectTransform> simit;
    Ref<GameObject> parashute;
    float fallSpeed = 250.0f;
    float fallSpeed2 = 100.0f;
    float sideSpeed = 50.0f;
    float xMin = -354.0f;
    float xMax = 400.0f;
    AudioClip fallAudio, parashuteAudio, hitAudio;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnPlanePressed();
    void OnRingPressed();
    void OnRingEnter(Collider2D& other);
    bool dropped_ = false;
};

}  // namespace game
