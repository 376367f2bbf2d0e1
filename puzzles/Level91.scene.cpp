// A frog sits by a pond under a big round button.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level91.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel91() {
    LevelScreen s = BeginLevel("level91_pond");
    auto* level = s.level->AddComponent<game::Level91>();
    level->frog1 = Picture(s.root, "FrogSitting", {0, 250}, {360, 300}, false);
    level->frog2 = Picture(s.root, "FrogJumping", {0, 650}, {360, 420}, false);
    // Starts hidden because Level91 shows it at the win, which is also what the solution waits
    // for.
    level->frog2->SetActive(false);
    // Level91::Start adds no listeners when btn is unset, so it has to be assigned before Start
    // runs.
    level->btn = puzzles::scene::PressButton(s.root, "Button", {0, -500}, {360, 360});
}

}  // namespace

void RegisterLevel91(SceneRegistry& registry) {
    registry.Register("Level91", BuildLevel91);
    // The lift comes last: letting go before maxTime is reached would put the count back to zero.
    content::RegisterSolution("Level91", "press Button\nwaitfor FrogJumping\nlift\n");
}

}  // namespace stories
