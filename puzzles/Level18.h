#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class AutoDestroySelf;

// Every monkey looks well until the phone is shaken: then the fifth shows it is the sick one.
class Level18 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> wrong, corr;
    std::vector<Ref<Button>> monkeys;  // at least five
    Ref<Button> monkeySick;            // hidden until the shake
    bool shaked = false;
    puzzles::LevelShake shake;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
