// "Do not press the button", says the sign; one big red button stands under it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level65_Buton.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel65_Buton() {
    LevelScreen s = BeginLevel("level65_sign");
    Picture(s.root, "Sign", {0, 500}, {800, 300}, false);
    Button* button = puzzles::scene::TapButton(s.root, "RedButton", {0, -200}, {360, 360});
    // Shares the button's centre and is 460 wide against 360, so it reaches 50 units past the
    // button on every side.
    GameObject* circle = Picture(s.root, "Circle", {0, -200}, {460, 460}, false);
    // Stays hidden until the press, when the button's listener shows it.
    circle->SetActive(false);
    // Added to the button's own object because Start looks there for the Button, and wires nothing
    // if it finds none.
    button->gameObject()->AddComponent<game::Level65_Buton>()->circle = circle;
}

}  // namespace

void RegisterLevel65_Buton(SceneRegistry& registry) {
    registry.Register("Level65_Buton", BuildLevel65_Buton);
    content::RegisterSolution("Level65_Buton", "tap RedButton\n");
}

}  // namespace stories
