#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Image;
}

namespace game {

// Dice in a cup: a shake of the phone rolls them all to six.
class Level60 : public Behaviour {
public:
    std::vector<Ref<Image>> zars;
    Sprite zar6;

    void Shake();

protected:
    void Start() override;
    void Update() override;

private:
    bool shaked = false;
    puzzles::LevelShake shake_;
};

}  // namespace game
