// A corridor of three doors, each under its own lamp, and a lever of three positions that opens
// one door at a time. Smith must get through door 1, but its lamp is broken and the room behind
// stays dark; the lamp over door 3 works.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds the pictures first and then hands them to the level component. Some names matter beyond
// this function: OnBrokenLight compares with "light3", and the solution below finds lamps, handles
// and open doors by name.
void BuildSmithJoeBigzorbel5() {
    LevelScreen s = BeginLevel("bigzorbel5_corridor");
    // One x for each door, shared by its closed and open pictures, its lights and its lamp, so
    // that a column stays lined up.
    const float xs[] = {-340, 0, 340};
    GameObject* open[3];
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Picture(s.root, "Door" + n, {xs[i], 100}, {280, 540}, false);
        // Same place and size as the closed door, which is never hidden. Showing or hiding this
        // picture is all it takes to open or shut the door.
        open[i] = Picture(s.root, "DoorOpen" + n, {xs[i], 100}, {280, 540}, false);
        open[i]->SetActive(false);
    }
    GameObject* light1 = Picture(s.root, "Room1Light", {xs[0], 100}, {240, 500}, false);
    light1->SetActive(false);
    GameObject* glow2 = Picture(s.root, "Room2Light", {xs[1], 100}, {240, 500}, false);
    GameObject* lamp2 = Picture(s.root, "Lamp2Glow", {xs[1], 420}, {160, 120}, false);
    GameObject* glow3 = Picture(s.root, "Room3Light", {xs[2], 100}, {240, 500}, false);
    // Everything starts dark and shut, although the lever stands at position 1; the first press
    // opens door 2.
    for (GameObject* go : {glow2, lamp2, glow3}) go->SetActive(false);
    Picture(s.root, "Lamp2", {xs[1], 430}, {90, 110}, false);
    GameObject* broken = Picture(s.root, "BrokenLamp", {xs[0], 430}, {90, 110}, false);
    GameObject* lamp = Picture(s.root, "light3", {xs[2], 430}, {90, 110});

    Picture(s.root, "LeverBase", {300, -620}, {200, 120}, false);
    GameObject* handles[3];
    for (int i = 0; i < 3; ++i) {
        // Gives x = 240, 300 and 360, spread evenly about the lever base at 300.
        handles[i] = Picture(s.root, "Handle" + std::to_string(i + 1), {300.0f - 60.0f + 60.0f * static_cast<float>(i), -520},
                             {80, 200});
        handles[i]->AddComponent<game::ButtonExtended>();
        // Exactly one handle shows at a time, starting with the first. The level's handlers keep
        // to this by swapping one handle for the next.
        handles[i]->SetActive(i == 0);
    }
    auto faces = Looks(s.root, {"SmithWorried", "SmithGlad"}, {-300, -560}, {300, 600});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel5>();
    level->handle1 = handles[0]->GetComponent<game::ButtonExtended>();
    level->handle2 = handles[1]->GetComponent<game::ButtonExtended>();
    level->handle3 = handles[2]->GetComponent<game::ButtonExtended>();
    level->doorOpen1 = open[0];
    level->doorOpen2 = open[1];
    level->doorOpen3 = open[2];
    level->light1 = light1;
    // Door 2 has two lights, the room and the glow round its lamp, while door 3 has only the room.
    // The level takes lists so that it can switch either set in one call.
    level->lights2 = {glow2, lamp2};
    level->lights3 = {glow3};
    level->brokenLight = Emitter(broken);
    level->light3 = Draggable(lamp);
    // Both lamps go through Emitter, but the level listens only on the broken one, so this result
    // is not kept.
    Emitter(lamp);
    level->faces = faces;
    level->kapiAcilma = Sound("bigzorbel_door_open", 0.8f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
}

}  // namespace

// With the lamps swapped before the first tap, one round is enough: Handle1 opens door 2, Handle2
// opens door 3, and Handle3 finds door1Fixed set and wins. Each waitfor names a door shown by the
// same handler that brings in the next handle, so that handle is there to tap.
void RegisterSmithJoeBigzorbel5(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel5", BuildSmithJoeBigzorbel5);
    // The working lamp over door 1, then the lever round to door 1 again.
    content::RegisterSolution("SmithJoeBigzorbel5",
                              "drag light3 BrokenLamp\ntap Handle1\nwaitfor DoorOpen2\ntap Handle2\nwaitfor DoorOpen3\ntap Handle3\n");
}

}  // namespace stories
