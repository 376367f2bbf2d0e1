#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class DraggableItem;
class TriggerEmitter;

// The spider scares the boy: turn it with one thing, then let him fly past it with another.
class Level148 : public Behaviour {
public:
    Ref<GameObject> startBois, finalBois;
    Ref<RectTransform> boiFinal;
    Ref<TriggerEmitter> spider;
    Sprite spiderGreen;
    std::vector<Ref<DraggableItem>> otherItems;
    AudioClip spiderTurnAudio, boyFlyAudio;
    bool spiderTurned = false;
    std::vector<Vector2> otherPoses;
    bool over = false;

protected:
    void Start() override;

private:
    void Touched(Collider2D& other);
};

}  // namespace game
