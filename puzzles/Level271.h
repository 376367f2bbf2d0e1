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

class TriggerEmitter;

// Bring the kid his four things in their order.
class Level271 : public Behaviour {
public:
    AudioClip happySound;
    Ref<Image> kid;
    Sprite kidHappySprite;
    std::vector<Ref<TriggerEmitter>> items;  // each draggable; 0 to 3 wanted in order
    std::vector<Ref<Transform>> endPoses;
    std::vector<Vector2> startPoses;
    int count = 0;

protected:
    void Start() override;

private:
    void Brought(int item);
    void SetDraggable(bool on);
    void Reset();
};

}  // namespace game
