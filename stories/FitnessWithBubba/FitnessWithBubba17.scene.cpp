// Bubba at the table on the left pokes his plain pasta with his fork; Cindy stands on the right.
// A tomato sits on the chopping board in the middle, a hammer hangs on the wall above it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/HammerActor.h"
#include "stories/FitnessWithBubba/SmashedTomatoActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the level in which the hammer is dragged onto the tomato and the resulting sauce onto the
// pasta. The pictures, reference points and sounds are created here and handed to two actors, one
// on the hammer and one on the sauce; this code itself animates nothing. An object has to exist
// before a field can point at it, and the two actors refer to each other, so one of those links
// can only be made at the very end.
void BuildFitnessWithBubba17() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 17, "fitness17_dining_room", {"Hammer", "Sauce"});
    Transform* root = a.root;

    Picture(root, "Table", {-200, -300}, {600, 50}, false);
    GameObject* pasta = Picture(root, "Pasta", {-280, -250}, {220, 80}, false);
    GameObject* sauce = Hidden(Picture(pasta->transform(), "PastaSauce", {0, 10}, {180, 50}, false));
    Picture(root, "ChoppingBoard", {150, -520}, {300, 40}, false);
    GameObject* tomato = Picture(root, "Tomato", {150, -450}, {120, 110}, false);
    GameObject* smash = Hidden(Picture(root, "SmashEffect", {150, -440}, {220, 160}, false));

    GameObject* bubbaObject = Picture(root, "Bubba", {-300, 80}, {340, 520}, false);
    Transform* b = bubbaObject->transform();
    GameObject* head1 = Picture(b, "BubbaHead", {0, 220}, {180, 180}, false);
    GameObject* head2 = Hidden(Picture(b, "BubbaHeadHappy", {0, 220}, {180, 180}, false));
    // The arm's picture hangs 100 below this small group, so turning the group swings the fork
    // about the shoulder instead of about the picture's middle. That is why the hammer's actor
    // gets the group and not the picture.
    GameObject* forkArm = Group(b, "BubbaForkArm", {140, 40}, {20, 20});
    Picture(forkArm->transform(), "BubbaForkArmPicture", {0, -100}, {60, 220}, false);

    GameObject* cindyObject = Picture(root, "Cindy", {350, 120}, {220, 560}, false);
    Transform* c = cindyObject->transform();

    GameObject* hammerObject = Picture(root, "Hammer", {150, 300}, {110, 260});
    auto* hammerTouch = Touchable(hammerObject, Kind::DragAndDrop, true, "Hammer");
    hammerTouch->targetObject = tomato;
    hammerTouch->getBackToStartPoint = true;
    auto* hammer = hammerObject->AddComponent<game::fitnesswithbubba::HammerActor>();
    hammer->bubbaForkArm = forkArm->transform();
    // The two points differ only in angle, 20 and -20 degrees, which gives the fork arm a stroke
    // of 40 degrees. They sit under Bubba, as the arm does, so the angles share its frame.
    hammer->forkArmRef1 = Point(b, "ForkArmUpRef", {}, 20.0f);
    hammer->forkArmRef2 = Point(b, "ForkArmDownRef", {}, -20.0f);
    // The three strike points share one position, 80 to the right of the tomato and 120 above it
    // (230 - 150 and -330 + 450). Going from the raised angle of -60 to the hit angle of 70
    // therefore turns the hammer 130 degrees on the spot.
    hammer->hammerHitPosRef = Point(root, "HammerStrikeRef", {230, -330});
    hammer->hammerHitPosRef1 = Point(root, "HammerRaisedRef", {230, -330}, -60.0f);
    hammer->hammerHitPosRef2 = Point(root, "HammerHitRef", {230, -330}, 70.0f);
    hammer->hammerEndPoint = Point(root, "HammerDownRef", {420, -600}, 90.0f);
    hammer->levelObjectContainer = root;
    hammer->tomato = tomato;
    hammer->smashEffect = smash;
    hammer->axeHitTomatoAudio = Source(a, "fitness17_hammer_hit");

    GameObject* sauceObject = Hidden(Picture(root, "SmashedTomato", {150, -470}, {170, 60}));
    // Locked at first, unlike the hammer. The last argument is the task name from the list given
    // to BeginActorLevel, not the object's name.
    auto* sauceTouch = Touchable(sauceObject, Kind::DragAndDrop, false, "Sauce");
    sauceTouch->targetObject = pasta;
    sauceTouch->getBackToStartPoint = true;
    auto* smashed = sauceObject->AddComponent<game::fitnesswithbubba::SmashedTomatoActor>();
    smashed->sause = sauce;
    smashed->bubbaHead1 = head1;
    smashed->bubbaHead2 = head2;
    smashed->cindyHead1 = Picture(c, "CindyHead", {0, 210}, {140, 140}, false);
    smashed->cindyHead2 = Hidden(Picture(c, "CindyHeadHappy", {0, 210}, {140, 140}, false));
    smashed->cindyBackArm1 = Picture(c, "CindyBackArm", {-90, 20}, {50, 180}, false);
    smashed->cindyBackArm2 = Hidden(Picture(c, "CindyBackArmUp", {-90, 120}, {50, 180}, false));
    smashed->cindyFrontArm1 = Picture(c, "CindyFrontArm", {90, 20}, {50, 180}, false);
    smashed->cindyFrontArm2 = Hidden(Picture(c, "CindyFrontArmUp", {90, 120}, {50, 180}, false));
    smashed->hammerActor = hammer;
    smashed->smashedTomatoAudio = Source(a, "fitness17_sauce");
    smashed->bubbaHappyAudio = Source(a, "fitness17_bubba_happy");
    // Possible only now, as the sauce's touch part is made after the hammer's actor.
    hammer->smashedTomato = sauceTouch;
}

}  // namespace

void RegisterFitnessWithBubba17(SceneRegistry& registry) {
    // The builder is handed over here, not run. The scene, its solution and the script's while
    // line use the same name, so a rename must change all three.
    registry.Register("FitnessWithBubba17", BuildFitnessWithBubba17);
    // The sauce takes a drag once the hammer is put down.
    content::RegisterSolution("FitnessWithBubba17", "drag Hammer Tomato\nwhile FitnessWithBubba17\n"
                                                    "drag SmashedTomato Pasta\nwait 0.3\nend\n");
}

}  // namespace stories
