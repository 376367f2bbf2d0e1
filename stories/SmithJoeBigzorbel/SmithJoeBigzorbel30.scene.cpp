// Bigzorbel's throne. He sits in a glass dome at the top, fed by two glowing pipes that come in
// from either side; Joe stands at the bottom left with his sword, Smith at the bottom right.
// The sword drawn through both pipes breaks the dome's power: Bigzorbel jumps out and comes for
// Smith, and his head, pinched apart, swells until he topples.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel30.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel30() {
    LevelScreen s = BeginLevel("bigzorbel30_throne");
    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel30>();
    GameObject* magic = Picture(s.root, "Magic", {0, 720}, {700, 200}, false);
    const char* sides[] = {"Pipe1", "Pipe2"};
    for (int i = 0; i < 2; ++i) {
        const Vector2 at{i == 0 ? -360.0f : 360.0f, 420.0f};
        GameObject* pipe = Picture(s.root, sides[i], at, {90, 460}, false);
        GameObject* cut = Picture(s.root, std::string(sides[i]) + "Broken", at, {90, 460}, false);
        cut->SetActive(false);
        (i == 0 ? level->pipe1 : level->pipe2) = Emitter(pipe);
        (i == 0 ? level->pipe1broken : level->pipe2broken) = cut;
    }
    GameObject* big = Picture(s.root, "Bigzorbel", {0, 380}, {200, 340}, false);
    level->bigzorbel = Emitter(big);
    GameObject* head = Picture(big->transform(), "BiggerHead", {0, 120}, {170, 170});
    auto* pinch = head->AddComponent<game::PinchableItem>();
    pinch->scaleMin = 1.0f;
    pinch->scaleMax = 1.6f;
    head->SetActive(false);
    GameObject* huge = Picture(big->transform(), "BiggestHead", {0, 160}, {300, 300}, false);
    huge->SetActive(false);
    level->fanusFront = Picture(s.root, "DomeFront", {0, 400}, {360, 480}, false);
    level->bbPos = Group(s.root, "BigzorbelPos", {-250, 0});

    GameObject* smith = Picture(s.root, "smith", {380, -640}, {200, 420}, false);
    Hitbox(smith);
    level->smithFaces = Looks(smith->transform(), {"SmithCalm", "SmithScared", "SmithGlad"}, {0, 150}, {130, 130});
    GameObject* joe = Picture(s.root, "Joe", {-380, -640}, {200, 420}, false);
    level->joeFaces = Looks(joe->transform(), {"JoeCalm", "JoeScared", "JoeGlad"}, {0, 150}, {130, 130});
    GameObject* blade = Picture(s.root, "joeSword", {-230, -560}, {50, 260});
    level->joeSword = Draggable(blade);
    Hitbox(blade);

    level->magic = magic;
    level->biggerHead = pinch;
    level->biggestHead = huge;
    level->smith = smith;
    level->elektrik = Sound("bigzorbel_electric", 1.5f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->sword = Sound("bigzorbel_sword", 0.4f);
    level->ziplama = Sound("bigzorbel_jump", 0.5f);
    level->evilLaugh = Sound("bigzorbel_evil_laugh", 1.5f);
    level->dogFight = Sound("bigzorbel_fight", 1.5f);
    level->peynirFall = Sound("bigzorbel_head_grow", 0.5f);
    level->evilOhNo = Sound("bigzorbel_evil_oh_no", 1.0f);
    level->yereDusme = Sound("bigzorbel_fall", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel30(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel30", BuildSmithJoeBigzorbel30);
    // The sword through both pipes; once the head shows, pinched far apart.
    content::RegisterSolution("SmithJoeBigzorbel30",
                              "drag joeSword Pipe1 0.4\ndrag joeSword Pipe2 0.4\nwaitfor BiggerHead\npinch BiggerHead 60 240 0.5\n");
}

}  // namespace stories
