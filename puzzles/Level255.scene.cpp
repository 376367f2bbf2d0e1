// A small hedge maze seen from above: a man at the bottom, a zombie at the top beside the exit.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level255.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The anchored centre of a maze cell: four columns of 191 and five rows of 175 around the middle.
Vector2 MazeCell255(int x, int y) { return {(x - 1.5f) * 191.0f, (y - 2.0f) * 175.0f + 150.0f}; }

void BuildLevel255() {
    LevelScreen s = BeginLevel("level255_maze");
    auto* level = s.level->AddComponent<game::Level255>();
    // Swipes anywhere on the screen: up, right, down (two halves), left.
    GameObject* pad = Picture(s.root, "SwipePad", {0, 0}, {1080, 1920});
    Swipes(pad, 45, 135, 80);
    Swipes(pad, -45, 45, 80);
    Swipes(pad, -135, -90, 80);
    Swipes(pad, -90, -45, 80);
    Swipes(pad, 135, 225, 80);
    level->item = pad->GetComponent<game::SwipeableItem>();
    Picture(s.root, "Hedges", {0, 150}, {764, 875}, false);
    Picture(s.root, "WallLowLeft", MazeCell255(0, 1) + Vector2{0, 87.5f}, {180, 16}, false);
    Picture(s.root, "WallMidLeft", MazeCell255(0, 2) + Vector2{95.5f, 0}, {16, 165}, false);
    Picture(s.root, "WallTopLeft", MazeCell255(0, 4) + Vector2{95.5f, 0}, {16, 165}, false);
    Picture(s.root, "Exit", MazeCell255(3, 4), {170, 160}, false);
    level->man = Picture(s.root, "Man", MazeCell255(2, 0), {140, 150}, false)->rectTransform();
    level->zombie = Picture(s.root, "Zombie", MazeCell255(2, 4), {140, 150}, false)->rectTransform();
    level->manHappySprite = Sprite::Named("ManHappy", 140, 150);
    level->horMoveLength = 191.0f;
    level->verMoveLength = 175.0f;
}

}  // namespace

void RegisterLevel255(SceneRegistry& registry) {
    registry.Register("Level255", BuildLevel255);
    content::RegisterSolution("Level255",
                              "swipe SwipePad left\nswipe SwipePad left\nswipe SwipePad right\nswipe SwipePad right\n"
                              "swipe SwipePad up\nswipe SwipePad up\nswipe SwipePad up\nswipe SwipePad right\n"
                              "swipe SwipePad up\n");
}

}  // namespace stories
