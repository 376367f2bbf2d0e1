// "What is the biggest number?" over a wall of numbers, an 8 among them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level92.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel92() {
    LevelScreen s = BeginLevel("level92_wall");
    auto* level = s.level->AddComponent<game::Level92>();
    const char* numbers[] = {"Number99", "Number1000", "Number7", "Number100", "Number500"};
    // Matched to numbers by index, so Number99 goes to (-300, 450). The sixth spot of the grid,
    // bottom right, is left for the 8.
    const Vector2 places[] = {{-300, 450}, {300, 450}, {-300, 0}, {300, 0}, {-300, -450}};
    // The bound must follow the length of both arrays.
    for (int i = 0; i < 5; ++i) level->buttons.push_back(puzzles::scene::TapButton(s.root, numbers[i], places[i], {300, 300}));
    // Kept out of buttons, or Start would give it the decoys' wrong mark as well.
    level->_8 = puzzles::scene::TapButton(s.root, "Number8", {300, -450}, {300, 300});
}

}  // namespace

void RegisterLevel92(SceneRegistry& registry) {
    registry.Register("Level92", BuildLevel92);
    // The wait lets Update read the new orientation before the tap; or_ starts as Portrait, which
    // marks the 8 wrong.
    content::RegisterSolution("Level92", "orientation LandscapeLeft\nwait 0.1\ntap Number8\n");
}

}  // namespace stories
