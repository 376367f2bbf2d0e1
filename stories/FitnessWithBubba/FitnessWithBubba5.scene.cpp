// A restaurant kitchen: the cook daydreams at the stove with heart eyes under rising steam, a
// knife lies on the worktop, and Bubba sniffs at the pot from the doorway.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/CookHatActor.h"
#include "stories/FitnessWithBubba/CookKnifeActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::fitnesswithbubba::Clear;

// Builds a kitchen level in two stages: an upward swipe on the cook's hat, then dragging the knife
// to his hand. The hat's actor changes the cook's looks, works the smoke and holds the knife's
// input as its next object; the knife's actor has the parts for arming the cook and sending Bubba
// running. The things that change are made in pairs, with the later look hidden until its actor
// needs it. Both actors are added last, once the objects they refer to exist.
void BuildFitnessWithBubba5() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 5, "fwb5_kitchen", {"PullHat", "TakeKnife"});
    Transform* root = a.root;

    GameObject* cook = Picture(root, "Cook", {200, 40}, {360, 760}, false);
    GameObject* cookArm = Picture(cook->transform(), "CookArm", {-150, 0}, {80, 260}, false);
    GameObject* knifeArm = Hidden(Picture(cook->transform(), "CookKnifeArm", {-160, 20}, {120, 300}, false));
    auto mouths = Looks(cook->transform(), {"CookMouth1", "CookMouth2"}, {0, 250}, {90, 40});
    GameObject* eye1 = Picture(cook->transform(), "HeartEye1", {-45, 300}, {60, 60}, false);
    GameObject* eye2 = Picture(cook->transform(), "HeartEye2", {45, 300}, {60, 60}, false);

    // The hat is pulled upward; its long look replaces it on his head.
    GameObject* hatObject = Clear(Picture(root, "CookHat", {200, 500}, {200, 170}));
    auto* hatInput = Touchable(hatObject, Kind::SwipeOver, true, "PullHat");
    // A swipe has to cover at least 150, and the vertical check makes it count by height. The
    // registered solution swipes 300, twice that.
    hatInput->swipeAcceptMinDistance = 150;
    hatInput->verticalSwipeCheck = true;
    hatInput->verticalSwipeThreshold = 150;
    GameObject* hat = Picture(hatObject->transform(), "Hat", {}, {200, 170}, false);
    // The height and offset keep both brims level: the short hat ends at 0 - 85 = -85 and the long
    // one at 110 - 195 = -85. Changing one number alone would make the hat jump on his head.
    GameObject* longHat = Hidden(Picture(hatObject->transform(), "LongHat", {0, 110}, {200, 390}, false));

    Picture(root, "Stove", {260, -420}, {420, 260}, false);
    Picture(root, "Pot", {260, -250}, {220, 140}, false);
    Transform* smokes[3];
    Transform* low[3];
    Transform* high[3];
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // The f suffix matters: with a whole number the sum would be an int, which braces do not
        // convert to float implicitly.
        smokes[i] = Picture(root, "Smoke" + n, {200.0f + 60 * i, -150}, {90, 90}, false)->transform();
        low[i] = Point(root, "Smoke" + n + "Ref1", {200.0f + 60 * i, -150});
        // Each puff rises 300 while the row widens, from 60 apart at the bottom (200, 260, 320) to
        // 70 apart at the top (170, 240, 310).
        high[i] = Point(root, "Smoke" + n + "Ref2", {170.0f + 70 * i, 150});
    }

    Picture(root, "WorkTop", {-250, -560}, {520, 60}, false);
    GameObject* knifeObject = Clear(Picture(root, "Knife", {-260, -500}, {240, 70}));
    // Locked until the hat has been pulled; the hat's actor holds this input as its next object.
    auto* knifeInput = Touchable(knifeObject, Kind::DragAndDrop, false, "TakeKnife");
    // Lies on the hidden knife arm, whose centre is at (200 - 160, 40 + 20) = (40, 60), so the
    // knife is dropped where the armed hand will show.
    knifeInput->targetObject = Point(root, "CookHand", {40, 40})->gameObject();
    knifeInput->getBackToStartPoint = true;
    GameObject* knife = Picture(knifeObject->transform(), "KnifePicture", {}, {240, 70}, false);

    GameObject* bubba = Picture(root, "Bubba", {-330, 80}, {340, 620}, false);
    GameObject* bubbaHead = Picture(bubba->transform(), "BubbaHead", {0, 230}, {220, 220}, false);
    // A second figure for the run, hidden while the standing Bubba is shown. Its arms are
    // children, so they appear and move with it.
    GameObject* running = Hidden(Picture(root, "BubbaRun", {-330, 60}, {360, 620}, false));
    GameObject* frontArm = Picture(running->transform(), "BubbaFrontArm", {120, 60}, {70, 240}, false);
    GameObject* backArm = Picture(running->transform(), "BubbaBackArm", {-120, 60}, {70, 240}, false);

    auto* hatActor = hatObject->AddComponent<game::fitnesswithbubba::CookHatActor>();
    hatActor->hat = hat;
    hatActor->longHat = longHat;
    hatActor->mouth1 = mouths[0];
    hatActor->mouth2 = mouths[1];
    hatActor->heartEye1 = eye1->transform();
    hatActor->heartEye2 = eye2->transform();
    hatActor->nextInteractible = knifeInput;
    hatActor->smoke1 = smokes[0];
    hatActor->smoke2 = smokes[1];
    hatActor->smoke3 = smokes[2];
    hatActor->smoke1Ref1 = low[0];
    hatActor->smoke1Ref2 = high[0];
    hatActor->smoke2Ref1 = low[1];
    hatActor->smoke2Ref2 = high[1];
    hatActor->smoke3Ref1 = low[2];
    hatActor->smoke3Ref2 = high[2];
    hatActor->hatSlideAudio = Source(a, "fwb5_hat_slide", 0.4f);

    auto* knifeActor = knifeObject->AddComponent<game::fitnesswithbubba::CookKnifeActor>();
    knifeActor->cook = cook;
    knifeActor->knife = knife;
    knifeActor->knifeArm = knifeArm;
    knifeActor->arm = cookArm;
    knifeActor->bubba = bubba->transform();
    knifeActor->bubbaRun = running->transform();
    // Both points share the running figure's starting place and differ in angle alone, -8 and 8
    // degrees, which makes a rocking motion on the spot.
    knifeActor->bubbaRef1 = Point(root, "BubbaRef1", {-330, 60}, -8);
    knifeActor->bubbaRef2 = Point(root, "BubbaRef2", {-330, 60}, 8);
    knifeActor->bubbaRunEndPos = Point(root, "BubbaRunEndPos", {-470, -200});
    knifeActor->frontArm = frontArm->transform();
    knifeActor->backArm = backArm->transform();
    // The arms' angles are mirrored: the front goes from 30 to -30 while the back goes from -30 to
    // 30, so they swing against each other. Giving both pairs the same signs would make them swing
    // together.
    knifeActor->frontArm1 = Point(root, "FrontArm1", {0, 0}, 30);
    knifeActor->frontArm2 = Point(root, "FrontArm2", {0, 0}, -30);
    knifeActor->backArm1 = Point(root, "BackArm1", {0, 0}, -30);
    knifeActor->backArm2 = Point(root, "BackArm2", {0, 0}, 30);
    knifeActor->bubbaHead = bubbaHead->transform();
    knifeActor->bubbaHeadRef1 = Point(root, "BubbaHeadRef1", {0, 0}, -6);
    knifeActor->bubbaHeadRef2 = Point(root, "BubbaHeadRef2", {0, 0}, 10);
    knifeActor->getKnifeAudio = Source(a, "fwb5_get_knife", 0.4f);
    knifeActor->bubbaGreedyAudio = Source(a, "fwb5_bubba_greedy", 0.8f);
}

}  // namespace

void RegisterFitnessWithBubba5(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba5", BuildFitnessWithBubba5);
    // LongHat shows that the first stage is done; dragging the knife before that would find it
    // still locked.
    content::RegisterSolution("FitnessWithBubba5", "swipe CookHat up 300\nwaitfor LongHat\ndrag Knife CookHand\n");
}

}  // namespace stories
