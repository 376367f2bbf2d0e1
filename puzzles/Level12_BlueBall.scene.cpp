// A maze of hedges with a blue ball at the start and a green flag at the goal; the ball is
// rolled to the flag.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level12_BlueBall.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel12_BlueBall() {
    LevelScreen s = BeginLevel("level12_maze");
    Target(s.root, "Hedge", {0, 0}, {700, 80})->SetTag("Enemy");
    Target(s.root, "Flag", {300, 600}, {140, 200})->SetTag("Player");
    GameObject* ball = Picture(s.root, "BlueBall", {-300, -650}, {140, 140});
    Draggable(ball);
    Emitter(ball);
    auto* level = ball->AddComponent<game::Level12_BlueBall>();
    level->corr = puzzles::scene::EffectPrefab("Goal", 2.0f);
    level->green = Sprite::Named("GreenBall", 140, 140);
}

}  // namespace

void RegisterLevel12_BlueBall(SceneRegistry& registry) {
    registry.Register("Level12_BlueBall", BuildLevel12_BlueBall);
    content::RegisterSolution("Level12_BlueBall", "drag BlueBall Flag\n");
}

}  // namespace stories
