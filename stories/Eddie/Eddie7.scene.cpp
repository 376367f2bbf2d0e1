// A beach. An elephant dozes on the sand at the left of the middle; Tom suns himself at the
// right. A crab scuttles at the bottom left and a turtle basks at the bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie7() {
    LevelScreen s = BeginLevel("eddie7_beach");
    GameObject* target = Group(s.root, "TargetPos", {520, 150});
    GameObject* resting = Picture(s.root, "Elephant", {-280, 150}, {360, 280}, false);
    GameObject* walking = Picture(s.root, "ElephantWalking", {-280, 150}, {360, 280}, false);
    walking->SetActive(false);
    GameObject* tom = Group(s.root, "Tom", {280, -420}, {200, 320});
    Picture(tom->transform(), "TomStanding", {}, {200, 320}, false);
    GameObject* tomFallen = Picture(s.root, "TomFallen", {360, -640}, {320, 160}, false);
    tomFallen->SetActive(false);
    GameObject* crab = Hitbox(Picture(s.root, "crab", {-380, -700}, {150, 100}));
    Draggable(crab);
    GameObject* turtle = Hitbox(Picture(s.root, "turtle", {40, -760}, {170, 120}));
    Draggable(turtle);

    auto* level = s.level->AddComponent<game::Eddie7>();
    level->blink = Sound("eddie7_pinch", 0.5f);
    level->elephantVoice = Sound("eddie7_trumpet", 1.5f);
    level->ziplama = Sound("eddie7_jump", 0.6f);
    level->dusme = Sound("eddie7_fall", 0.8f);
    level->elephant = Emitter(resting);
    level->elephant2 = Emitter(walking);
    level->targetPos = target;
    level->tom = tom;
    level->tom2 = tomFallen;
}

}  // namespace

void RegisterEddie7(SceneRegistry& registry) {
    registry.Register("Eddie7", BuildEddie7);
    // The turtle on the elephant's way first, then the crab at the elephant.
    content::RegisterSolution("Eddie7",
                              "drag turtle 750,1110\n"
                              "drag crab Elephant\n");
}

}  // namespace stories
