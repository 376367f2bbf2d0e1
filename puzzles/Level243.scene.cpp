// A high garden wall: the cat on the left, its friend beyond; a cloud drifts that can be moved up
// and down as a stepping stone.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level243.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel243() {
    LevelScreen s = BeginLevel("level243_wall");
    auto* level = s.level->AddComponent<game::Level243>();
    Picture(s.root, "Wall", {60, -350}, {160, 900}, false);
    level->cat = Picture(s.root, "Cat", {-360, -700}, {150, 150}, false)->rectTransform();
    GameObject* cloud = Picture(s.root, "Cloud", {-200, 600}, {300, 160});
    auto* drag = Draggable(cloud);
    drag->dragType = game::DraggableItem::DragType::Vertical;
    level->cloud = cloud->rectTransform();
    // The cloud helps only between the wall's top and a hop above it.
    level->cloudExpectedRanges = {50, 300};
    level->jumpDur = 2.0f;
    for (Vector2 at : {Vector2{-250, -300}, Vector2{-120, -500}, Vector2{-60, -700}})
        level->failPosesT.push_back(Group(s.root, "FailMark", at, {20, 20})->transform());
    for (Vector2 at : {Vector2{-300, 0}, Vector2{-200, 260}, Vector2{200, 100}, Vector2{380, -700}})
        level->winPosesT.push_back(Group(s.root, "JumpMark", at, {20, 20})->transform());
    level->btnJump = puzzles::scene::TapButton(s.root, "Jump", {-300, -850}, {260, 150});
    level->failSound = Sound("level243_bump", 0.6f);
    level->jumpSound = Sound("level243_jump", 0.6f);
}

}  // namespace

void RegisterLevel243(SceneRegistry& registry) {
    registry.Register("Level243", BuildLevel243);
    // The cloud brought down to just above the wall's top (canvas y 170), then the jump.
    content::RegisterSolution("Level243", "drag Cloud 340,1130\ntap Jump\n");
}

}  // namespace stories
