// The hall of the house at bedtime. Three doors along the top: the parents' bedroom, the girl's
// room and the garage; the father, the mother, the girl and the boy stand about the hall, and a
// box of their things sits in the middle of the floor.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily20() {
    LevelScreen s = BeginLevel("family20_hall");
    auto* level = s.level->AddComponent<game::Family20>();
    Target(s.root, "doorBed", {-330, 620}, {240, 420});
    Target(s.root, "doorGirl", {0, 620}, {240, 420});
    Target(s.root, "doorCar", {330, 620}, {240, 420});
    GameObject* dad = Picture(s.root, "Dad", {-380, 80}, {200, 460}, false);
    GameObject* mom = Picture(s.root, "Mom", {-150, 60}, {190, 430}, false);
    GameObject* girl = Picture(s.root, "Girl", {150, 20}, {160, 340}, false);
    GameObject* boy = Picture(s.root, "Boy", {380, 10}, {150, 320}, false);
    GameObject* box = Picture(s.root, "Box", {0, -420}, {300, 220});
    // Where each thing lands when it comes out of the box: the floor around it.
    const char* things[] = {"briefcase", "headphones", "baby", "toy"};
    const Vector2 at[] = {{-350, -650}, {-330, -330}, {330, -330}, {350, -650}};
    for (int i = 0; i < 4; ++i) {
        GameObject* thing = Picture(s.root, things[i], at[i], {150, 130});
        Draggable(thing);
        level->items.push_back(Emitter(thing));
        thing->SetActive(false);
    }

    level->humanDisappearAudio = Sound("family20_gone", 0.4f);
    level->humanSlideAudio = Sound("family20_walk", 1.0f);
    level->putItemToRoomAudio = Sound("family20_put", 0.4f);
    level->boxClickAudio = Sound("family20_box", 0.3f);
    level->dad = dad->rectTransform();
    level->mom = mom->rectTransform();
    level->girl = girl->rectTransform();
    level->boy = boy->rectTransform();
    level->box = box->AddComponent<game::ButtonExtended>();
}

}  // namespace

void RegisterFamily20(SceneRegistry& registry) {
    registry.Register("Family20", BuildFamily20);
    // Whatever comes out of the box goes to its owner's door, until the house is asleep.
    content::RegisterSolution("Family20",
                              "while Family20\n"
                              "tap Box\n"
                              "wait 0.6\n"
                              "drag briefcase doorBed\n"
                              "drag headphones doorBed\n"
                              "drag baby doorGirl\n"
                              "drag toy doorCar\n"
                              "end\n");
}

}  // namespace stories
