// The end of the road: a trophy and a thank-you on a starry night.
#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level999.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel999() {
    LevelScreen s = BeginLevel("level999_stars");
    s.level->AddComponent<game::Level999>();
    Picture(s.root, "Trophy", {0, 200}, {500, 600}, false);
    Picture(s.root, "ThankYou", {0, -500}, {900, 260}, false);
}

}  // namespace

// Nothing is answered here, so there is no solution to register.
void RegisterLevel999(SceneRegistry& registry) { registry.Register("Level999", BuildLevel999); }

}  // namespace stories
