// A marble maze in a box: turned one way the marble rolls to the corner, turned over it drops
// into the hole.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level208.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel208() {
    LevelScreen s = BeginLevel("level208_table");
    auto* level = s.level->AddComponent<game::Level208>();
    for (int i = 0; i < 3; ++i) {
        GameObject* box = Picture(s.root, "MazeStage" + std::to_string(i + 1), {0, 0}, {900, 900}, false);
        box->SetActive(i == 0);
        level->boxes.push_back(box);
    }
    level->rotateSound = Sound("level208_roll", 0.6f);
    level->rotateSound2 = Sound("level208_drop", 0.6f);
}

}  // namespace

void RegisterLevel208(SceneRegistry& registry) {
    registry.Register("Level208", BuildLevel208);
    content::RegisterSolution("Level208",
                              "orientation LandscapeRight\nwaitfor MazeStage2\norientation PortraitUpsideDown\n"
                              "waitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories
