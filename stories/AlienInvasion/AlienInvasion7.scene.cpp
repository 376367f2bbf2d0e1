// A paddock: Joe is shut in a glass tube fed by three air pipes, a bull grazes on the left, a red
// flag lies in the grass and Agent Smith stands in the middle. Smith holds the flag out at arm's
// length: the bull charges at the flag, not at him.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion7_BullActor.h"
#include "stories/AlienInvasion/AlienInvasion7_FlagActor.h"
#include "stories/AlienInvasion/AlienInvasion7_JoeActor.h"
#include "stories/AlienInvasion/AlienInvasion7_SmithActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Smith, the bull and the flag are built in that order, since each is handed to the next. Smith
// and the bull also need each other, so Smith's link is filled in once the bull exists.
void BuildAlienInvasion7() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 7, "alien7_paddock", {"JoeIsFree"});
    Transform* root = a.root;

    GameObject* flagBar = Picture(root, "FlagBar", {-300, 230}, {300, 30}, false);
    // The flag ends up here: HangFlagOnBar makes this point its parent and moves it to local zero.
    Transform* flagBarRef = Point(flagBar->transform(), "FlagBarRef", {-60, -60});

    // The tube with Joe inside, its pipes, and what is left of it once broken.
    GameObject* normalTube = Picture(root, "NormalTube", {60, -600}, {220, 420}, false);
    GameObject* brokenTube = Hidden(Picture(root, "BrokenTube", {60, -650}, {260, 320}, false));
    GameObject* pipe1 = Picture(root, "Pipe1", {60, -320}, {40, 160}, false);
    GameObject* pipe2 = Picture(root, "Pipe2", {140, -330}, {40, 140}, false);
    GameObject* pipe3 = Picture(root, "Pipe3", {-20, -330}, {40, 140}, false);
    GameObject* drops = Hidden(Picture(root, "Drops", {60, -760}, {300, 80}, false));
    // Joe is a child of the root and not of NormalTube, so hiding the tube when it breaks leaves
    // him in view. His scale of 0.8 grows to 1 as he steps out.
    GameObject* joeObject = Picture(root, "Joe", {60, -600}, {150, 330}, false);
    joeObject->transform()->SetLocalScale({0.8f, 0.8f, 1});
    auto* joe = joeObject->AddComponent<game::AlienInvasion7_JoeActor>();
    joe->faceMask = Picture(joeObject->transform(), "JoeFaceMask", {0, 110}, {90, 70}, false);
    joe->standOutTubeRef = Point(root, "StandOutTubeRef", {-120, -330});
    GameObject* hitSign = Picture(root, "HitSign", {60, -600}, {260, 260}, false);
    // At zero scale the sign is active but can't be seen until the bull's hit flashes it.
    hitSign->transform()->SetLocalScale({0, 0, 0});

    // Smith, and the spot by the tube where his flag hangs right in front of it.
    GameObject* smithObject = Picture(root, "Smith", {200, -200}, {200, 400});
    auto* smithInput = Touchable(smithObject, Kind::DragAndDrop, false, "JoeIsFree");
    smithInput->targetObject = Point(root, "SmithSpot", {380, -650})->gameObject();
    smithInput->getBackToStartPoint = true;
    auto* smith = smithObject->AddComponent<game::AlienInvasion7_SmithActor>();
    smith->relatedLevelTaskOfficer = a.tasks;
    Transform* s = smithObject->transform();
    std::vector<Ref<GameObject>> heads = Looks(s, {"SmithHead1", "SmithHead2"}, {0, 150}, {140, 140});
    smith->head1 = heads[0];
    smith->head2 = heads[1];
    // Both faces hang on the second head and show only while that head does. SmithSecondFace
    // therefore has to run before SmithThirdFace has a visible effect.
    smith->face2 = Picture(heads[1]->transform(), "SmithFace2", {0, -20}, {100, 60}, false);
    smith->face3 = Hidden(Picture(heads[1]->transform(), "SmithFace3", {0, -20}, {100, 60}, false));
    GameObject* normalHand = Picture(s, "SmithNormalHand", {-110, 20}, {60, 180}, false);
    // Arm and flag share one group, so a single switch between hand1 and hand2 shows or hides
    // both.
    GameObject* flagHand = Hidden(Group(s, "SmithFlagHand", {-180, 20}, {200, 60}));
    Picture(flagHand->transform(), "SmithFlagArm", {}, {200, 60}, false);
    smith->flagToHang = Picture(flagHand->transform(), "FlagToHang", {-140, 40}, {140, 110}, false)->transform();
    smith->flagBarRef = flagBarRef;
    smith->hand1 = normalHand;
    smith->hand2 = flagHand;
    Transform* flagHandRef = Point(s, "SmithHandSpot", {-110, 20});
    // As a child of Smith it moves with him, which is how dragging him steers the charge. With
    // Smith at SmithSpot, (380, -650), the offset of -320 puts it at (60, -650), exactly on
    // HitOriginalPoint. Left at (200, -200), he would draw the bull to (-120, -200), about 485
    // away and far out of range.
    Transform* hitPointRef = Point(s, "BullHitPointRef", {-320, 0});

    GameObject* bullObject = Picture(root, "Bull", {-380, -650}, {300, 200}, false);
    auto* bull = bullObject->AddComponent<game::AlienInvasion7_BullActor>();
    bull->levelActor = a.level;
    bull->hitPointRef = hitPointRef;
    bull->hitSign = hitSign->transform();
    bull->hitOriginalPoint = Point(root, "HitOriginalPoint", {60, -650});
    // Only its distance from HitOriginalPoint matters, not its direction: 180 - 60 gives a radius
    // of 120 around the tube.
    bull->hitAllowedRange = Point(root, "HitAllowedRange", {180, -650});
    bull->bullEye = Picture(bullObject->transform(), "BullEye", {110, 40}, {40, 40}, false);
    // Slightly larger than the plain eye and at the same spot, because TriggerTheBull leaves the
    // plain one shown beneath it.
    bull->bullRedEye = Hidden(Picture(bullObject->transform(), "BullRedEye", {110, 40}, {44, 44}, false));
    bull->brokenTube = brokenTube;
    bull->normalTube = normalTube;
    bull->drops = drops;
    bull->pipe1 = pipe1;
    bull->pipe2 = pipe2;
    bull->pipe3 = pipe3;
    bull->smithActor = smith;
    bull->joeActor = joe;
    bull->bullAngrySound = Source(a, "alien7_bull_angry");
    bull->tubeBreakSound = Source(a, "alien7_tube_break");
    smith->bullActor = bull;

    GameObject* flagObject = Picture(root, "Flag", {-120, -880}, {150, 110});
    auto* flagInput = Touchable(flagObject, Kind::DragAndDrop);
    // The flag's drop target and its flagHandRef are the same point on Smith, level with his
    // normal hand, so the flag goes to his hand wherever he stands.
    flagInput->targetObject = flagHandRef->gameObject();
    flagInput->getBackToStartPoint = true;
    auto* flag = flagObject->AddComponent<game::AlienInvasion7_FlagActor>();
    flag->flagHandRef = flagHandRef;
    flag->smithFlagHand = flagHand;
    flag->smithNormalHand = normalHand;
    flag->smithActor = smith;
    flag->bullActor = bull;
}

}  // namespace

void RegisterAlienInvasion7(SceneRegistry& registry) {
    registry.Register("AlienInvasion7", BuildAlienInvasion7);
    // The script waits for SmithFlagHand because Smith is given his input in the same callback
    // that shows that hand.
    content::RegisterSolution("AlienInvasion7", "drag Flag SmithHandSpot\nwaitfor SmithFlagHand\ndrag Smith SmithSpot\n");
}

}  // namespace stories
