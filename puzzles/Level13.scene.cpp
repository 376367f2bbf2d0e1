// A wall calendar and a question: which month is the shortest? Three month buttons below.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level13.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::TapButton;

void BuildLevel13() {
    LevelScreen s = BeginLevel("level13_calendar");
    Picture(s.root, "Calendar", {0, 450}, {700, 700}, false);
    auto* level = s.level->AddComponent<game::Level13>();
    // The solution and the tests tap these objects by name. The buttons stand 200 apart and are
    // 160 high, which leaves gaps of 40.
    level->march = TapButton(s.root, "March", {0, -250}, {600, 160});
    level->feb = TapButton(s.root, "February", {0, -450}, {600, 160});
    level->may = TapButton(s.root, "May", {0, -650}, {600, 160});
    // The names carry over to the copies put on screen, where the tests look for "Cross(Clone)"
    // and "Tick(Clone)".
    level->wrong = puzzles::scene::EffectPrefab("Cross", 1.0f);
    level->corr = puzzles::scene::EffectPrefab("Tick", 2.0f);
}

}  // namespace

void RegisterLevel13(SceneRegistry& registry) {
    registry.Register("Level13", BuildLevel13);
    content::RegisterSolution("Level13", "tap February\n");
}

}  // namespace stories
