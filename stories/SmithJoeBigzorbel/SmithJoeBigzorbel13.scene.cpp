// The wine cellar. A long lamp hangs from a hinge on the ceiling, swung up out of reach; Joe's
// sword reaches only so high. Turned to hang straight down, the lamp can be struck: it falls
// against the old wooden door, which breaks open, and Smith comes through.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel13() {
    LevelScreen s = BeginLevel("bigzorbel13_cellar");
    auto doors = Looks(s.root, {"DoorClosed", "DoorOpen"}, {-300, 60}, {300, 560});
    GameObject* smith = Picture(s.root, "Smith", {-300, 60}, {260, 520}, false);
    smith->SetActive(false);
    GameObject* smithTo = Group(s.root, "SmithLastPos", {-120, -420});
    // The lamp turns about its hinge at its left end.
    GameObject* lamp = Picture(s.root, "Lamp", {150, 600}, {420, 60});
    lamp->rectTransform()->SetPivot({0.0f, 0.5f});
    lamp->transform()->SetEulerAngles({0.0f, 0.0f, 135.0f});
    auto* lampButton = lamp->AddComponent<game::ButtonExtended>();
    Emitter(lamp);
    GameObject* broken = Picture(s.root, "LampBroken", {150, 390}, {160, 200}, false);
    broken->SetActive(false);
    GameObject* floor = Group(s.root, "LightLastPos", {100, -760});
    auto faces = Looks(s.root, {"JoeFearful", "JoeGlad"}, {300, -540}, {260, 520});
    // Joe can lift the sword only so high.
    GameObject* reach = Group(s.root, "SwordReach", {0, -460}, {kWidth, 1000});
    GameObject* sword = Picture(s.root, "sword", {420, -620}, {70, 360});
    auto* drag = Draggable(sword);
    drag->constrainPosition = true;
    drag->constaintsRect = reach->rectTransform();
    Emitter(sword);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel13>();
    level->light3 = lampButton;
    level->brokenLight = broken;
    level->lightLastPos = floor;
    level->doorOpen = doors[1];
    level->smith = smith;
    level->smithLastPos = smithTo;
    level->sword = drag;
    level->joeFaces = faces;
    level->shift = Sound("bigzorbel_lamp_turn", 0.3f);
    level->swordSound = Sound("bigzorbel_sword", 0.4f);
    level->tahtaKirilma = Sound("bigzorbel_wood_break", 0.7f);
    level->kapiAcilma = Sound("bigzorbel_door_open", 0.8f);
    level->appear = Sound("bigzorbel_appear", 0.6f);
}

}  // namespace

void RegisterSmithJoeBigzorbel13(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel13", BuildSmithJoeBigzorbel13);
    // Two turns bring the lamp down to hang straight; the sword swings up into it.
    content::RegisterSolution("SmithJoeBigzorbel13", "tap Lamp\ntap Lamp\ndrag sword 690,1200\n");
}

}  // namespace stories
