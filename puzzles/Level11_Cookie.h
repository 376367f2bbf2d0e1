#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class AutoDestroySelf;

// On the draggable cookie: it goes to the "Player" target; the "Enemy" one sends it back.
class Level11_Cookie : public Behaviour {
public:
    AudioClip telSound;
    PrefabOf<AutoDestroySelf> correctIcon;
    Ref<Transform> lv11;
    Vector3 startPos;
    Ref<RectTransform> rt;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
