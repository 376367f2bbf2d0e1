// A street: the ice-cream truck stands on the right with its serving hatch shut and its exhaust
// pipe puffing at the back; Bubba and Cindy stand on the pavement on the left, Bubba pointing.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/IceCreamActor.h"
#include "stories/FitnessWithBubba/OpenableDoorActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the street level, in which three ice-cream cones are dragged one after another into the
// truck's exhaust until it chokes. A tap on the hatch unlocks the first cone, each of the first
// two brings out its successor once stuck, and the third sets off the big smoke and the reactions.
// The cones all hold the same puffs, clouds, faces and sounds, so whichever is in play can carry
// the scene on. Those shared objects are made first, then the cones, and the hatch last because it
// points at the first cone.
void BuildFitnessWithBubba18() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 18, "fitness18_street", {"Hatch", "IceCream1", "IceCream2", "IceCream3"});
    Transform* root = a.root;

    Picture(root, "Truck", {190, 60}, {640, 520}, false);
    GameObject* seller = Picture(root, "Seller", {330, 230}, {160, 180}, false);
    GameObject* smokedSeller = Hidden(Picture(root, "SellerSmoked", {330, 230}, {160, 180}, false));
    (void)seller;
    GameObject* exhaust = Picture(root, "Exhaust", {-200, -150}, {90, 50}, false);
    // A stuck cone becomes a child of this point, which lies 30 to the left of the exhaust
    // picture's centre, at the pipe's rear end.
    Transform* stuckAt = Point(root, "ExhaustOpeningRef", {-230, -150});
    Transform* smokeTo = Point(root, "SmokeAwayRef", {-380, 40});
    std::vector<Ref<GameObject>> puffs;
    for (int i = 0; i < 2; ++i) {
        GameObject* puff = Group(root, "ExhaustPuff" + std::to_string(i), {-250, -150}, {90, 90});
        // A puff starts at 0.3 of its size, about 27 of 90 units. The group carries position and
        // scale while the cloud picture inside it carries the fading.
        puff->transform()->SetLocalScale({0.3f, 0.3f, 1});
        Picture(puff->transform(), "ExhaustPuffCloud" + std::to_string(i), {}, {90, 90}, false);
        puffs.push_back(puff);
    }
    std::vector<Ref<Transform>> bigSmoke;
    const Vector2 cloudAt[] = {{-250, -60}, {0, 100}, {250, 260}};
    for (int i = 0; i < 3; ++i) {
        GameObject* cloud = Picture(root, "BigSmoke" + std::to_string(i), cloudAt[i], {420, 320}, false);
        // The clouds are active from the start and unseen only because their scale is 0; the
        // finish grows them to 1.
        cloud->transform()->SetLocalScale({0, 0, 1});
        bigSmoke.push_back(cloud->transform());
    }
    std::vector<Ref<GameObject>> fallen;
    for (int i = 0; i < 3; ++i)
        fallen.push_back(Hidden(Picture(root, "FallenScoop" + std::to_string(i), {-300.0f + 70 * i, -330}, {80, 50}, false)));

    // Bubba and Cindy on the pavement.
    GameObject* bubbaObject = Picture(root, "Bubba", {-330, -560}, {300, 460}, false);
    Transform* b = bubbaObject->transform();
    GameObject* bubbaHead1 = Picture(b, "BubbaHead", {0, 180}, {170, 170}, false);
    GameObject* bubbaHead2 = Hidden(Picture(b, "BubbaHeadLaughing", {0, 180}, {170, 170}, false));
    GameObject* bubbaArm = Picture(b, "BubbaPointingArm", {140, 60}, {60, 200}, false);
    // The arm is drawn upright and turned to point; the finish brings it back to 0 before the
    // smoked seller appears.
    bubbaArm->transform()->SetEulerAngles({0, 0, -70});
    GameObject* cindyObject = Picture(root, "Cindy", {-40, -560}, {200, 440}, false);
    Transform* c = cindyObject->transform();
    GameObject* cindyEye1 = Picture(c, "CindyEyes", {0, 190}, {90, 24}, false);
    GameObject* cindyEye2 = Hidden(Picture(c, "CindyEyesGrinning", {0, 190}, {90, 24}, false));
    GameObject* cindyMouth1 = Picture(c, "CindyMouth", {0, 150}, {50, 16}, false);
    GameObject* cindyMouth2 = Hidden(Picture(c, "CindyMouthGrinning", {0, 150}, {60, 30}, false));

    // The cones wait behind the hatch, one at a time.
    AudioSource* plop = Source(a, "fitness18_plop");
    AudioSource* smoke = Source(a, "fitness18_big_smoke");
    game::fitnesswithbubba::IceCreamActor* cones[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* go = Picture(root, "IceCream" + n, {180, 100}, {80, 200});
        // The first cone is visible but locked until the hatch opens. The other two are the
        // reverse, switched off but already unlocked, so they can be dragged as soon as the cone
        // before them switches them on.
        if (i > 0) go->SetActive(false);
        auto* touch = Touchable(go, Kind::DragAndDrop, i > 0, "IceCream" + n);
        touch->targetObject = exhaust;
        touch->getBackToStartPoint = true;
        auto* cone = go->AddComponent<game::fitnesswithbubba::IceCreamActor>();
        // The index counts from 0 and the object names from 1: IceCream1 has index 0, and its
        // scoop ends up as FallenScoop0.
        cone->iceCreamIndex = i;
        cone->iceBall = Picture(go->transform(), "IceCreamScoop" + n, {0, 80}, {90, 80}, false);
        cone->fakeTop = Hidden(Picture(go->transform(), "IceCreamTop" + n, {0, 60}, {70, 30}, false));
        cone->smokeTargetPos = smokeTo;
        cone->iceCreamLastPos = stuckAt;
        cone->smokeList = puffs;
        cone->falledIceBalls = fallen;
        cone->bigSmokelist = bigSmoke;
        // The first puff rises for 1.2 seconds and then fades over 0.6 while the second rises, so
        // it is gone about 1.8 seconds after the start.
        cone->smokeLifeDuration = 1.2f;
        cone->fadeDuration = 0.6f;
        cone->bigSmokeLifeDuration = 0.8f;
        cone->bubbaHead1 = bubbaHead1;
        cone->bubbaHead2 = bubbaHead2;
        cone->bubbaArm = bubbaArm;
        cone->cindyEye1 = cindyEye1;
        cone->cindyEye2 = cindyEye2;
        cone->cindyMouth1 = cindyMouth1;
        cone->cindyMouth2 = cindyMouth2;
        cone->smokedSeller = smokedSeller;
        cone->plopAudio = plop;
        cone->smokeAudio = smoke;
        cones[i] = cone;
    }
    // Linked after the loop, since a cone's successor does not exist while the cone itself is
    // being set up. The third gets no successor and ends the chain.
    cones[0]->nextIceCreamActor = cones[1];
    cones[1]->nextIceCreamActor = cones[2];

    // The hatch's glass pane, behind the cones: tapped, it slides up and the first cone can be taken.
    GameObject* hatchObject = Picture(root, "TruckHatch", {250, 120}, {260, 260});
    Touchable(hatchObject, Kind::Touch, true, "Hatch");
    auto* hatch = hatchObject->AddComponent<game::fitnesswithbubba::OpenableDoorActor>();
    hatch->door = Hidden(Picture(root, "TruckHatchOpen", {250, 300}, {260, 90}, false));
    // Each tap on the pane unlocks this cone again, even when it is already stuck in the exhaust.
    hatch->activateInteractables.push_back(cones[0]->GetComponent<game::InteractibleObjectActor>());
    hatch->doorOpenAudio = Source(a, "fitness18_hatch");
    hatch->relatedLevelTaskOfficer = a.tasks;
    // Added last, the pane would lie in front of the cones. Taking the first cone's index puts it
    // behind them, yet its middle at x 250 stays free for taps, as the cones reach only from 140
    // to 220.
    hatchObject->transform()->SetSiblingIndex(cones[0]->transform()->GetSiblingIndex());
}

}  // namespace

void RegisterFitnessWithBubba18(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba18", BuildFitnessWithBubba18);
    // Each waitfor names an object that shows up only when the step before has worked, so no drag
    // is tried too early.
    content::RegisterSolution("FitnessWithBubba18", "tap TruckHatch\nwaitfor TruckHatchOpen\ndrag IceCream1 Exhaust\n"
                                                    "waitfor IceCream2\ndrag IceCream2 Exhaust\n"
                                                    "waitfor IceCream3\ndrag IceCream3 Exhaust\n");
}

}  // namespace stories
