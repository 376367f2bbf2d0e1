#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider2D;
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Grow the item until it fits its drop place, and the kid smiles.
class Level203 : public Behaviour {
public:
    AudioClip smileSound;
    Ref<TriggerEmitter> item;  // with a drag helper
    Ref<BoxCollider2D> target;
    Ref<Image> kid;  // with a sound source of its own
    Sprite kidHappy;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
