// Down in the sewer: three pipes run along the top, water drips from two of them, three hungry
// zombies stand around the spot where Bubba lands, and a hammer lies in the corner.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF5BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF5ZorbelActor.h"
#include "stories/BubbaNeedsFriends/Nf5HammerActor.h"
#include "stories/BubbaNeedsFriends/Nf5ZombieActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

// Builds the sewer level under one root and wires its actors together, then registers the builder
// along with a scripted playthrough. Bubba and the zombies are made first, because each zorbel is
// given Bubba's actor and the list of zombies as drop targets. The pipe loop then gathers strike
// points, pipes and zorbels in step, and the hammer comes last because it needs all three lists.
// The play runs the same way: the hammer goes to the strike points, and the zorbels are then
// dragged to the zombies.
void BuildBubbaNeedsFriends5() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 5, "nf5_sewer",
                                    {"ZorbelOne", "ZorbelTwo", "ZorbelThree"});
    Transform* root = a.root;

    // Bubba drops in from above and lands in the middle.
    GameObject* bubbaObject = Group(root, "Bubba", {0, 560}, {260, 400});
    auto* bubba = bubbaObject->AddComponent<game::NF5BubbaActor>();
    Transform* b = bubbaObject->transform();
    Picture(b, "BubbaBody", {0, 0}, {220, 260}, false);
    bubba->objectToMove = b;
    // This point hangs under the root and not under Bubba, who is himself the object to move; as
    // his child it would shift along with him.
    bubba->bubbaRef1 = Point(root, "BubbaRef1", {0, -560});
    bubba->head1 = Picture(b, "BubbaHead1", {0, 190}, {180, 160}, false);
    // The three heads share one place and size and only the first starts visible, so showing
    // another in its stead does not make the head jump.
    bubba->head2 = Hidden(Picture(b, "BubbaHead2", {0, 190}, {180, 160}, false));
    bubba->head3 = Hidden(Picture(b, "BubbaHead3", {0, 190}, {180, 160}, false));
    bubba->frontArm = Picture(b, "BubbaFrontArm", {-120, 40}, {50, 160}, false)->transform();
    bubba->backArm = Picture(b, "BubbaBackArm", {120, 40}, {50, 160}, false)->transform();
    bubba->frontLeg = Picture(b, "BubbaFrontLeg", {-50, -170}, {60, 120}, false)->transform();
    bubba->backLeg = Picture(b, "BubbaBackLeg", {50, -170}, {60, 120}, false)->transform();
    bubba->frontArm->SetLocalEulerAngles({0, 0, -150});
    bubba->backArm->SetLocalEulerAngles({0, 0, 150});
    bubba->frontArmRef1 = Point(root, "FrontArmRef1", {}, -20);
    bubba->backArmRef1 = Point(root, "BackArmRef1", {}, 20);
    // The leg references are children of Bubba, unlike the arm ones, and so travel with him. Each
    // lies 20 above its leg's start, -150 against -170.
    bubba->frontLegRef1 = Point(b, "FrontLegRef1", {-50, -150}, -5);
    bubba->backLegRef1 = Point(b, "BackLegRef1", {50, -150}, 5);
    bubba->sweatingContainer = stories::nf::Drops(root, "Drips", {-330, 380}, 3, {24, 36});
    // Start and end share x = -330, so the line between them is vertical. That x is also the first
    // pipe's, as 330 below is the third's; move a pipe and its drips must move too.
    bubba->waterStartPoint = Point(root, "WaterStartPoint", {-330, 380});
    bubba->waterEndPoint = Point(root, "WaterEndPoint", {-330, -700});
    bubba->sweatingContainer2 = stories::nf::Drops(root, "Drips2", {330, 380}, 3, {24, 36});
    bubba->waterStartPoint2 = Point(root, "WaterStartPoint2", {330, 380});
    bubba->waterEndPoint2 = Point(root, "WaterEndPoint2", {330, -700});

    // The zombies, hungry until fed.
    const Vector2 zombieAt[] = {{-340, -300}, {0, -60}, {340, -300}};
    // Each zorbel gets this whole list as its targets, so it is not tied to the zombie with its
    // own number.
    std::vector<Ref<GameObject>> zombies;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* go = Group(root, "Zombie" + n, zombieAt[i], {220, 340});
        auto* zombie = go->AddComponent<game::Nf5ZombieActor>();
        zombie->zombie1 = Picture(go->transform(), "Zombie" + n + "Hungry", {}, {220, 340}, false);
        zombie->zombie2 = Hidden(Picture(go->transform(), "Zombie" + n + "Fed", {}, {220, 340}, false));
        zombies.emplace_back(go);
    }

    // The pipes, each with its broken part (child 0) and strike point (child 1), and a zorbel
    // inside, shrunk above its resting place.
    const char* codes[] = {"ZorbelOne", "ZorbelTwo", "ZorbelThree"};
    const float pipeX[] = {-330, 0, 330};
    std::vector<Ref<Transform>> pipes;
    std::vector<Ref<GameObject>> zorbelObjects, strikePoints;
    std::vector<game::NF5ZorbelActor*> zorbels;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* pipe = Picture(root, "Pipe" + n, {pipeX[i], 470}, {220, 130}, false);
        // Must be made before the strike point: child indexes follow the order of creation, so
        // swapping these two statements would swap child 0 and child 1.
        Hidden(Picture(pipe->transform(), "Pipe" + n + "Broken", {0, -40}, {220, 90}, false));
        strikePoints.emplace_back(Point(pipe->transform(), "Pipe" + n + "StrikePoint", {0, -20})->gameObject());
        pipes.emplace_back(pipe->transform());
        Transform* spot = Point(root, "ZorbelSpot" + n, {pipeX[i], 260});
        // The zorbel is a child of its resting place, so local zero is where it rests. It starts
        // at 260 + 190 = 450 in root terms, close to the pipe's centre at 470.
        GameObject* go = Picture(spot, "Zorbel" + n, {0, 190}, {130, 130});
        go->transform()->SetLocalScale({0, 0, 1});
        // The same three codes are passed to BeginActorLevel, so a change to one here needs the
        // same change there.
        auto* object = Touchable(go, Kind::DragAndDrop, true, codes[i]);
        object->multipleTargetObjects = zombies;
        // A missed drop goes back to where the zorbel landed, not into its pipe.
        object->getBackToStartPoint = true;
        object->getBackPosObject = spot->gameObject();
        auto* zorbel = AddActor<game::NF5ZorbelActor>(go, a);
        zorbel->bubbaActor = bubba;
        zorbels.push_back(zorbel);
        zorbelObjects.emplace_back(go);
    }
    // Needs its own pass, since the list is complete only after the loop; set inside it, the first
    // zorbel would get a list without the other two. The list also contains the zorbel itself.
    for (auto* zorbel : zorbels) zorbel->zorbels = zorbelObjects;

    GameObject* hammerObject = Picture(root, "Hammer", {400, -760}, {200, 110});
    auto* object = Touchable(hammerObject, Kind::DragAndDrop);
    object->multipleTargetObjects = strikePoints;
    object->getBackToStartPoint = true;
    auto* hammer = AddActor<game::Nf5HammerActor>(hammerObject, a);
    // Index i means the same pipe here, in the zorbel list and in the strike points, as one loop
    // filled all three. An entry skipped in one of them would pair a pipe with the wrong zorbel.
    hammer->pipes = pipes;
    hammer->pipeZorbels = zorbelObjects;
    hammer->swingRef1 = Point(root, "SwingRef1", {}, 60);
    hammer->swingRef2 = Point(root, "SwingRef2", {}, -30);
}

}  // namespace

void RegisterBubbaNeedsFriends5(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends5", BuildBubbaNeedsFriends5);
    // Each pipe once the hammer is back from the one before; each zorbel once it has landed.
    std::string solution;
    // The first round gives "drag Hammer Pipe1StrikePoint" and "waitfor Pipe1Broken". These names
    // are put together in the builder, so renaming an object there breaks the script.
    for (const char* n : {"1", "2", "3"})
        solution += std::string("drag Hammer Pipe") + n + "StrikePoint\nwaitfor Pipe" + n + "Broken\n";
    solution += "wait 0.7\n";
    for (const char* n : {"1", "2", "3"}) solution += std::string("drag Zorbel") + n + " Zombie" + n + "\n";
    content::RegisterSolution("BubbaNeedsFriends5", solution);
}

}  // namespace stories
