// Arya and Ned behind a cannon on the left cliff; two Vikings on the right, one low, one high.
// Three cannon balls lie by the cannon. A ball dropped into the cannon's hole is loaded, the
// handle fires it at where the muzzle points, and the muzzle slides up and down its track to aim.
// Five shots are allowed.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_BallActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HandleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HolesActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_ShootHoleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_VikingActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildQuestForZorbelDragon16() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 16, "quest16_cliffs", {"VikingsAreDead"});
    Transform* root = a.root;
    Picture(root, "CliffLeft", {-380, -750}, {320, 420}, false);
    Picture(root, "CliffRight", {380, -750}, {320, 420}, false);

    GameObject* aryaObject = Group(root, "Arya", {-440, -380}, {160, 360});
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon16_AryaActor>();
    arya->normal = Picture(aryaObject->transform(), "AryaNormal", {}, {160, 360}, false);
    // The happy picture starts hidden because GetHappy merely swaps which of the two is shown.
    arya->happy = Hidden(Picture(aryaObject->transform(), "AryaHappy", {}, {160, 360}, false));
    GameObject* nedObject = Group(root, "Ned", {-460, 250}, {180, 380});
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon16_NedActor>();
    ned->normal = Picture(nedObject->transform(), "NedNormal", {}, {180, 380}, false);
    ned->happy = Hidden(Picture(nedObject->transform(), "NedHappy", {}, {180, 380}, false));
    ned->endPosRef = Point(root, "NedEndPosRef", {-300, 250});

    // The cannon: its loading hole on top, the handle at its back, the muzzle on its track.
    Picture(root, "Cannon", {-330, -330}, {260, 300}, false);
    // The hole is a picture and also the drop target given to each ball further down.
    GameObject* hole = Picture(root, "CannonHole", {-340, -160}, {120, 60}, false);
    auto* holes = Group(root, "Holes")->AddComponent<game::QuestForZorbelDragon16_HolesActor>();
    holes->levelActor = a.level;
    holes->shootHoleBallContainer = Group(root, "ShootHoleBallContainer")->transform();

    GameObject* handleObject = Picture(root, "Handle", {-460, -560}, {120, 160});
    Touchable(handleObject, Kind::Touch, false);
    auto* handle = handleObject->AddComponent<game::QuestForZorbelDragon16_HandleActor>();
    // HandleOn sits low and is visible at first; HandleOff sits 60 units higher and appears when a
    // ball is loaded. A visible HandleOff therefore means the cannon is ready to fire.
    handle->handleON = Picture(handleObject->transform(), "HandleOn", {0, -30}, {50, 120}, false);
    handle->handleOFF = Hidden(Picture(handleObject->transform(), "HandleOff", {0, 30}, {50, 120}, false));
    // The link runs both ways: a loaded ball makes the cannon ready the handle, and the pulled
    // handle makes the cannon fire.
    handle->holesActor = holes;
    holes->handleActor = handle;

    GameObject* muzzle = Picture(root, "ShootHole", {-240, -420}, {120, 120});
    Touchable(muzzle, Kind::Slide);
    auto* shootHole = muzzle->AddComponent<game::QuestForZorbelDragon16_ShootHoleActor>();
    shootHole->mostBottomRef = Point(root, "ShootHoleBottomRef", {-240, -420});
    // The top of the track is 600 units above the bottom and 30 to the right, so the muzzle moves
    // along a slight slant.
    shootHole->mostTopRef = Point(root, "ShootHoleTopRef", {-210, 180});
    shootHole->slideCoefficient = 4.0f;
    shootHole->holeMoveSound = Source(a, "quest16_hole_move", 2.0f, true);
    // Both points are children of the muzzle and slide with it, so firing reads the current aim.
    // From the bottom of the track a ball flies level from x -240 to x 660 at y -420, straight
    // through the low Viking at x 260.
    holes->shootHolePos = Point(muzzle->transform(), "ShootHolePos", {});
    holes->shootTargetPosRef = Point(muzzle->transform(), "ShootTargetPosRef", {900, 0});

    // The Vikings, low and high on the right; the ball must meet each one's hit point.
    game::QuestForZorbelDragon16_VikingActor* vikings[2];
    RectTransform* hitPoints[2];
    // These heights equal the two ends of the muzzle's track, -420 and 180, so each end aims at
    // the centre of one Viking.
    const Vector2 at[] = {{260, -420}, {330, 180}};
    for (int i = 0; i < 2; ++i) {
        const std::string n = "Viking" + std::to_string(i + 1);
        GameObject* vikingObject = Group(root, n, at[i], {200, 380});
        auto* viking = vikingObject->AddComponent<game::QuestForZorbelDragon16_VikingActor>();
        viking->levelActor = a.level;
        viking->alive = Picture(vikingObject->transform(), n + "Alive", {}, {200, 380}, false);
        viking->dead = Hidden(Picture(vikingObject->transform(), n + "Dead", {40, -140}, {340, 120}, false));
        viking->detector = Picture(vikingObject->transform(), n + "Detector", {0, 60}, {80, 80}, false);
        viking->aryaActor = arya;
        viking->nedActor = ned;
        viking->holesActor = holes;
        // The hit point is 260 high and a ball's detector 60, so a level shot hits within about
        // 160 units of a Viking's centre. The low one is hit from about -580 to -260 and the high
        // one from about 20 to 340; a shot between those bands misses both.
        hitPoints[i] = Group(vikingObject->transform(), n + "HitPoint", {}, {140, 260})->rectTransform();
        vikings[i] = viking;
    }
    // Linked after the loop because both Vikings must exist first.
    vikings[0]->otherVikingActor = vikings[1];
    vikings[1]->otherVikingActor = vikings[0];

    Transform* ballContainer = Group(root, "BallContainer")->transform();
    // One sign serves all three balls; the ball that hits moves it to the point of impact.
    GameObject* hitSign = Hidden(Picture(root, "HitSign", {}, {160, 160}, false));
    // This point lies 90 units below the hole's centre, so a dropped ball first goes to the hole
    // and then sinks into the cannon.
    Transform* inHole = Point(root, "InHolePosRef", {-340, -250});
    Transform* hitEnd = Point(root, "HitEndPosRef", {420, -860});
    const float ballX[] = {-440.0f, -300.0f, -160.0f};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Ball" + std::to_string(i + 1);
        GameObject* ballObject = Picture(root, n, {ballX[i], -820}, {90, 90});
        auto* object = Touchable(ballObject, Kind::DragAndDrop);
        object->targetObject = hole;
        // The distance is larger than the hole's 120 by 60 picture, so a ball need not be dropped
        // exactly on it.
        object->targetPointAcceptableDistance = 150.0f;
        object->getBackToStartPoint = true;
        auto* ball = ballObject->AddComponent<game::QuestForZorbelDragon16_BallActor>();
        ball->inHolePosRef = inHole;
        ball->hitEndPosRef = hitEnd;
        ball->ballContainer = ballContainer;
        ball->hitSign = hitSign;
        ball->loadingDuration = 0.3f;
        // A 900-unit flight in 0.6 seconds covers 25 units a frame at 60 frames a second. Detector
        // and hit point together are 200 wide, so at that rate the overlap check made once a frame
        // cannot skip past a Viking. A much shorter duration or a far slower frame rate could.
        ball->fireTravelDuration = 0.6f;
        ball->holesActor = holes;
        ball->viking1HitPoint = hitPoints[0];
        ball->viking2HitPoint = hitPoints[1];
        ball->ballDetector = Group(ballObject->transform(), n + "Detector", {}, {60, 60})->rectTransform();
        ball->viking1Actor = vikings[0];
        ball->viking2Actor = vikings[1];
        ball->hitSound = Source(a, "quest16_hit");
        ball->loadSound = Source(a, "quest16_load");
        ball->fireSound = Source(a, "quest16_fire");
        // The cannon locks and unlocks the balls through this list, so a ball left out would stay
        // draggable while another is loaded. With three balls for five shots, fired balls have to
        // be used again.
        holes->ballList.push_back(ball);
    }
}

}  // namespace

void RegisterQuestForZorbelDragon16(SceneRegistry& registry) {
    // The scene and its solution are registered under the same name. The solution waits for
    // HandleOff before each tap, since that picture appears only once the ball has settled and the
    // handle is ready.
    registry.Register("QuestForZorbelDragon16", BuildQuestForZorbelDragon16);
    // The muzzle starts at the bottom of its track, on the low Viking; the high one needs it slid
    // to the top, which it has reached long before the next ball is loaded.
    content::RegisterSolution("QuestForZorbelDragon16",
                              "drag Ball1 CannonHole\nwaitfor HandleOff\ntap Handle\nwaitfor Viking1Dead\n"
                              "drag ShootHole 330,1900\ndrag Ball2 CannonHole\nwaitfor HandleOff\ntap Handle\n"
                              "waitfor Viking2Dead\n");
}

}  // namespace stories
