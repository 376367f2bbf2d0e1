// Six blue buttons and one red one scattered on a board; the question asks for the blue ones.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/Level20.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Six blue buttons must match the starting count of 6 in Level20: each press takes one off, and
// the win comes when it reaches exactly 0.
void BuildLevel20() {
    LevelScreen s = BeginLevel("level20_board");
    auto* level = s.level->AddComponent<game::Level20>();
    level->question = Label(s.root, "Question", {0, 750}, {950, 200}, "")->GetComponent<Text>();
    const Vector2 spots[] = {{-300, 350}, {250, 450}, {-100, 50}, {320, -150}, {-320, -400}, {150, -550}};
    for (int i = 0; i < 6; ++i)
        level->blueButtons.push_back(puzzles::scene::TapButton(s.root, "Blue" + std::to_string(i + 1), spots[i], {200, 200}));
    // Red goes into its own field, not into blueButtons, so pressing it leaves the count alone.
    level->redButton = puzzles::scene::TapButton(s.root, "Red", {0, -250}, {200, 200});
    level->corr = puzzles::scene::EffectPrefab("Level20Correct", 3.0f);
}

}  // namespace

void RegisterLevel20(SceneRegistry& registry) {
    registry.Register("Level20", BuildLevel20);
    // Each blue button is tapped once, which takes the count from 6 to 0; the order makes no
    // difference to the level.
    content::RegisterSolution("Level20", "tap Blue1\ntap Blue2\ntap Blue3\ntap Blue4\ntap Blue5\ntap Blue6\n");
}

}  // namespace stories
