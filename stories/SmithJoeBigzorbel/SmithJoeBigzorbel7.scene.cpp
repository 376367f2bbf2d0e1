// The laboratory's store room. A zorbel hides under a cardboard box on the floor; the grille of
// the ventilation shaft is in the wall. Up the shaft, the zorbel's cloud turns into a zombie.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel7() {
    LevelScreen s = BeginLevel("bigzorbel7_store_room");
    GameObject* vent = Picture(s.root, "Ventilation", {260, 420}, {260, 180}, false);
    GameObject* zombie = Picture(s.root, "Zombie", {260, 720}, {280, 420}, false);
    zombie->SetActive(false);
    auto faces = Looks(s.root, {"SmithWorried", "SmithGlad"}, {-300, -300}, {300, 600});
    GameObject* zorbel = Picture(s.root, "zorbel", {200, -640}, {130, 130});
    // The box hides the zorbel: it takes the touches until it is moved.
    GameObject* box = Picture(s.root, "Box", {200, -620}, {300, 260});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel7>();
    level->ventilation = Emitter(vent);
    level->box = Draggable(box);
    Emitter(box);
    level->zorbel = Draggable(zorbel);
    Emitter(zorbel);
    level->zombi = zombie;
    level->smithFaces = faces;
    level->kostebekIceri = Sound("bigzorbel_box_slide", 0.6f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->bulutAppear = Sound("bigzorbel_cloud", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel7(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel7", BuildSmithJoeBigzorbel7);
    content::RegisterSolution("SmithJoeBigzorbel7", "drag Box 150,180\ndrag zorbel Ventilation\n");
}

}  // namespace stories
