// A back street seen from above. A guard walks up and down the pavement at the top; an open sewer
// lies at the bottom under its lid. The lid comes off, and the hole itself can be dragged into
// his way.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie1() {
    LevelScreen s = BeginLevel("eddie1_street");
    GameObject* from = Group(s.root, "GuardPos", {-380, 420});
    GameObject* to = Group(s.root, "GuardPos2", {380, 420});
    Picture(s.root, "Eddie", {0, -120}, {200, 320}, false);
    GameObject* hole = Picture(s.root, "hole", {-250, -620}, {220, 140});
    Draggable(hole);
    GameObject* lid = Picture(s.root, "SewerLid", {-250, -620}, {240, 160});
    GameObject* guard = Hitbox(Picture(s.root, "guard", {380, 420}, {160, 300}, false));

    auto* level = s.level->AddComponent<game::Eddie1>();
    level->open = Sound("eddie1_lid", 0.5f);
    level->pickup = Sound("eddie1_pickup", 0.4f);
    level->yerlesmeTom = Sound("eddie1_put", 0.4f);
    level->yereDusme = Sound("eddie1_fall", 1.2f);
    level->manLaugh = Sound("eddie1_laugh", 1.5f);
    level->guard = guard;
    level->guardPos = from;
    level->guardPos2 = to;
    level->hole = Emitter(hole);
    level->sewerLid = Draggable(lid);
}

}  // namespace

void RegisterEddie1(SceneRegistry& registry) {
    registry.Register("Eddie1", BuildEddie1);
    // The lid off first: it lies over the hole.
    content::RegisterSolution("Eddie1",
                              "drag SewerLid 840,500\n"
                              "drag hole 540,1380\n");
}

}  // namespace stories
