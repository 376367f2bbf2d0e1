// An office lobby. The secretary watches the door to the labs from her desk; the key card lies
// on the desk's corner and a vase stands on the shelf across the room. Knocked off, the vase
// breaks and she hurries over: then the card opens the door for Smith unseen.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel4() {
    LevelScreen s = BeginLevel("bigzorbel4_lobby");
    auto doors = Looks(s.root, {"DoorClosed", "DoorOpen"}, {-300, 360}, {320, 620});
    GameObject* reader = Picture(s.root, "CardReader", {-60, 380}, {90, 130}, false);
    Picture(s.root, "Shelf", {360, 320}, {300, 40}, false);
    GameObject* vase = Picture(s.root, "Vase", {360, 420}, {110, 170});
    vase->AddComponent<game::ButtonExtended>();
    GameObject* broken = Picture(s.root, "VaseBroken", {300, -420}, {200, 90}, false);
    broken->SetActive(false);

    GameObject* secretary = Group(s.root, "Secretary", {-120, -80}, {280, 520});
    auto faces = Looks(secretary->transform(), {"SecretaryCalm", "SecretaryAngry", "SecretaryStartled"}, {0, 0}, {280, 520});
    Picture(s.root, "Desk", {-60, -300}, {560, 260}, false);
    GameObject* card = Picture(s.root, "card", {140, -210}, {120, 80});
    auto* drag = Draggable(card);
    drag->autoResetPosOnRelease = true;
    drag->autoResetDur = 0.4f;
    GameObject* smith = Picture(s.root, "Smith", {-330, -620}, {260, 540}, false);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel4>();
    level->vase = vase->GetComponent<game::ButtonExtended>();
    level->vaseBroken = broken;
    level->secratery = secretary->transform();
    level->secFaces = faces;
    level->card = drag;
    Emitter(card);
    level->cardReader = Emitter(reader);
    level->doors = doors;
    level->smith = smith->transform();
    level->yereDusme = Sound("bigzorbel_fall", 0.6f);
    level->kapakYereDusme = Sound("bigzorbel_vase_break", 0.5f);
    level->reginaOh = Sound("bigzorbel_secretary_oh", 0.7f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->kapiAcilma = Sound("bigzorbel_door_open", 0.8f);
    level->appearUzun = Sound("bigzorbel_walk_long", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel4(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel4", BuildSmithJoeBigzorbel4);
    // The vase must lie broken before the card is used.
    content::RegisterSolution("SmithJoeBigzorbel4", "tap Vase\nwaitfor VaseBroken\ndrag card CardReader\n");
}

}  // namespace stories
