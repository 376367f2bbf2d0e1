// Bubba asleep on the sofa, one arm hanging down; on the side table the digital box that opens
// to his fingerprint only. His bag and his jacket pocket wait at the bottom of the screen for
// what comes out of the box.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba3_DigitalBoxActor.h"
#include "stories/AgentBubba/AgentBubba3_PaperActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAgentBubba3() {
    ActorScreen a = BeginActorLevel(3, "agentbubba3_bedroom", {"carKeyAcquired", "paperAcquired"});
    Transform* root = a.root;

    GameObject* bubba = Picture(root, "Bubba", {-180, -260}, {520, 420}, false);
    GameObject* head1 = Picture(bubba->transform(), "BubbaSleepingHead", {-180, 80}, {200, 200}, false);
    GameObject* head2 = Hidden(Picture(bubba->transform(), "BubbaHappyHead", {-180, 80}, {200, 200}, false));
    Picture(bubba->transform(), "BubbaHangingArm", {200, -60}, {90, 260}, false);
    Transform* fingerTip = Point(root, "FingerTipRef", {20, -420});
    auto* happy = bubba->AddComponent<game::AgentBubba3_BubbaActor>();
    happy->head1 = head1;
    happy->head2 = head2;
    happy->levelActor = a.level;
    happy->happySound = Source(a, "agentbubba3_happy");

    Picture(root, "SideTable", {250, 120}, {360, 300}, false);
    // The drop places: Bubba's bag and his jacket pocket.
    GameObject* left = Picture(root, "DropPlaceLeft", {-260, -740}, {240, 200}, false);
    GameObject* right = Picture(root, "DropPlaceRight", {260, -740}, {240, 200}, false);

    // What the box holds, hidden in it until it opens.
    Transform* keyRef = Point(root, "KeyRef", {-140, 40});
    Transform* paperRef = Point(root, "PaperRef", {160, 40});
    // Side by side in the box, so a finger takes the one it aims at.
    GameObject* key = Hidden(Picture(root, "CarKey", {250, 265}, {150, 70}));
    GameObject* paper = Hidden(Picture(root, "Paper", {250, 390}, {130, 150}));

    GameObject* box = Picture(root, "DigitalBox", {250, 320}, {220, 200});
    GameObject* boxClosed = Picture(box->transform(), "DigitalBoxClosed", {}, {220, 200}, false);
    Picture(boxClosed->transform(), "DigitalBoxScan", {}, {220, 200}, false)->transform()->SetLocalScale({0.2f, 0.2f, 1});
    GameObject* boxOpen = Hidden(Picture(box->transform(), "DigitalBoxOpen", {}, {220, 240}, false));
    Touchable(box, Kind::Touch);
    auto* boxActor = box->AddComponent<game::AgentBubba3_DigitalBoxActor>();
    boxActor->fingerTipRef = fingerTip;
    boxActor->key = key->transform();
    boxActor->paper = paper->transform();
    boxActor->keyRef = keyRef;
    boxActor->paperRef = paperRef;
    boxActor->boxClosed = boxClosed;
    boxActor->boxOpen = boxOpen;
    boxActor->snore = Source(a, "agentbubba3_snore", 2.0f, true);
    boxActor->openSound = Source(a, "agentbubba3_box_open");
    boxActor->slideUpSound = Source(a, "agentbubba3_slide_up");

    // Both items take either place; one dropped elsewhere slides back to where it came out.
    for (auto [item, back] : {std::pair{key, keyRef}, std::pair{paper, paperRef}}) {
        auto* object = Touchable(item, Kind::DragAndDrop, false);
        object->multipleTargetObjects = {left, right};
        object->targetPointAcceptableDistance = 130.0f;
        object->getBackToStartPoint = true;
        object->getBackPosObject = back->gameObject();
    }
    auto* keyActor = key->AddComponent<game::AgentBubba3_CarKeyActor>();
    auto* paperActor = paper->AddComponent<game::AgentBubba3_PaperActor>();
    keyActor->paperActor = paperActor;
    keyActor->bubbaActor = happy;
    keyActor->levelActor = a.level;
    keyActor->positionedSound = Source(a, "agentbubba3_key_placed");
    paperActor->carKeyActor = keyActor;
    paperActor->bubbaActor = happy;
    paperActor->levelActor = a.level;
    paperActor->positionedSound = Source(a, "agentbubba3_paper_placed");
}

}  // namespace

void RegisterAgentBubba3(SceneRegistry& registry) {
    registry.Register("AgentBubba3", BuildAgentBubba3);
    // The items can be taken once they have slid out of the box.
    content::RegisterSolution("AgentBubba3", "tap DigitalBox\nwaitfor CarKey\nwhile AgentBubba3\n"
                                             "drag CarKey DropPlaceLeft\ndrag Paper DropPlaceRight\nend\n");
}

}  // namespace stories
