// A long row of cats on a sofa; three are in view, the one with the bow hides off the right edge.
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level44.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel44() {
    LevelScreen s = BeginLevel("level44_sofa");
    auto* level = s.level->AddComponent<game::Level44>();
    // The row is two screens wide: one swipe brings its second half in.
    GameObject* row = Group(s.root, "Cats", {540, -100}, {2160, 500});
    using puzzles::scene::TapButton;
    level->cat1 = TapButton(row->transform(), "Cat1", {-800, 0}, {280, 320});
    level->cat2 = TapButton(row->transform(), "Cat2", {-540, 0}, {280, 320});
    level->cat3 = TapButton(row->transform(), "Cat3", {-280, 0}, {280, 320});
    level->cat4 = TapButton(row->transform(), "Cat4", {540, 0}, {280, 320});
    level->cats = row->rectTransform();
    level->cat2T = level->cat2->gameObject();
    level->swipeSound = Sound("level44_swipe", 0.5f);
}

}  // namespace

void RegisterLevel44(SceneRegistry& registry) {
    registry.Register("Level44", BuildLevel44);
    content::RegisterSolution("Level44", "swipe 900,1500 left 500\nwait 1.1\ntap Cat4\n");
}

}  // namespace stories
