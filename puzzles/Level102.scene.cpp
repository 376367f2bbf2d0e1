// A big red button under a sign that says to press it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level102.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel102() {
    LevelScreen s = BeginLevel("level102_room");
    Picture(s.root, "PressMeSign", {0, 500}, {700, 240}, false);
    auto* level = s.level->AddComponent<game::Level102>();
    level->b = puzzles::scene::PressButton(s.root, "RedButton", {0, -200}, {420, 420});
}

}  // namespace

void RegisterLevel102(SceneRegistry& registry) {
    registry.Register("Level102", BuildLevel102);
    // Hands off the button until the level gives in.
    content::RegisterSolution("Level102", "while Level102\nwait 0.5\nend\n");
}

}  // namespace stories
