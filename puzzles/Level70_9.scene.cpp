// A big six stands on a plinth under the sign "Make it a nine".
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level70_9.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel70_9() {
    LevelScreen s = BeginLevel("level70_plinth");
    Picture(s.root, "Plinth", {0, -450}, {500, 200}, false);
    game::ButtonExtended* digit = puzzles::scene::PressButton(s.root, "Digit", {0, 0}, {360, 520});
    digit->gameObject()->AddComponent<game::Level70_9>()->canvas = s.root;
}

}  // namespace

void RegisterLevel70_9(SceneRegistry& registry) {
    registry.Register("Level70_9", BuildLevel70_9);
    // Pressed at its middle and swept round to its left: upside down.
    content::RegisterSolution("Level70_9", "press Digit 240,960\nlift\n");
}

}  // namespace stories
