#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Two balls of different sizes and a pump: pump each until both are the same size.
class Level173 : public Behaviour {
public:
    AudioClip ses;
    std::vector<Ref<GameObject>> lose, win;
    Ref<TriggerEmitter> top1, top3;  // the big ball and the small one
    static constexpr int top1CountMax = 2;
    static constexpr int top3CountMax = 4;
    int top1Count = 0;
    int top3Count = 0;
    static constexpr float increase = 0.375f;
    Vector2 top1Pos, top3Pos;
    bool over = false;

protected:
    void Start() override;

private:
    void Grow(TriggerEmitter& ball, int& count, float base);
    void Home(TriggerEmitter& ball, Vector2 pos);
    void Check();
};

}  // namespace game
