// A tall picture of a skyscraper that, seen sideways, is a sleeping giraffe: "Wake it up!"
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level141.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel141() {
    LevelScreen s = BeginLevel("level141_city");
    Picture(s.root, "Skyscraper", {0, 0}, {500, 1500}, false);
    s.level->AddComponent<game::Level141>();
}

}  // namespace

void RegisterLevel141(SceneRegistry& registry) {
    registry.Register("Level141", BuildLevel141);
    content::RegisterSolution("Level141", "orientation LandscapeLeft\nwaitfor Correct(Clone)\n");
}

}  // namespace stories
