#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Image;
}

namespace game {

class AutoDestroySelf;

// A shake pops the bottle's cap.
class Level25 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> corr;
    Ref<Image> bottle;
    Sprite bottleOpen;
    Ref<Transform> kapak;  // the cap
    bool shaked = false;

protected:
    void Start() override;
    void Update() override;

private:
    puzzles::LevelShake shake_;  // a kernel of 1 s and a threshold of 2, set when it starts
};

}  // namespace game
