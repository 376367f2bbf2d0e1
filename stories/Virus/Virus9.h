#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;

// A boy chases the burger the player drags; kept from him for seven seconds, he gives up.
class Virus9 : public Behaviour {
public:
    float speed = 100.0f;
    Ref<DraggableItem> burger;
    Ref<RectTransform> burgerRT;
    Ref<Image> boy;
    // Chasing, tiring, beaten.
    std::vector<Sprite> boySprites;
    bool started = false;
    float timer = 0.0f;
    float timerMax = 5.0f;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowSprite(size_t index);
    void Res();

    bool resetted = false;
};

}  // namespace game
