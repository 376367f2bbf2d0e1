#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Image;
}

namespace game {

// The sauce bottle is empty at the neck: the phone is turned upside down, then shaken.
class Level108 : public Behaviour {
public:
    Ref<Transform> bottle;
    Ref<Image> mayonezzed;
    Ref<GameObject> fx;
    bool shaked = false;
    bool bottleUp = true;
    puzzles::LevelShake shake;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
