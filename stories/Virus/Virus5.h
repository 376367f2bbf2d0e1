#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {
class TriggerEmitter;

// The antidote swallows the four viruses in the order of their numbers, growing with each. Out of
// order, the virus swallows the antidote, and the level starts over in place.
class Virus5 : public Behaviour {
public:
    AudioClip eatAudio;
    std::vector<Ref<RectTransform>> microbes;
    Ref<TriggerEmitter> antidote;

protected:
    void Start() override;

private:
    void Touched(int k);
    void Swallow(int k);
    void Swallowed(int k);
    void Res();

    int count = 0;
    Vector2 antidotePos;
    std::array<bool, 4> dead{};
};

}  // namespace game
