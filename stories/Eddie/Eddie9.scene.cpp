// A meadow. A cow grazes in the middle; a drop of honey glistens on a flower at the bottom
// left, and the bee that comes for it can be flown at the cow. Emily stands at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie9() {
    LevelScreen s = BeginLevel("eddie9_meadow");
    GameObject* calm = Picture(s.root, "Cow", {0, 200}, {420, 300}, false);
    GameObject* wild = Picture(s.root, "CowWild", {0, 200}, {480, 320}, false);
    wild->SetActive(false);
    Picture(s.root, "Flower", {-360, -560}, {160, 240}, false);
    GameObject* drop = Picture(s.root, "HoneyDrop", {-360, -460}, {70, 90});
    GameObject* bee = Hitbox(Picture(s.root, "bee", {-220, -380}, {90, 80}));
    Draggable(bee);
    bee->SetActive(false);
    GameObject* emily = Hitbox(Picture(s.root, "emily", {330, -560}, {180, 320}));
    Draggable(emily);
    GameObject* emilyWon = Picture(s.root, "EmilyRiding", {0, 420}, {200, 300}, false);
    emilyWon->SetActive(false);

    auto* level = s.level->AddComponent<game::Eddie9>();
    level->ariUcma = Sound("eddie9_buzz", 1.0f);
    level->blink = Sound("eddie9_sting", 0.4f);
    level->pickup = Sound("eddie9_pickup", 0.4f);
    level->yerlesme = Sound("eddie9_put", 0.4f);
    level->dogsFight = Sound("eddie9_fight", 1.5f);
    level->cow = Emitter(calm);
    level->cow2 = Emitter(wild);
    level->emilies = {emily, emilyWon};
    level->drop = Draggable(drop);
    level->bee = bee;
}

}  // namespace

void RegisterEddie9(SceneRegistry& registry) {
    registry.Register("Eddie9", BuildEddie9);
    // Emily by the cow before the sting: once it is stung she stays where she is.
    content::RegisterSolution("Eddie9",
                              "drag emily 800,1160\n"
                              "tap HoneyDrop\n"
                              "waitfor bee\n"
                              "drag bee Cow\n");
}

}  // namespace stories
