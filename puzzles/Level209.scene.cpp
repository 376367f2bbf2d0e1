// A sad lunch box with its lid shut, and a donut beside it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level209.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel209() {
    LevelScreen s = BeginLevel("level209_table");
    auto* level = s.level->AddComponent<game::Level209>();
    Picture(s.root, "LunchBox", {0, -250}, {600, 400}, false);
    level->sad = Picture(s.root, "BoxSad", {0, -250}, {200, 120}, false);
    level->happy = Picture(s.root, "BoxHappy", {0, -250}, {200, 120}, false);
    level->happy->SetActive(false);
    // The inside takes the donut only once the lid is off (bound to the lid's click).
    Ref<GameObject> inside = Zone(s.root, "BoxInside", {0, -200}, {450, 250});
    inside->SetActive(false);
    level->kapak = puzzles::scene::TapButton(s.root, "Lid", {0, -50}, {620, 160});
    level->kapak->onClick.AddListener([inside] {
        if (inside) inside->SetActive(true);
    });
    GameObject* donut = Picture(s.root, "Donut", {250, 500}, {220, 220});
    Draggable(donut);
    level->donut = Emitter(donut);
    level->openSound = Sound("level209_open", 0.5f);
}

}  // namespace

void RegisterLevel209(SceneRegistry& registry) {
    registry.Register("Level209", BuildLevel209);
    content::RegisterSolution("Level209", "tap Lid\ndrag Donut BoxInside\n");
}

}  // namespace stories
