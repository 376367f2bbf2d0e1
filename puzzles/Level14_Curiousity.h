#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace game {

class AutoDestroySelf;

// Curiosity killed the cat: the dragged thing brought to the meowing cat.
class Level14_Curiousity : public Behaviour {
public:
    AudioClip miyav, die;
    PrefabOf<AutoDestroySelf> corr;
    Sprite deadCat;
    Ref<Transform> panel;
    bool over = false;

    void miyavla();

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
