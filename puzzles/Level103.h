#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

// Three dirty glasses, each rubbed clean for 2 s of moving finger, in any order and strokes.
class Level103 : public Behaviour {
public:
    Ref<AudioSource> rubSound;
    Ref<ButtonExtended> glass1Btn, glass2Btn, glass3Btn;
    float mousePosThreshold = 3.0f;
    bool over = false;

    // Found when the level starts: each glass's shine (second child) and dirt (first child).
    Ref<GameObject> glass1Shines, glass2Shines, glass3Shines;
    Ref<Image> glass1Dirt, glass2Dirt, glass3Dirt;
    puzzles::Rubbed glass1, glass2, glass3;

protected:
    void Start() override;
    void Update() override;

private:
    puzzles::RubGesture rub_;
};

}  // namespace game
