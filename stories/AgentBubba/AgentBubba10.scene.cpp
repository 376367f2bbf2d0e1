// A guarded corridor: a surveillance camera high on the right wall, a guard with his ID card on
// his belt, Bubba pressed against the wall on the left waiting to slip out of the door on the
// right. A second guard waits beyond the door.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba10_BaseballBatActor.h"
#include "stories/AgentBubba/AgentBubba10_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba10_CctvActor.h"
#include "stories/AgentBubba/AgentBubba10_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba10_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba10_GuardsActor.h"
#include "stories/AgentBubba/AgentBubba10_IDActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAgentBubba10() {
    ActorScreen a = BeginActorLevel(10, "agentbubba10_corridor", {"runComplete"});
    Transform* root = a.root;
    Picture(root, "ExitDoor", {400, -420}, {240, 520}, false);

    // The camera and its lights.
    GameObject* cam = Group(root, "Cctv", {300, 620}, {260, 200});
    auto* cctv = cam->AddComponent<game::AgentBubba10_CctvActor>();
    cctv->levelActor = a.level;
    cctv->fineCCTV = Picture(cam->transform(), "CctvCamera", {}, {260, 160}, false);
    cctv->brokenCCTV = Hidden(Picture(cam->transform(), "CctvBroken", {}, {260, 160}, false));
    cctv->greenLight = Picture(cam->transform(), "CctvGreenLight", {90, 60}, {40, 40}, false);
    cctv->redLight = Hidden(Picture(cam->transform(), "CctvRedLight", {90, 60}, {40, 40}, false));
    cctv->cameraAlarm = Source(a, "agentbubba10_camera_alarm");

    // Bubba by the wall, and the two points of his escape.
    GameObject* bubba = Picture(root, "Bubba", {-330, -420}, {300, 540}, false);
    auto* b = bubba->AddComponent<game::AgentBubba10_BubbaActor>();
    b->levelActor = a.level;
    b->face1 = Picture(bubba->transform(), "BubbaFaceWorried", {0, 180}, {160, 120}, false);
    b->face2 = Hidden(Picture(bubba->transform(), "BubbaFaceSneaky", {0, 180}, {160, 120}, false));
    b->bubbaRunRef1 = Point(root, "BubbaRunRef1", {0, -520});
    b->bubbaRunRef2 = Point(root, "BubbaRunRef2", {420, -460});
    b->bubbaRunRotate1 = Point(root, "BubbaTiptoeLeft", {}, 6.0f);
    b->bubbaRunRotate2 = Point(root, "BubbaTiptoeRight", {}, -6.0f);
    b->tipTope = Source(a, "agentbubba10_tiptoe", 4.0f);
    cctv->bubbActor = b;

    // The guards walking off together, once it is over.
    GameObject* guardsVisual = Hidden(Picture(root, "GuardsLeaving", {360, 100}, {420, 460}, false));
    auto* guards = Group(root, "Guards")->AddComponent<game::AgentBubba10_GuardsActor>();
    guards->outsideRef = Point(root, "GuardsOutsideRef", {900, 100});
    guards->guardsVisual = guardsVisual;
    guards->bubbaActor = b;
    guards->cctvActor = cctv;

    // The bat the second guard drops.
    GameObject* bat = Hidden(Picture(root, "BaseballBat", {120, -700}, {300, 70}));
    Touchable(bat, Kind::Touch, false);
    auto* batActor = bat->AddComponent<game::AgentBubba10_BaseballBatActor>();
    batActor->hitRef1 = Point(root, "BatWindUpRef", {260, 420}, 45.0f);
    batActor->hitRef2 = Point(root, "BatSwingRef", {260, 420}, -60.0f);
    batActor->hitEffect = Hidden(Picture(root, "BatHitEffect", {300, 600}, {240, 240}, false));
    batActor->cctvActor = cctv;
    batActor->hitSound = Source(a, "agentbubba10_bat_hit");

    // The second guard beyond the door, his bat in hand.
    GameObject* guard2 = Group(root, "Guard2", {720, 120}, {260, 520});
    GameObject* guard2Visual = Picture(guard2->transform(), "Guard2Body", {}, {260, 520}, false);
    GameObject* arm = Picture(guard2Visual->transform(), "Guard2Arm", {-100, 60}, {60, 200}, false);
    GameObject* handBat = Picture(arm->transform(), "Guard2Bat", {0, -120}, {60, 260}, false);
    auto* g2 = guard2->AddComponent<game::AgentBubba10_Guard2Actor>();
    g2->levelActor = a.level;
    g2->hitPosRef = Point(root, "Guard2HitPosRef", {470, 120});
    g2->armToHit = arm->transform();
    g2->armHitRef = Point(guard2->transform(), "Guard2ArmHitRef", {-100, 60}, 80.0f);
    g2->armNormalRef = Point(guard2->transform(), "Guard2ArmNormalRef", {-100, 60});
    g2->hitEffect = Hidden(Picture(root, "GuardHitEffect", {330, 200}, {200, 200}, false))->transform();
    g2->guard2Visual = guard2Visual->transform();
    g2->baseballBat = handBat->transform();
    g2->baseballBatRef = Point(root, "BatDropRef", {120, -700}, 0.0f);
    g2->guardsActor = guards;
    g2->baseballBatActor = batActor;
    g2->detectSound = Source(a, "agentbubba10_detect");
    g2->hitSound = Source(a, "agentbubba10_guard_hit");
    g2->dragSound = Source(a, "agentbubba10_drag");

    // The first guard, his card on his belt; he can be moved once it is on the floor.
    GameObject* guard1 = Picture(root, "Guard1", {-60, 60}, {260, 520});
    GameObject* visual = Picture(guard1->transform(), "Guard1Body", {}, {260, 520}, false);
    auto* guardTarget = Picture(root, "Guard1Target", {200, 120}, {200, 200}, false);
    auto* guardInput = Touchable(guard1, Kind::DragAndDrop, false);
    guardInput->targetObject = guardTarget;
    guardInput->targetPointAcceptableDistance = 150.0f;
    guardInput->getBackToStartPoint = true;
    auto* g1 = guard1->AddComponent<game::AgentBubba10_Guard1Actor>();
    g1->fallRef = Point(root, "Guard1FallRef", {280, -80}, 90.0f);
    g1->detectRef = Point(root, "Guard1DetectRef", {300, 160});
    g1->face1 = Picture(visual->transform(), "Guard1FaceCalm", {0, 190}, {130, 110}, false);
    g1->face2 = Hidden(Picture(visual->transform(), "Guard1FaceCaught", {0, 190}, {130, 110}, false));
    g1->face3 = Hidden(Picture(visual->transform(), "Guard1FaceOut", {0, 190}, {130, 110}, false));
    g1->guardVisual = visual;
    g1->guard2Actor = g2;
    g1->cctvActor = cctv;
    g2->guard1Actor = g1;

    GameObject* card = Picture(root, "IDCard", {-10, 20}, {90, 120});
    Touchable(card, Kind::Touch);
    auto* id = card->AddComponent<game::AgentBubba10_IDActor>();
    id->idFallRef = Point(root, "IDFallRef", {-120, -330}, 80.0f);
    id->guard1Actor = g1;
    id->idFallSound = Source(a, "agentbubba10_id_fall");
}

}  // namespace

void RegisterAgentBubba10(SceneRegistry& registry) {
    registry.Register("AgentBubba10", BuildAgentBubba10);
    // The guard answers the drag once his card has landed; the bat once the guards are gone.
    content::RegisterSolution("AgentBubba10", "tap IDCard\ndrag Guard1 Guard1Target\nwaitfor BaseballBat\n"
                                              "while AgentBubba10\ntap BaseballBat\nend\n");
}

}  // namespace stories
