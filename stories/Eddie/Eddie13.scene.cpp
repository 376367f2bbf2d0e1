// A park path running from the top left down to Eddie at the bottom right; Jack sets off towards
// him along it. On the lawn to the right a tuft of grass hides a sewer lid, and the lid the hole.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie13() {
    LevelScreen s = BeginLevel("eddie13_park");
    GameObject* eddie = Picture(s.root, "Eddie", {250, -650}, {200, 320}, false);
    GameObject* jack = Hitbox(Picture(s.root, "jack", {-350, 750}, {160, 280}, false));
    // Bottom to top: the hole, its lid, the grass; a finger finds the top one first.
    GameObject* hole = Picture(s.root, "hole", {300, 250}, {220, 120});
    GameObject* mask = Group(hole->transform(), "HoleMask", {0, 0}, {220, 120});
    Draggable(hole);
    GameObject* lid = Picture(s.root, "SewerLid", {300, 250}, {230, 130});
    GameObject* grass = Picture(s.root, "Grass", {300, 260}, {300, 200});

    auto* level = s.level->AddComponent<game::Eddie13>();
    level->bulutAppear = Sound("eddie13_grass", 0.5f);
    level->open = Sound("eddie13_lid", 0.5f);
    level->pickup = Sound("eddie13_pickup", 0.3f);
    level->yerlesme = Sound("eddie13_put", 0.4f);
    level->yereDusme = Sound("eddie13_fall", 1.0f);
    level->manLaugh = Sound("eddie13_laugh", 1.5f);
    level->jack = jack;
    level->eddie = Emitter(eddie);
    level->hole = Emitter(hole);
    level->holeMask = mask->transform();
    level->grass = Draggable(grass);
    level->sewerLid = Draggable(lid);
}

}  // namespace

void RegisterEddie13(SceneRegistry& registry) {
    registry.Register("Eddie13", BuildEddie13);
    // The grass and the lid off the lawn, clear of his path; then the hole under his feet.
    content::RegisterSolution("Eddie13",
                              "drag Grass 150,500\n"
                              "drag SewerLid 180,250\n"
                              "drag hole jack\n");
}

}  // namespace stories
