#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Image;
}

namespace game {

// The crying baby is rubbed for 2 s in one stroke until it smiles.
class Level110 : public Behaviour {
public:
    Ref<ButtonExtended> glass1Btn;
    Ref<Image> bebe;
    Ref<GameObject> gozyasi, gaz;
    Sprite bebeSmile;
    AudioClip smileSound;
    float mousePosThreshold = 3.0f;
    bool over = false;
    puzzles::Rubbed glass1;

protected:
    void Start() override;
    void Update() override;

private:
    puzzles::RubGesture rub_;
};

}  // namespace game
