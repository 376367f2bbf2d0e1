// A pond of ducks, some hidden behind reeds: how many are there?
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "puzzles/Level15.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::TapButton;

void BuildLevel15() {
    LevelScreen s = BeginLevel("level15_pond");
    // Nine ducks, to match the level's correctValue. They run from x = -360 to 360 in steps of 90
    // and cycle through three heights, 500, 380 and 260: for i = 4, Duck5 stands at (0, 380).
    for (int i = 0; i < 9; ++i)
        Picture(s.root, "Duck" + std::to_string(i + 1), {-360.0f + 90.0f * i, 500.0f - (i % 3) * 120.0f}, {120, 100},
                false);
    // Centred on (200, 380), the reeds reach over the middles of Duck6 at (90, 260), Duck7 at
    // (180, 500) and Duck8 at (270, 380), which makes these easy to miss.
    Picture(s.root, "Reeds", {200, 380}, {300, 300}, false);
    auto* level = s.level->AddComponent<game::Level15>();
    // Starts at "0", the count the level opens with.
    level->inputField = Label(s.root, "CountField", {0, -250}, {300, 180}, "0")->GetComponent<Text>();
    level->minusButton = TapButton(s.root, "Minus", {-300, -250}, {180, 180});
    level->plusButton = TapButton(s.root, "Plus", {300, -250}, {180, 180});
    level->submitButton = TapButton(s.root, "Submit", {0, -550}, {400, 180});
    level->correctIconPrefab = puzzles::scene::EffectPrefab("CorrectIcon", 1.5f);
    level->wrongIconPrefab = puzzles::scene::EffectPrefab("WrongIcon", 1.0f);
}

}  // namespace

void RegisterLevel15(SceneRegistry& registry) {
    registry.Register("Level15", BuildLevel15);
    // Nine taps of Plus bring the count from zero to the answer before the submit.
    content::RegisterSolution("Level15",
                              "tap Plus\ntap Plus\ntap Plus\ntap Plus\ntap Plus\ntap Plus\ntap Plus\ntap Plus\n"
                              "tap Plus\ntap Submit\n");
}

}  // namespace stories
