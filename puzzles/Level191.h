#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Take the cat to the fish while the guard dog looks the other way.
class Level191 : public Behaviour {
public:
    AudioClip blinkSound, eatSound;
    Ref<Image> dog;  // with an audio source (the barking)
    Sprite dogRight, dogLeft;
    Ref<ButtonExtended> lookButton;
    Ref<TriggerEmitter> cat;  // with a drag helper, an audio source and its mouth as first child
    bool lookingRight = true;
    int catZone = 2;  // 0 in "zone1", 2 in "zone2", 1 after leaving one
    bool over = false;
    Ref<DraggableItem> catDI;
    std::vector<Vector2> pos;  // dog, cat

    void Res();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
