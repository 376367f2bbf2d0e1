// Dinner: Bubba sits behind the table shaking his head at the broccoli on his plate, a pitcher and
// a glass beside it, Cindy watching from the right and a roast chicken waiting on the side board.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BroccoliActor.h"
#include "stories/FitnessWithBubba/ChickenMeatActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds a dinner level in two stages: the chicken is dragged to the table first, then three
// pieces of broccoli to Bubba's mouth. The pieces start locked, and the chicken's actor holds the
// list of them as its next objects. Each piece has its own input, actor, end points and sounds,
// but all three actors refer to the same faces, arm, plate, pitcher and glass. The broccoli is
// therefore set up before the chicken, which needs the finished list.
void BuildFitnessWithBubba3() {
    // Broccoli is listed three times because each piece carries that task name and accounts for
    // one entry.
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 3, "fwb3_dining", {"Chicken", "Broccoli", "Broccoli", "Broccoli"});
    Transform* root = a.root;

    GameObject* bubba = Picture(root, "Bubba", {-120, 120}, {440, 660}, false);
    // The face and its changing parts hang under this group, so moving or turning the head carries
    // them along.
    GameObject* head = Group(bubba->transform(), "BubbaHead", {0, 260}, {260, 260});
    Picture(head->transform(), "BubbaFace", {}, {260, 260}, false);
    auto heads = Looks(head->transform(), {"BubbaDisgust", "BubbaDrool"}, {0, -90}, {90, 60});
    auto mouths = Looks(head->transform(), {"BubbaHungryMouth", "BubbaMouthO", "BubbaMouthAngry"}, {0, -60}, {110, 50});
    auto eyes = Looks(head->transform(), {"BubbaReliefedEye", "BubbaShockedEye", "BubbaAngryEye"}, {0, 30}, {150, 40});
    auto brows = Looks(head->transform(), {"BubbaReliefedEyeBrow", "BubbaShockedEyeBrow", "BubbaAngryEyeBrow"}, {0, 75}, {160, 30});
    // The looks come back in the order of their names, and here BubbaBeard2 is first: index 0 is
    // beard 2 and index 1 is beard 1.
    auto beards = Looks(head->transform(), {"BubbaBeard2", "BubbaBeard1"}, {0, -110}, {200, 70});
    // Sits on the mouth: Bubba at 120, his head 260 above and the mouth 60 below that give 320. It
    // belongs to the root, so the drop target stays still when the head moves.
    Transform* mouthSpot = Point(root, "BubbaMouthSpot", {-120, 320});
    GameObject* arm = Picture(root, "BubbaArm", {90, 60}, {90, 300}, false);
    Transform* armRef1 = Point(root, "ArmRef1", {60, 0}, 40);
    Transform* armRef2 = Point(root, "ArmRef2", {220, -150}, 100);

    GameObject* cindy = Picture(root, "Cindy", {390, 40}, {260, 540}, false);
    auto cindyHeads = Looks(cindy->transform(), {"CindyHead1", "CindyHead2"}, {0, 220}, {170, 150});

    // The table's top edge is at -360 + 45 = -315, which is where the glass stands: -250 - 65 =
    // -315. Moving the table means moving the things on it too.
    GameObject* table = Picture(root, "Table", {0, -360}, {1040, 90}, false);
    // The plate's food hides the meat box under it until the plate is swept off.
    GameObject* plate = Picture(root, "Plate", {-60, -270}, {300, 70}, false);
    // Made before the cover so that it lies beneath it. It is a child of the plate and would leave
    // with it, which is why the actors also get the table as its new parent.
    GameObject* meatBox = Picture(plate->transform(), "MeatBox", {0, 30}, {170, 90}, false);
    Picture(plate->transform(), "PlateCover", {0, 40}, {280, 110}, false);
    GameObject* pitcher = Picture(root, "Pitcher", {210, -200}, {130, 220}, false);
    GameObject* glass = Picture(root, "Glass", {-330, -250}, {90, 130}, false);

    std::vector<Ref<game::InteractibleObjectActor>> pieces;
    const Vector2 places[] = {{-130, -220}, {-60, -200}, {10, -220}};
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = Picture(root, "Broccoli" + std::to_string(i + 1), places[i], {100, 110});
        // Locked at the start; the chicken has to be served first.
        auto* input = Touchable(piece, Kind::DragAndDrop, false, "Broccoli");
        input->targetObject = mouthSpot->gameObject();
        // A piece dropped away from the mouth returns to its place and can be tried again.
        input->getBackToStartPoint = true;
        auto* broccoli = piece->AddComponent<game::fitnesswithbubba::BroccoliActor>();
        broccoli->bubbaHungryMouth = mouths[0];
        broccoli->bubbaMouthO = mouths[1];
        broccoli->bubbaMouthAngry = mouths[2];
        broccoli->bubbaReliefedEye = eyes[0];
        broccoli->bubbaShockedEye = eyes[1];
        broccoli->bubbaAngryEye = eyes[2];
        broccoli->bubbareliefedEyeBrow = brows[0];
        broccoli->bubbaShockedEyeBrow = brows[1];
        broccoli->bubbaAngryEyeBrow = brows[2];
        // The indexes are crossed on purpose, following the order in which the beards were listed.
        broccoli->bubbaBeard1 = beards[1];
        broccoli->bubbaBeard2 = beards[0];
        broccoli->bubbaHead = head->transform();
        broccoli->bubbaArm = arm;
        broccoli->armRef1 = armRef1;
        broccoli->armRef2 = armRef2;
        broccoli->cindy = cindy;
        broccoli->cindyHead1 = cindyHeads[0];
        broccoli->cindyHead2 = cindyHeads[1];
        broccoli->plate = plate;
        broccoli->pitcher = pitcher;
        broccoli->glass = glass;
        // The end points have the same place and angle for each piece; the number keeps their
        // names apart, as in PlateEndPoint1 to PlateEndPoint3.
        broccoli->plateEndPoint = Point(root, "PlateEndPoint" + std::to_string(i + 1), {430, -800}, -70);
        broccoli->pitcherEndPoint = Point(root, "PitcherEndPoint" + std::to_string(i + 1), {300, -860}, 95);
        broccoli->glassEndPoint = Point(root, "GlassEndPoint" + std::to_string(i + 1), {470, -640}, 130);
        broccoli->meatBox = meatBox->transform();
        broccoli->meatBoxNewParent = table->transform();
        broccoli->bubbaWhirrAudio = Source(a, "fwb3_bubba_whirr_" + std::to_string(i + 1), 0.6f);
        broccoli->bubbaYummyAudio = Source(a, "fwb3_bubba_yummy_" + std::to_string(i + 1), 0.6f);
        pieces.push_back(input);
    }

    GameObject* board = Picture(root, "SideBoard", {-340, -700}, {360, 60}, false);
    (void)board;
    GameObject* chickenObject = Picture(root, "Chicken", {-340, -610}, {210, 150});
    auto* chickenInput = Touchable(chickenObject, Kind::DragAndDrop, true, "Chicken");
    // A separate point is the target, since the chicken must land on the table at its own spot,
    // tilted by 10 degrees.
    chickenInput->targetObject = Point(root, "ChickenSpot", {-280, -250}, 10)->gameObject();
    chickenInput->getBackToStartPoint = true;
    auto* chicken = chickenObject->AddComponent<game::fitnesswithbubba::ChickenMeatActor>();
    chicken->bubbaHead1 = heads[0];
    chicken->bubbaHead2 = heads[1];
    // Has to come after the loop, when the list holds all three pieces; a piece missing from it
    // would stay locked.
    chicken->nextInteractibles = pieces;
    chicken->chickenAudio = Source(a, "fwb3_chicken", 0.4f);
}

}  // namespace

void RegisterFitnessWithBubba3(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba3", BuildFitnessWithBubba3);
    // The broccoli goes down once the chicken is on the table; the last piece after the others.
    content::RegisterSolution("FitnessWithBubba3",
                              "drag Chicken ChickenSpot\nwaitfor BubbaDrool\ndrag Broccoli1 BubbaMouthSpot\n"
                              "wait 0.3\ndrag Broccoli2 BubbaMouthSpot\nwait 0.3\ndrag Broccoli3 BubbaMouthSpot\n");
}

}  // namespace stories
