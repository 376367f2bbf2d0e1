// Two cliffs over a gorge: a cat on a small movable mountain at the left, its home on the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level236.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel236() {
    LevelScreen s = BeginLevel("level236_gorge");
    auto* level = s.level->AddComponent<game::Level236>();
    Picture(s.root, "Home", {380, -150}, {300, 300}, false);
    GameObject* mountain = Picture(s.root, "Mountain", {-330, -450}, {340, 420});
    auto* drag = Draggable(mountain);
    drag->dragType = game::DraggableItem::DragType::Horizontal;
    level->mountain = drag;
    level->cat = Picture(mountain->transform(), "Cat", {0, 280}, {140, 140}, false)->transform();
    level->successPos = Group(s.root, "SafeFrom", {-20, -170}, {20, 20})->transform();
    for (Vector2 at : {Vector2{-120, 80}, Vector2{40, -300}, Vector2{60, -1100}})
        level->fallJumpPos.push_back(Group(s.root, "FallMark", at, {20, 20})->transform());
    for (Vector2 at : {Vector2{200, 150}, Vector2{360, -100}})
        level->successJumpPos.push_back(Group(s.root, "JumpMark", at, {20, 20})->transform());
    level->btn = puzzles::scene::TapButton(s.root, "Jump", {0, -800}, {300, 170});
    level->fallSound = Sound("level236_fall", 1.0f);
    level->jumpSound = Sound("level236_jump", 0.6f);
}

}  // namespace

void RegisterLevel236(SceneRegistry& registry) {
    registry.Register("Level236", BuildLevel236);
    // The mountain pushed to the gorge's edge, then the jump.
    content::RegisterSolution("Level236", "drag Mountain 700,510\ntap Jump\n");
}

}  // namespace stories
