// A sand timer on a shelf, its sand all in the lower bulb.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level269.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel269() {
    LevelScreen s = BeginLevel("level269_shelf");
    s.level->AddComponent<game::Level269>();
    Picture(s.root, "SandTimer", {0, 0}, {360, 640}, false);
}

}  // namespace

void RegisterLevel269(SceneRegistry& registry) {
    registry.Register("Level269", BuildLevel269);
    content::RegisterSolution("Level269", "orientation PortraitUpsideDown\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories
