// Her bedroom at night. The bed stands at the bottom left under the ceiling lamp, the light
// switch is on the right wall, a chest of drawers stands at the bottom right, and her sports bag
// waits by the door on the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An arm turning about the shoulder at its bottom.
GameObject* Fitness18Arm(Transform* body, const char* name, Vector2 shoulder) {
    GameObject* arm = Picture(body, name, shoulder, {50, 220}, false);
    arm->rectTransform()->SetPivot({0.5f, 0.0f});
    return arm;
}

void BuildFitness18() {
    LevelScreen s = BeginLevel("fitness18_bedroom");
    auto* level = s.level->AddComponent<game::Fitness18>();
    GameObject* lamp = Picture(s.root, "Lamp", {-200, 620}, {160, 200}, false);
    Zone(s.root, "lampTrig", {-200, 600}, {140, 140});
    GameObject* bed = Picture(s.root, "Bed", {-200, -300}, {560, 320}, false);
    GameObject* toSwitch = Group(s.root, "BySwitch", {300, -60}, {200, 520});
    GameObject* door = Group(s.root, "ByTheBag", {-420, -120}, {200, 520});
    Picture(s.root, "SportsBag", {-430, -420}, {180, 120}, false);
    GameObject* lightSwitch = Picture(s.root, "Switch", {440, 120}, {110, 160});

    GameObject* walking = Picture(s.root, "GirlWalking", {-200, -160}, {200, 520}, false);
    GameObject* walkingArm = Fitness18Arm(walking->transform(), "GirlWalkingArm", {40, 120});
    walking->SetActive(false);
    GameObject* reaching = Picture(s.root, "GirlReaching", {-200, -220}, {460, 240}, false);
    GameObject* reachingArm = Fitness18Arm(reaching->transform(), "GirlReachingArm", {40, 60});
    GameObject* bulbInHand = Picture(reachingArm->transform(), "BulbInHand", {0, 120}, {60, 80}, false);
    bulbInHand->SetActive(false);
    reaching->SetActive(false);

    Picture(s.root, "Chest", {320, -640}, {360, 380}, false);
    GameObject* shut = Picture(s.root, "Drawer", {320, -560}, {300, 120});
    GameObject* open = Picture(s.root, "DrawerOpen", {320, -600}, {320, 200}, false);
    open->SetActive(false);
    GameObject* bulb = Picture(s.root, "NewBulb", {320, -580}, {80, 110});
    Draggable(bulb);
    bulb->SetActive(false);

    level->openDrawerAudio = Sound("fitness18_drawer", 0.6f);
    level->removeBulbAudio = Sound("fitness18_bulb_out", 0.5f);
    level->moveAudio = Sound("fitness18_steps", 1.0f);
    level->drawer1 = shut->AddComponent<game::ButtonExtended>();
    level->drawer1->interactable = false;
    level->drawer2 = {open, bulb};
    level->lampDrag = Emitter(bulb);
    level->btn = lightSwitch->AddComponent<game::ButtonExtended>();
    level->btnImage = lightSwitch->GetComponent<Image>();
    level->btnOn = Sprite::Named("fitness18_switch_on", 110, 160);
    level->btnOff = Sprite::Named("fitness18_switch_off", 110, 160);
    level->btnImage->SetSprite(level->btnOff);
    level->lamp = lamp->GetComponent<Image>();
    level->lampOn = Sprite::Named("fitness18_lamp_on", 160, 200);
    level->lampOff = Sprite::Named("fitness18_lamp_off", 160, 200);
    level->lampNull = Sprite::Named("fitness18_lamp_empty", 160, 200);
    level->lamp->SetSprite(level->lampOff);
    level->bed = bed->GetComponent<Image>();
    level->bedFull = Sprite::Named("fitness18_bed_asleep", 560, 320);
    level->bedEmpty = Sprite::Named("fitness18_bed_empty", 560, 320);
    level->bed->SetSprite(level->bedFull);
    level->girlWalking = walking->rectTransform();
    level->girlWalkingArm = walkingArm->rectTransform();
    level->girlWalkingTarget = toSwitch->rectTransform();
    level->girlOnBed = reaching;
    level->girlOnBedArm = reachingArm->rectTransform();
    level->lampInHand = bulbInHand;
    level->girlTarget2 = door->rectTransform();
}

}  // namespace

void RegisterFitness18(SceneRegistry& registry) {
    registry.Register("Fitness18", BuildFitness18);
    // The switch answers again once she is back in bed, the drawer once she has taken the bulb,
    // and the new bulb is there once the drawer is open: each move is tried until it takes.
    content::RegisterSolution("Fitness18",
                              "while Fitness18\n"
                              "tap Switch\n"
                              "tap Drawer\n"
                              "drag NewBulb lampTrig\n"
                              "wait 0.5\n"
                              "end\n");
}

}  // namespace stories
