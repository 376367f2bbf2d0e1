#pragma once
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class SwipeableItem;
class TriggerEmitter;

// The hare always wins the race, unless it trips over the tortoise's shell swiped into its lane.
class Level221 : public Behaviour {
public:
    AudioClip slideSound, rabbitFallSound, victorySound;
    float rabbitDur = 2.0f;
    float kapDur = 4.0f;
    Ref<SwipeableItem> shell;  // with a picture
    Ref<Transform> rabbit;
    Ref<Image> rabbitImage;
    Sprite rabbitSuprised;
    Ref<Transform> rabbitTarget;
    Ref<Transform> kap;
    Ref<Transform> kapTarget;
    Ref<TriggerEmitter> rabbitTE;
    bool isShellOut = false;
    std::array<Vector2, 3> startPositions;  // the hare's, the tortoise's, the shell's
    bool isRabbitFall = false;

    void Go();
    void Res();

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
