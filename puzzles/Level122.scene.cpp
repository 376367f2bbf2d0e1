// Rock, paper, scissors on a table: two rocks, two sheets of paper and a pair of scissors.
// "Leave only the scissors."
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level122.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The name is part of the rules: the level finds out what touched a piece by searching its name
// for "rock", "paper" or "scissors" in lower case.
game::TriggerEmitter* Piece(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* piece = Picture(parent, name, at, size);
    Draggable(piece);
    return Emitter(piece);
}

void BuildLevel122() {
    LevelScreen s = BeginLevel("level122_table");
    auto* level = s.level->AddComponent<game::Level122>();
    // The pieces are laid out apart, so that none overlaps another at the start: rock1 reaches
    // down to 500 - 80 = 420 and paper1 up to 0 + 130 = 130.
    level->rock1 = Piece(s.root, "rock1", {-300, 500}, {200, 160});
    level->rock2 = Piece(s.root, "rock2", {300, 500}, {200, 160});
    level->paper1 = Piece(s.root, "paper1", {-300, 0}, {220, 260});
    level->paper2 = Piece(s.root, "paper2", {300, 0}, {220, 260});
    level->scissors = Piece(s.root, "scissors", {0, -600}, {200, 240});
    level->clothSprite = Sprite::Named("Cloth", 240, 240);
    level->scissorsAudio = Sound("level122_snip_fail", 0.5f);
    level->paperAudio = Sound("level122_snip", 0.4f);
    level->rockAudio = Sound("level122_wrap", 0.4f);
    // The level fetches this source from its own object in Start, so it must go on the same
    // object. It has no clip until the level plays one.
    s.level->AddComponent<AudioSource>()->playOnAwake = false;
}

}  // namespace

void RegisterLevel122(SceneRegistry& registry) {
    registry.Register("Level122", BuildLevel122);
    // Cutting paper1 leaves paper2 shown, so the win comes with the fourth drag.
    content::RegisterSolution("Level122",
                              "drag paper1 rock1\ndrag paper2 rock2\ndrag scissors paper1\ndrag scissors paper2\n");
}

}  // namespace stories
