// Bubba at his kitchen counter on the right, sniffing the air for sausages; a pickle lies on a
// plate on the left and a pot of sausage dye simmers in the middle. Everything stands on the
// level's own layer, so the pickle's copy is drawn over it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/PickleActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildFitnessWithBubba16() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 16, "fitness16_kitchen", {"Pickle", "PickleEat"});
    Transform* layer = a.screen.level->transform();

    Picture(layer, "Counter", {0, -420}, {1080, 80}, false);
    Picture(layer, "Plate", {-330, -360}, {240, 50}, false);
    GameObject* pot = Picture(layer, "DyePot", {0, -300}, {240, 160}, false);

    // Bubba: his head sniffs; eating, his arm comes up with the sausage to his mouth.
    GameObject* bubbaObject = Picture(layer, "Bubba", {300, 0}, {340, 560}, false);
    Transform* b = bubbaObject->transform();
    GameObject* head1 = Picture(b, "BubbaHead", {0, 230}, {180, 180}, false);
    GameObject* head2 = Hidden(Picture(b, "BubbaHeadEating", {0, 230}, {180, 180}, false));
    GameObject* mouth = Picture(head2->transform(), "BubbaMouth", {-30, -40}, {70, 40}, false);
    GameObject* backArm = Picture(b, "BubbaArm", {-160, -20}, {70, 220}, false);
    GameObject* eatingArm = Hidden(Group(b, "BubbaEatingArm", {-160, -20}, {70, 220}));
    Picture(eatingArm->transform(), "BubbaEatingArmPicture", {}, {70, 220}, false);
    GameObject* fake = Hidden(Picture(eatingArm->transform(), "PickleInHand", {0, 120}, {60, 140}, false));
    GameObject* hand = Point(layer, "BubbaHand", {140, -120})->gameObject();

    GameObject* pickleObject = Picture(layer, "Pickle", {-330, -300}, {70, 180});
    auto* touch = Touchable(pickleObject, Kind::DragAndDrop, true, "Pickle");
    touch->targetObject = pot;
    touch->getBackToStartPoint = true;
    auto* pickle = pickleObject->AddComponent<game::fitnesswithbubba::PickleActor>();
    pickle->firstPickle = true;
    pickle->pickleModel = Picture(pickleObject->transform(), "PickleLook", {}, {70, 180}, false);
    pickle->pickleSausageModel = Hidden(Picture(pickleObject->transform(), "SausageLook", {}, {70, 180}, false));
    pickle->bubbaHand = hand;
    pickle->bubbaBackArm = backArm;
    pickle->bubbaArmEatingAnchor = eatingArm;
    pickle->bubbaArmEatingAnchorRef = Point(layer, "BubbaEatingArmRef", {140, 100}, -120.0f);
    pickle->pickleFake = fake;
    pickle->bubbaHead1 = head1;
    pickle->bubbaHead2 = head2;
    pickle->bubbaMouth = mouth;
    pickle->headUpRef = Point(layer, "BubbaHeadUpRef", {}, 12.0f);
    pickle->headDownRef = Point(layer, "BubbaHeadDownRef", {}, -6.0f);
    pickle->pickleShakeRef1 = Point(layer, "PickleShakeLeftRef", {}, 15.0f);
    pickle->pickleShakeRef2 = Point(layer, "PickleShakeRightRef", {}, -15.0f);
    pickle->bubbaSighAudio = Source(a, "fitness16_bubba_sigh", 1.5f);
    pickle->bathAudio = Source(a, "fitness16_dye_bath");
    pickle->bubbaEatAudio = Source(a, "fitness16_bubba_eat");
    pickle->relatedLevelTaskOfficer = a.tasks;
}

}  // namespace

void RegisterFitnessWithBubba16(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba16", BuildFitnessWithBubba16);
    // The dyed pickle comes back as a copy of itself.
    content::RegisterSolution("FitnessWithBubba16", "drag Pickle DyePot\nwaitfor Pickle(Clone)\ndrag Pickle(Clone) BubbaHand\n");
}

}  // namespace stories
