#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Collider2D;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;

// Arrows fly at the aim; the target must first be dragged into their way.
class Level259 : public Behaviour {
public:
    AudioClip throwSound, placeSound;
    Ref<Collider2D> targetCollider;  // with the target's draggable item
    float arrowSpeed = 300.0f;       // set in the scene
    Ref<RectTransform> aim;
    PrefabOf<RectTransform> arrowPrefab;
    Ref<RectTransform> arrowPos;
    Ref<RectTransform> currentArrow;
    Ref<ButtonExtended> shootButton;

protected:
    void Start() override;
    void Update() override;

private:
    void NewArrow();
    void Shoot();
    float arrowWidth_ = 0.0f;
};

}  // namespace game
