// A roadside meadow: Betty sits on a bench at the left with her arm hanging, a beehive hangs from a
// tree at the top right with a honey jar under it, and a road runs along the bottom where a car
// shows far off at the right. The arm turns about her shoulder.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty11() {
    LevelScreen s = BeginLevel("betty11_meadow");
    auto* level = s.level->AddComponent<game::Betty11>();
    Picture(s.root, "Road", {0, -720}, {1080, 260}, false);
    GameObject* car = Picture(s.root, "Car", {460, -640}, {420, 220}, false);
    car->transform()->SetLocalScale({0.4f, 0.4f, 1.0f});  // far down the road
    GameObject* stop = Group(s.root, "CarTarget", {120, -660});
    Picture(s.root, "Bench", {-250, -470}, {460, 120}, false);

    GameObject* betty = Picture(s.root, "Betty", {-250, -250}, {300, 560}, false);
    // The arm hangs from her shoulder, where its pivot is: it turns about the shoulder.
    GameObject* arm = Picture(betty->transform(), "Arm", {50, 160}, {340, 80});
    RectTransform* armRT = arm->rectTransform();
    armRT->SetPivot({0.0f, 0.5f});
    armRT->SetLocalEulerAngles({0.0f, 0.0f, -60.0f});
    auto* turn = arm->AddComponent<game::RotateableItem>();
    turn->Reset();
    Group(arm->transform(), "ArmHand", {130, 0}, {40, 40});
    Target(arm->transform(), "finger", {150, 0}, {70, 70});
    GameObject* swollen = Picture(arm->transform(), "FingerSwollen", {150, 0}, {110, 110}, false);
    swollen->SetActive(false);
    // Where a raised hand ends up: a little above the shoulder's level.
    Group(s.root, "ArmUp", {140, -10});

    Picture(s.root, "Tree", {420, 500}, {300, 1000}, false);
    Picture(s.root, "Beehive", {330, 660}, {200, 240}, false);
    GameObject* jar = Picture(s.root, "Honey", {330, 470}, {120, 130});
    GameObject* bee = Picture(s.root, "Bee", {330, 500}, {90, 90}, false);
    level->bee = Emitter(bee);
    bee->SetActive(false);

    level->biteAudio = Sound("betty11_sting", 0.5f);
    level->arabaAudio = Sound("betty11_car", 1.5f);
    level->beeAudio = Sound("betty11_buzz", 1.0f);
    level->honey = Draggable(jar);
    level->arm = turn;
    level->finger2 = swollen;
    level->car = car->rectTransform();
    level->carTarget = stop->rectTransform();
    level->betty = betty->rectTransform();
}

}  // namespace

void RegisterBetty11(SceneRegistry& registry) {
    registry.Register("Betty11", BuildBetty11);
    content::RegisterSolution("Betty11", "drag ArmHand ArmUp\ndrag Honey finger\n");
}

}  // namespace stories
