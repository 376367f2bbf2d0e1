// A mouse sits in front of its hole, nibbling cheese; the cat waits by the wall.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level73.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel73() {
    LevelScreen s = BeginLevel("level73_kitchen");
    auto* level = s.level->AddComponent<game::Level73>();
    // The hole lies exactly where Level73 sends the mouse, at (-143, 223); moving one without the
    // other would end the slide beside it.
    Picture(s.root, "MouseHole", {-143, 223}, {200, 200}, false);
    level->initial = Picture(s.root, "CatWaiting", {300, -300}, {400, 500}, false);
    level->final = Picture(s.root, "CatSurprised", {300, -300}, {400, 500}, false);
    // Both cats share one place and size, so the swap reads as a change of face.
    level->final->SetActive(false);
    // Created after the hole, so it is drawn in front of it on arrival.
    GameObject* mouse = Picture(s.root, "Mouse", {100, 250}, {200, 140});
    level->mouse = mouse->rectTransform();
    level->swipes = {Swipes(mouse, 90, 270, 100)};
}

}  // namespace

void RegisterLevel73(SceneRegistry& registry) {
    registry.Register("Level73", BuildLevel73);
    // One swipe is enough, as the level reacts to the first.
    content::RegisterSolution("Level73", "swipe Mouse left\n");
}

}  // namespace stories
