// The control panel of the aliens' base: two joysticks, each in a slot of six positions with five
// lights above it, a red button between them and a closed box below that holds the code.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion15_ButtonActor.h"
#include "stories/AlienInvasion/AlienInvasion15_LidActor.h"
#include "stories/AlienInvasion/AlineInvasion15_JoystickActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds one joystick with its slot, stops and lights, centred on x. The goal is an index into the
// six stops, so it must lie between 0 and 5; the caller still has to link the two joysticks.
game::AlineInvasion15_JoystickActor* PanelJoystick(const ActorScreen& a, const std::string& side, float x, int goal) {
    const std::string name = "Joystick" + side;
    Picture(a.root, name + "Slot", {x, -200}, {90, 520}, false);
    GameObject* go = Picture(a.root, name, {x, -400}, {140, 140});
    auto* touch = Touchable(go, Kind::Touch, true, "PanelOpened");
    // Both the touch component and the joystick actor get the task officer, each in its own field.
    touch->relatedLevelTaskOfficer = a.tasks;
    auto* j = go->AddComponent<game::AlineInvasion15_JoystickActor>();
    j->relatedLevelTaskOfficer = a.tasks;
    // Stops rise by 80 from the joystick's own place at -400, so stop 3 is at -160 and stop 5 at
    // 0.
    for (int i = 0; i < 6; ++i)
        j->levelPosTransforms.push_back(Point(a.root, name + "Pos" + std::to_string(i), {x, -400.0f + 80.0f * i}));
    // Five lights for six stops, spread evenly about x: for the left joystick they run from -380
    // to -140. All start hidden.
    for (int i = 0; i < 5; ++i)
        j->levelImages.push_back(
            Hidden(Picture(a.root, name + "Light" + std::to_string(i + 1), {x - 120.0f + 60.0f * i, 160}, {40, 40}, false)));
    j->goalLevel = goal;
    j->progressSound = Source(a, "alien15_progress");
    j->regressSound = Source(a, "alien15_regress");
    return j;
}

void BuildAlienInvasion15() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 15, "alien15_panel", {"PanelOpened"});
    Transform* root = a.root;

    auto* left = PanelJoystick(a, "Left", -260, 3);
    auto* right = PanelJoystick(a, "Right", 260, 5);
    // Each needs a pointer to the other, so the links wait until both exist.
    left->otherJoystick = right;
    right->otherJoystick = left;
    // Only the left joystick is given this sound.
    left->warSound = Source(a, "alien15_war", 4.0f);

    GameObject* buttonObject = Picture(root, "ResetButton", {0, -250}, {130, 130});
    Touchable(buttonObject, Kind::Touch);
    auto* button = buttonObject->AddComponent<game::AlienInvasion15_ButtonActor>();
    button->levelActor = a.level;
    // The button holds the left joystick alone; its way to the right one is the otherJoystick link
    // above.
    button->joystickActor = left;
    button->button = buttonObject->transform();
    button->buttonPushedRef = Point(root, "ResetButtonPushedRef", {0, -270});
    button->pushSound = Source(a, "alien15_push");

    // The code on the paper: three steps on the left, five on the right.
    GameObject* paper = Picture(root, "Paper", {0, -760}, {260, 160}, false);
    // This text is not derived from the goals passed to PanelJoystick; change them together.
    Label(paper->transform(), "PaperCode", {}, {240, 140}, "3 - 5");
    // Same centre as the paper but larger, 320 by 200 against 260 by 160, so it spans the whole
    // sheet.
    GameObject* lidObject = Picture(root, "Lid", {0, -760}, {320, 200});
    Touchable(lidObject, Kind::Touch);
    auto* lid = lidObject->AddComponent<game::AlienInvasion15_LidActor>();
    lid->lidClosed = Picture(lidObject->transform(), "LidClosed", {}, {320, 200}, false);
    lid->lidOpen = Hidden(Picture(lidObject->transform(), "LidOpen", {0, 120}, {320, 60}, false));
    lid->paper = paper->transform();
    // Moves the paper up by 200: its lower edge comes to -640, just over the lid's upper edge at
    // -660.
    lid->paperTargetRef = Point(root, "PaperTargetRef", {0, -560});
}

}  // namespace

void RegisterAlienInvasion15(SceneRegistry& registry) {
    registry.Register("AlienInvasion15", BuildAlienInvasion15);
    // LidOpen starts hidden, so waiting for it shows that the tap on the lid worked.
    std::string steps = "tap Lid\nwaitfor LidOpen\n";
    // The tap counts repeat the goals, 3 and 5, one stop a tap from the bottom; a changed goal
    // needs a changed count here.
    for (int i = 0; i < 3; ++i) steps += "tap JoystickLeft\nwait 0.3\n";
    for (int i = 0; i < 5; ++i) steps += "tap JoystickRight\nwait 0.3\n";
    content::RegisterSolution("AlienInvasion15", steps);
}

}  // namespace stories
