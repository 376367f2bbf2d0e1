// A chocolate egg in its cup on a breakfast table; taken out and kept out, it opens.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level100.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel100() {
    LevelScreen s = BeginLevel("level100_table");
    Picture(s.root, "EggCup", {0, -250}, {300, 200}, false);
    Zone(s.root, "EggPlace", {0, -150}, {220, 220})->SetTag("Player");
    GameObject* egg = Picture(s.root, "ChocolateEgg", {0, -150}, {180, 230});
    Draggable(egg);
    GameObject* open = Picture(egg->transform(), "OpenEgg", {}, {220, 230}, false);
    open->SetActive(false);
    auto* level = s.level->AddComponent<game::Level100>();
    level->chocolateEgg = Emitter(egg);
}

}  // namespace

void RegisterLevel100(SceneRegistry& registry) {
    registry.Register("Level100", BuildLevel100);
    content::RegisterSolution("Level100", "drag ChocolateEgg 540,1500\nwaitfor OpenEgg\n");
}

}  // namespace stories
