#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// On the level's number: dropped into the equation, it makes the sum hold.
class Level49_50 : public Behaviour {
public:
    static constexpr float kWinDelay = 1.5f;

    AudioClip sound;
    Ref<Text> q;  // the equation
    bool over = false;

    // The equation with the level number L dropped in: 1000 + L50 = (L + 10)50.
    static std::string Completed(int level);

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
