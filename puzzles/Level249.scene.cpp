// A cat on a long branch over a river; the far bank is only reached from the branch's tip.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level249.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel249() {
    LevelScreen s = BeginLevel("level249_river");
    auto* level = s.level->AddComponent<game::Level249>();
    Picture(s.root, "Branch", {-100, 150}, {800, 80}, false);
    Picture(s.root, "FarBank", {420, -100}, {240, 400}, false);
    GameObject* cat = Picture(s.root, "Cat", {-330, 250}, {150, 150});
    auto* drag = Draggable(cat);
    drag->dragType = game::DraggableItem::DragType::Horizontal;
    level->cat = cat->rectTransform();
    level->catMinXToWin = 100.0f;
    level->jumpDur = 2.0f;
    for (Vector2 at : {Vector2{-150, 350}, Vector2{100, 100}, Vector2{200, -700}})
        level->failPosesT.push_back(Group(s.root, "FailMark", at, {20, 20})->transform());
    for (Vector2 at : {Vector2{280, 300}, Vector2{420, 170}})
        level->winPosesT.push_back(Group(s.root, "JumpMark", at, {20, 20})->transform());
    level->btnJump = puzzles::scene::TapButton(s.root, "Jump", {0, -800}, {300, 170});
    level->failSound = Sound("level249_splash", 0.8f);
    level->jumpSound = Sound("level249_jump", 0.6f);
}

}  // namespace

void RegisterLevel249(SceneRegistry& registry) {
    registry.Register("Level249", BuildLevel249);
    // Along the branch to its tip (canvas x 180), then the jump.
    content::RegisterSolution("Level249", "drag Cat 720,1210\ntap Jump\n");
}

}  // namespace stories
