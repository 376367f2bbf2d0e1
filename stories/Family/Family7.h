#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// The boy wants the tablecloth for a cape: the vase standing on it is taken off first, or the
// pulled cloth knocks it to the floor.
class Family7 : public Behaviour {
public:
    AudioClip boyAudio;
    AudioClip nanchAudio;
    float purpleMaxDist = 80.0f;
    float redMaxDist = 5.0f;
    Ref<RectTransform> purple;
    Ref<RectTransform> red;
    Ref<RectTransform> redTarget;
    bool over = false;
    Ref<Animator> anim;
    Ref<GameObject> faces1;
    Ref<GameObject> faces2;
    Vector2 purplePos;
    Vector2 redPos;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
