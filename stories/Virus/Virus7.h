#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {
class TriggerEmitter;

// Three waves of things fall from three chutes: the man catches the healthy ones and dodges
// viruses and chocolate. The last of waves 1 and 2 must be caught.
class Virus7 : public Behaviour {
public:
    AudioClip healthAudio;
    float fallSpeed = 350.0f;
    Ref<TriggerEmitter> guy;
    std::vector<Ref<RectTransform>> items;   // in wave order: 0 to 2, 3 to 5, 6 to 8
    std::vector<Ref<RectTransform>> places;  // the chutes
    Ref<RectTransform> targetPlace;          // its y is the floor

protected:
    void Start() override;

private:
    // Items first to first + 2, each at its own chute; wave 3 (staggered) starts them in turn.
    void StartWave(int first, bool staggered);
    void EndWave(int last);
    void Caught(Collider2D& other);
    void Res();

    bool resetted = false;
};

}  // namespace game
