// A street at night: a werewolf prowls below a balcony where a woman jumps with fright; Joe's car
// stands at the kerb. The car is opened, Joe stands on the boot lid, and the lid flung open throws
// him over the wolf onto the balcony.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe12() {
    LevelScreen s = BeginLevel("joe12_street");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::Joe12>();
    Picture(root, "Balcony", {330, 500}, {360, 60}, false);
    GameObject* woman = Picture(root, "Woman", {360, 660}, {150, 260}, false);
    GameObject* wolf = Picture(root, "Wolf", {260, -250}, {300, 260}, false);
    GameObject* car = Picture(root, "Car", {-170, -560}, {620, 300});
    // The boot lid turns on its hinge at the roof end.
    GameObject* lid = Picture(car->transform(), "Lid", {-60, 150}, {240, 40}, false);
    lid->rectTransform()->SetPivot({1.0f, 0.5f});
    Zone(lid->transform(), "baggagelid", {0, 110}, {200, 80});
    GameObject* joe = Picture(root, "Joe", {300, -800}, {150, 240});
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 80}, {100, 90}, false);
    level->joe = Emitter(joe);
    Draggable(joe);
    GameObject* peak = Group(root, "JumpPeak", {-40, 700});
    GameObject* landing = Group(root, "JumpEnd", {230, 600});
    landing->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    level->btn = car->AddComponent<game::ButtonExtended>();
    level->car = car->GetComponent<Image>();
    level->carOpen = Sprite::Named("joe12_car_open", 620, 300);
    level->lid = lid->transform();
    level->joeTargetPos = {peak->transform(), landing->transform()};
    level->woman = woman->rectTransform();
    level->wolf = wolf->rectTransform();
    level->joeFace = face->GetComponent<Image>();
    level->joeHappy = Sprite::Named("joe12_joe_face_happy", 100, 90);
    level->doorAudio = Sound("joe12_car_door", 0.5f);
    level->jumpAudio = Sound("joe12_jump", 0.8f);
}

}  // namespace

void RegisterJoe12(SceneRegistry& registry) {
    registry.Register("Joe12", BuildJoe12);
    // The first press opens the car, the second the lid under Joe.
    content::RegisterSolution("Joe12", "tap Car\ndrag Joe baggagelid\ntap Car\n");
}

}  // namespace stories
