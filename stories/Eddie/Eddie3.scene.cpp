// A harbour street at night. Eddie runs along the quay wall on the left; the guards chase him on
// the road below. Ahead, a drawbridge joins the road to the quay when it is down; it can be pulled
// up and let down again.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie3() {
    LevelScreen s = BeginLevel("eddie3_harbour");
    GameObject* pos1 = Group(s.root, "Pos1", {100, -200});
    GameObject* pos2 = Group(s.root, "Pos2", {460, -200});
    GameObject* down = Group(s.root, "BuildingDownPos", {100, -300});
    GameObject* building = Picture(s.root, "Building", {100, -330}, {240, 420});
    game::DraggableItem* lift = Draggable(building);
    lift->dragType = game::DraggableItem::DragType::Vertical;
    GameObject* eddie = Picture(s.root, "Eddie", {-250, -200}, {150, 250}, false);
    GameObject* guards = Group(s.root, "Guards", {-480, -450}, {280, 200});
    Hitbox(Picture(guards->transform(), "guard", {-60, 0}, {110, 200}, false));
    Hitbox(Picture(guards->transform(), "guard", {60, 0}, {110, 200}, false));

    auto* level = s.level->AddComponent<game::Eddie3>();
    level->siren = Sound("eddie3_siren", 1.2f);
    level->disappear = Sound("eddie3_lift", 0.6f);
    level->manLaugh = Sound("eddie3_laugh", 1.5f);
    level->eddie = Emitter(eddie);
    level->guards = guards;
    level->pos1 = pos1;
    level->pos2 = pos2;
    level->building = building;
    level->buildingDownPos = down;
}

}  // namespace

void RegisterEddie3(SceneRegistry& registry) {
    registry.Register("Eddie3", BuildEddie3);
    // Up before the guards reach it, and left up.
    content::RegisterSolution("Eddie3", "drag Building 640,1300\n");
}

}  // namespace stories
