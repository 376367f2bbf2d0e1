#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The snake on the stone: the rope thrown round the guard and the snake taken off its stone, in
// either order, set the heroes free.
class SmithJoe3 : public LevelBase {
public:
    Ref<TriggerEmitter> enemy1;
    Ref<TriggerEmitter> stone;
    Ref<GameObject> sarm2;
    bool isTouching = true;
    std::vector<Ref<GameObject>> face1, face2;
    AudioClip snakeAudio;
    Coroutine hissPlay;

protected:
    void Start() override;

private:
    void OnEnemyEnter(Collider2D& other);
    void OnStoneEnter(Collider2D& other);
    void OnStoneExit(Collider2D& other);
    void Freed();
    Routine HissPlay();
};

}  // namespace game
