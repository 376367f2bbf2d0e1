// The gym: Bubba rolls to and fro on two rollers on a locked treadmill, its lock pin hangs below
// the deck, the console with its speed button and bar stands at the front, and Cindy watches.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/RollerActor.h"
#include "stories/FitnessWithBubba/TreadMillAnchorActor.h"
#include "stories/FitnessWithBubba/TreadMillerSpeedButtonActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
namespace fwb = game::fitnesswithbubba;

// Builds the gym and links its actors in the order of play: the anchor holds the touch inputs of
// both rollers, and each roller holds the input and the actor of the speed button. The rollers and
// the button start out not touchable, so these links are what lets one step open the next.
// "Roller" stands twice in the task list because both rollers report under that one name. The
// rollers also share Bubba's limbs, the belt lines and the first two heads of Bubba and Cindy.
void BuildFitnessWithBubba10() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 10, "fwb10_gym", {"Anchor", "Roller", "Roller", "Speed"});
    Transform* root = a.root;

    GameObject* treadMill = Picture(root, "TreadMill", {-60, -430}, {820, 150}, false);
    Transform* lines = Group(treadMill->transform(), "TreadMillLines", {0, 40})->transform();
    // The lines lie at x = -320, -160, 0, 160 and 320, inside the 820 wide deck, whose edges are
    // at 410 either way.
    for (int i = 0; i < 5; ++i) Hidden(Picture(lines, "BeltLine" + std::to_string(i + 1), {-320.0f + 160 * i, 0}, {20, 40}, false));

    GameObject* cindy = Picture(root, "Cindy", {400, 120}, {240, 520}, false);
    auto cindyHeads = Looks(cindy->transform(), {"CindyHead1", "CindyHead2", "CindyHead3"}, {0, 200}, {160, 150});

    // Bubba's limbs turn about their own places; his whole figure rolls or runs.
    GameObject* bubba = Picture(root, "Bubba", {-140, -70}, {340, 520}, false);
    Transform* b = bubba->transform();
    auto heads = Looks(b, {"BubbaHead1", "BubbaHead2", "BubbaHead3"}, {0, 230}, {220, 220});
    GameObject* leg1 = Picture(b, "BubbaLeg1", {-50, -270}, {70, 200}, false);
    GameObject* leg2 = Picture(b, "BubbaLeg2", {50, -270}, {70, 200}, false);
    GameObject* arm1 = Picture(b, "BubbaArm1", {-160, 40}, {60, 220}, false);
    GameObject* arm2 = Picture(b, "BubbaArm2", {160, 40}, {60, 220}, false);
    Transform* sweat = Group(b, "BubbaSweat", {0, 320})->transform();
    for (int i = 0; i < 3; ++i) Hidden(Picture(sweat, "BubbaSweatDrop" + std::to_string(i + 1), {-70.0f + 70 * i, 0}, {30, 40}, false));

    GameObject* console = Picture(root, "Console", {300, -180}, {200, 400}, false);
    auto lights = Looks(console->transform(), {"LightOff", "LightOn"}, {0, 160}, {60, 60});
    Transform* bars[4];
    const char* barNames[] = {"GreenBar", "YellowBar", "OrangeBar", "RedBar"};
    for (int i = 0; i < 4; ++i) {
        // The bars stack upwards at y = -120, -60, 0 and 60, from green to red. The two cells of a
        // bar sit at x = -35 and 35, and being 60 wide they leave a gap of 10.
        bars[i] = Group(console->transform(), barNames[i], {0, -120.0f + 60 * i}, {140, 40})->transform();
        for (int j = 0; j < 2; ++j) {
            GameObject* cell = Picture(bars[i], std::string(barNames[i]) + std::to_string(j + 1), {-35.0f + 70 * j, 0}, {60, 40}, false);
            // Only the bars above green are greyed here; the green cells get their colour after
            // the loop.
            if (i > 0) cell->GetComponent<Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
        }
    }
    // The indexes rely on the two cells being the bar's only children, in the order they were
    // made. Another child put in before them would take the colour instead.
    bars[0]->GetChild(0)->gameObject()->GetComponent<Image>()->SetColor({0.3f, 0.75f, 0.3f, 1});
    bars[0]->GetChild(1)->gameObject()->GetComponent<Image>()->SetColor({0.3f, 0.75f, 0.3f, 1});
    // The button lights up once Bubba stands on the belt.
    GameObject* buttonObject = Picture(root, "SpeedButton", {300, 60}, {140, 140});
    // Only the image is switched off; the object stays active, so its input and its actor remain
    // in place for the rollers to refer to.
    buttonObject->GetComponent<Image>()->SetEnabled(false);
    auto* buttonInput = Touchable(buttonObject, Kind::Touch, false, "Speed");
    auto* button = buttonObject->AddComponent<fwb::TreadMillerSpeedButtonActor>();
    button->lightOff = lights[0];
    button->lightON = lights[1];
    // The second heads are shared with the rollers, which hold heads one and two, while the button
    // holds two and three. The third heads belong to the button alone.
    button->bubbaHead2 = heads[1];
    button->bubbaHead3 = heads[2];
    button->cindyHead2 = cindyHeads[1];
    button->cindyHead3 = cindyHeads[2];
    button->sweatingContainer = sweat->gameObject();
    button->greenContainer = bars[0];
    button->yellowContainer = bars[1];
    button->orangeContainer = bars[2];
    button->redContainer = bars[3];
    button->speedUpAudio = Source(a, "fwb10_speed_up", 0.4f);

    GameObject* box = Picture(root, "RollerBox", {-400, -760}, {220, 140}, false);
    fwb::RollerActor* rollers[2] = {};
    game::InteractibleObjectActor* rollerInputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        // Each roller lies at the x of its leg, -50 or 50, and is a child of Bubba, so it moves
        // with him until it is taken off.
        GameObject* rollerObject = Picture(b, "Roller" + n, {-50.0f + 100 * i, -390}, {110, 90});
        auto* input = Touchable(rollerObject, Kind::DragAndDrop, false, "Roller");
        input->targetObject = box;
        input->getBackToStartPoint = true;
        auto* roller = rollerObject->AddComponent<fwb::RollerActor>();
        // Both rollers are dropped on the same box, so each has its own parking place in it, 50 to
        // the left or right of the middle, and they don't end up on top of each other.
        roller->targetPos = Point(box->transform(), "RollerPark" + n, {-50.0f + 100 * i, 10});
        roller->relatedLeg = (i == 0 ? leg1 : leg2)->transform();
        // The leg's place without its roller is 20 higher than its start, -250 against -270, and
        // turned 15 degrees one way or the other.
        roller->relatedLegRollerOff = Point(b, "Leg" + n + "RollerOff", {-50.0f + 100 * i, -250}, i == 0 ? 15 : -15);
        roller->bubba = b;
        // These four body points hang under the root because Bubba himself moves between them; as
        // his children they would move away with him. The first is his starting place and the
        // second lies 160 to its right. The suffix keeps the names of the two sets apart:
        // BubbaRollPos12 is point 1 of roller 2.
        roller->bubbaRollPos1 = Point(root, "BubbaRollPos1" + n, {-140, -70});
        roller->bubbaRollPos2 = Point(root, "BubbaRollPos2" + n, {20, -70});
        // The two running points differ by 20 in height and tilt by 4 degrees to either side,
        // which gives the run its bob.
        roller->bubbaRunPos1 = Point(root, "BubbaRunPos1" + n, {-100, -40}, 4);
        roller->bubbaRunPos2 = Point(root, "BubbaRunPos2" + n, {-100, -60}, -4);
        roller->treadMillLineContainer = lines;
        roller->treadMill = treadMill->transform();
        roller->leg1 = leg1->transform();
        roller->leg2 = leg2->transform();
        roller->arm1 = arm1->transform();
        roller->arm2 = arm2->transform();
        // The limb points are children of Bubba like the limbs themselves, so they hold good
        // wherever his body is. The legs swing in opposition: at the first pose leg 1 is at 30
        // degrees and leg 2 at -30, and at the second they change over. The arm points lie exactly
        // where the arms hang, so only the angle differs.
        roller->legRun1 = Point(b, "LegRun1" + n, {-50, -270}, 30);
        roller->legRun2 = Point(b, "LegRun2" + n, {-50, -270}, -30);
        roller->leg2Run1 = Point(b, "Leg2Run1" + n, {50, -260}, -30);
        roller->leg2Run2 = Point(b, "Leg2Run2" + n, {50, -280}, 30);
        roller->arm1Ref1 = Point(b, "Arm1Ref1" + n, {-160, 40}, -35);
        roller->arm1Ref2 = Point(b, "Arm1Ref2" + n, {-160, 40}, 35);
        roller->arm2Ref1 = Point(b, "Arm2Ref1" + n, {160, 40}, -35);
        roller->arm2Ref2 = Point(b, "Arm2Ref2" + n, {160, 40}, 35);
        roller->bubbaHead1 = heads[0];
        roller->bubbaHead2 = heads[1];
        roller->cindyHead1 = cindyHeads[0];
        roller->cindyHead2 = cindyHeads[1];
        roller->nextInteractable = buttonInput;
        roller->treadMillerSpeedButtonActor = button;
        roller->rollerOutAudio = Source(a, "fwb10_roller_out_" + n, 0.4f);
        roller->bubbaRunAudio = Source(a, "fwb10_bubba_run_" + n, 1.0f);
        rollers[i] = roller;
        rollerInputs[i] = input;
    }
    // Both rollers name the first one as body mover, the first thus naming itself, so the single
    // figure of Bubba has one mover between them.
    rollers[0]->rollerBodyMover = rollers[0];
    rollers[1]->rollerBodyMover = rollers[0];

    GameObject* anchorObject = Picture(root, "TreadMillAnchor", {-60, -700}, {120, 110});
    auto* anchorInput = Touchable(anchorObject, Kind::Slide, true, "Anchor");
    // The target is straight above the anchor, 160 up from -700 to -540. With an accepted distance
    // of 30, an anchor at -560 is near enough, being 20 away.
    anchorInput->targetObject = Point(root, "AnchorTarget", {-60, -540})->gameObject();
    anchorInput->targetPointAcceptableDistance = 30;
    auto* anchor = anchorObject->AddComponent<fwb::TreadMillAnchorActor>();
    anchor->relatedLevelTaskOfficer = a.tasks;
    anchor->slideCoefficient = 1;
    // The anchor gets the touch inputs, not the RollerActors, so this has to come after the loop
    // that fills rollerInputs.
    anchor->roller1 = rollerInputs[0];
    anchor->roller2 = rollerInputs[1];
    anchor->slideAudio = Source(a, "fwb10_anchor_slide", 0.4f);
}

}  // namespace

// The loop goes through both drags and the tap again and again, so a step that was not yet ready
// gets another turn on the next pass.
void RegisterFitnessWithBubba10(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba10", BuildFitnessWithBubba10);
    // The rollers come off once the belt is locked in; the button lights up once both are off.
    content::RegisterSolution("FitnessWithBubba10",
                              "drag TreadMillAnchor AnchorTarget\nwhile FitnessWithBubba10\ndrag Roller1 RollerBox\n"
                              "drag Roller2 RollerBox\ntap SpeedButton\nwait 0.2\nend\n");
}

}  // namespace stories
