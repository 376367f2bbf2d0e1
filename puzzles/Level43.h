#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
class Image;
}

namespace game {

// Shake the phone to break the thing open, then press the button behind it.
class Level43 : public Behaviour {
public:
    Ref<Image> b;
    Sprite broke;
    Ref<Button> btn;  // inactive until the shake
    bool shaked = false;
    puzzles::LevelShake detector;

    void Shake();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
