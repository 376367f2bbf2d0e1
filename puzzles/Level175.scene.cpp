// A house with a closed window high up and a stone lying in the grass.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level175.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel175() {
    LevelScreen s = BeginLevel("level175_house");
    s.level->AddComponent<game::Level175>();
    Picture(s.root, "House", {0, 300}, {900, 1000}, false);
    // The whole and the broken window share position and size, so hiding one and showing the other
    // looks like a change in place.
    GameObject* whole = Target(s.root, "Window", {0, 450}, {300, 300});
    GameObject* broken = Picture(s.root, "WindowBroken", {0, 450}, {300, 300}, false);
    broken->SetActive(false);
    GameObject* stone = Picture(s.root, "Stone", {-250, -700}, {140, 110});
    Draggable(stone);
    Emitter(stone);
    // This sits on the stone itself because its handler looks up the DraggableItem on its own
    // object; the two windows are handed over here, and the handler would silently skip one left
    // null.
    auto* hit = stone->AddComponent<game::Level175_Stone>();
    hit->windowNormal = whole;
    hit->windowBroke = broken;
}

}  // namespace

void RegisterLevel175(SceneRegistry& registry) {
    registry.Register("Level175", BuildLevel175);
    content::RegisterSolution("Level175", "drag Stone Window\n");
}

}  // namespace stories
