// A man grumbling at his comb: his hair is a wig that only needs pulling up off his head.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level139.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel139() {
    LevelScreen s = BeginLevel("level139_barber");
    Picture(s.root, "Man", {0, -200}, {600, 1000}, false);
    auto* level = s.level->AddComponent<game::Level139>();
    GameObject* hair = Picture(s.root, "Hair", {0, 200}, {360, 200});
    level->hair = Draggable(hair);
}

}  // namespace

void RegisterLevel139(SceneRegistry& registry) {
    registry.Register("Level139", BuildLevel139);
    content::RegisterSolution("Level139", "drag Hair 540,1600\n");
}

}  // namespace stories
