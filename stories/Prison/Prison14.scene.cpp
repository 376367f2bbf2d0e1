// The guard room. The guard sits reading at his desk in the middle, his back to the switch panel
// on the right wall that works the cell door at the left. A mouse hole sits in the skirting board
// under the desk.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Prison/Prison14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The level component is added first so that the switches can go into its btns as they are made;
// most other references are handed over at the end, once their pictures exist. Prison14::Start
// hooks up mouseBtn and btns, so both must be filled before it runs.
void BuildPrison14() {
    LevelScreen s = BeginLevel("prison14_guard_room");
    auto* level = s.level->AddComponent<game::Prison14>();
    auto doors = Looks(s.root, {"CellDoorShut", "CellDoorOpen"}, {-380, 100}, {280, 620});
    auto faces = Looks(s.root, {"PrisonerBehindBars", "PrisonerOut"}, {-380, 60}, {200, 420});
    GameObject* guard = Picture(s.root, "Guard", {0, -150}, {260, 480}, false);
    // A group of its own under the guard, so Pressed can mirror the head, whichever face it shows,
    // without turning the body.
    GameObject* head = Group(guard->transform(), "GuardHead", {0, 170}, {150, 150});
    auto guardFaces = Looks(head->transform(), {"GuardReading", "GuardScreaming"}, {}, {150, 150});
    // Starts as the guard's child and so follows his jump; LetMouseOut then detaches it and sends
    // it to paperSpot.
    GameObject* paper = Picture(guard->transform(), "Newspaper", {0, 40}, {180, 120}, false);
    GameObject* paperSpot = Group(s.root, "PaperOnFloor", {60, -760}, {20, 20});
    Picture(s.root, "Desk", {0, -420}, {420, 200}, false);
    GameObject* hole = Picture(s.root, "MouseHole", {-60, -640}, {120, 90});
    GameObject* mouse = Picture(s.root, "Mouse", {60, -640}, {100, 60}, false);
    mouse->SetActive(false);

    Picture(s.root, "SwitchPanel", {380, 250}, {240, 560}, false);
    // The same value goes to the switches and to spriteOff, because Pressed tells off from on by
    // comparing sprites.
    const Sprite off = Sprite::Named("prison14_switch_off", 90, 70);
    // Creation order is the index Pressed receives, and the winning pattern depends on it. Switch0
    // sits at y 450 and Switch5 at y 50, which centres the row on the panel at 250.
    for (int i = 0; i < 6; ++i) {
        GameObject* sw = Picture(s.root, "Switch" + std::to_string(i), {380, 450 - 80.0f * i}, {90, 70});
        sw->GetComponent<Image>()->SetSprite(off);
        sw->AddComponent<game::ButtonExtended>();
        level->btns.emplace_back(sw->GetComponent<Image>());
    }

    level->doorAudio = Sound("prison14_door", 1.2f);
    level->btnAudio = Sound("prison14_switch", 0.2f);
    level->scareAudio = Sound("prison14_scream", 1.0f);
    level->mouseAppearAudio = Sound("prison14_squeak", 0.5f);
    level->mouseBtn = hole->AddComponent<game::ButtonExtended>();
    level->mouse = mouse;
    level->spriteOff = off;
    level->spriteOn = Sprite::Named("prison14_switch_on", 90, 70);
    level->head = head->transform();
    level->guy = guard->rectTransform();
    level->guyFace1 = guardFaces[0];
    level->guyFace2 = guardFaces[1];
    level->door1 = doors[0];
    level->door2 = doors[1];
    level->paperS2 = Sprite::Named("prison14_paper_dropped", 180, 120);
    level->paper = paper->rectTransform();
    level->paper2 = paperSpot->rectTransform();
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

// The wait in the solution matters: isScared is set in the same callback that swaps in
// GuardScreaming, and a switch tapped earlier loses. Switches 1, 3 and 5 start off and need no
// tap.
void RegisterPrison14(SceneRegistry& registry) {
    registry.Register("Prison14", BuildPrison14);
    // The mouse first; once the guard screams he runs, and the odd switches go on.
    content::RegisterSolution("Prison14",
                              "tap MouseHole\n"
                              "waitfor GuardScreaming\n"
                              "tap Switch0\n"
                              "tap Switch2\n"
                              "tap Switch4\n");
}

}  // namespace stories
