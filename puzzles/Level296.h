#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// A troll strikes at the hero on the bridge; two strikes that miss break the bridge under it.
class Level296 : public Behaviour {
public:
    AudioClip hit1Sound, hit2Sound;
    Ref<GameObject> bridge;
    Ref<Image> trollImg;
    std::vector<Sprite> trollSprites;  // [0] waiting, [1] club raised, [2] striking
    Ref<TriggerEmitter> hero;          // draggable, with its own audio source
    Ref<GameObject> crack, fallingTroll;
    Vector2 heroStartPos;
    bool isHeroSafe = true;
    bool isTrollHitting = false;
    int count = 0;

protected:
    void Start() override;

private:
    void Strike();
    void ShowTroll(std::size_t sprite);
    Ref<DraggableItem> heroDrag_;
};

}  // namespace game
