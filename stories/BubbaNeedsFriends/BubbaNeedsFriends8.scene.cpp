// A pirate deck: Bubba and Mary stand sad at the bottom left, a crew member with an eye band at
// the bottom right, the cannon on the left with its gunner, a hatted crew member in its line of
// fire on the right, and a cannon ball on the planks.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF8BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF8CannonActor.h"
#include "stories/BubbaNeedsFriends/NF8CannonBallActor.h"
#include "stories/BubbaNeedsFriends/NF8CrewActor.h"
#include "stories/BubbaNeedsFriends/NF8CrewHatActor.h"
#include "stories/BubbaNeedsFriends/NF8EyeBandActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

void BuildBubbaNeedsFriends8() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 8, "nf8_deck", {"PirateBubba"});
    Transform* root = a.root;

    // Bubba and Mary, sad until he is dressed as a pirate.
    GameObject* bubbaObject = Picture(root, "Bubba", {-300, -480}, {220, 320}, false);
    auto* bubba = bubbaObject->AddComponent<game::NF8BubbaActor>();
    Transform* b = bubbaObject->transform();
    bubba->sadBubbaFace = Picture(b, "SadBubbaFace", {0, 220}, {180, 160}, false);
    bubba->hapyBubbaFace = Hidden(Picture(b, "HappyBubbaFace", {0, 220}, {180, 160}, false));
    bubba->eyeBand = Hidden(Picture(b, "BubbaEyeBand", {30, 240}, {150, 50}, false));
    bubba->crewHat = Hidden(Picture(b, "BubbaCrewHat", {0, 320}, {200, 90}, false));
    GameObject* mary = Picture(root, "Mary", {-40, -500}, {180, 300}, false);
    bubba->sadMaryFace = Picture(mary->transform(), "SadMaryFace", {0, 200}, {150, 140}, false);
    bubba->happyMaryFace = Hidden(Picture(mary->transform(), "HappyMaryFace", {0, 200}, {150, 140}, false));

    // The crew member with the eye band; his band lands on the planks when he falls.
    GameObject* crew = Picture(root, "CrewWithEyeBand", {330, -380}, {200, 340});
    Touchable(crew, Kind::Touch);
    auto* crewActor = AddActor<game::NF8CrewActor>(crew, a);
    crewActor->crewAlmostFallRef = Point(root, "CrewAlmostFallRef", {}, -15);
    crewActor->fallRef2 = Point(root, "CrewFallRef", {360, -640}, -90);
    crewActor->fallDuration = 0.6f;
    GameObject* band = Picture(crew->transform(), "EyeBand", {20, 120}, {120, 44});
    Touchable(band, Kind::DragAndDrop, false)->targetObject = bubbaObject;
    band->GetComponent<game::InteractibleObjectActor>()->getBackToStartPoint = false;
    AddActor<game::NF8EyeBandActor>(band, a)->bubbaActor = bubba;
    crewActor->eyeBand = band->transform();
    crewActor->eyeBandContainer = root;
    crewActor->eyeBandRef = Point(root, "EyeBandRef", {150, -760}, 10);

    // The cannon and its gunner, who takes no taps.
    GameObject* gunner = Picture(root, "CannonCrew", {-420, 330}, {180, 320});
    Touchable(gunner, Kind::Touch);
    AddActor<game::NF8CrewActor>(gunner, a)->cannonCrew = true;
    GameObject* anchor = Group(root, "CannonAnchor", {-300, 80}, {10, 10});
    GameObject* cannonObject = Picture(anchor->transform(), "Cannon", {60, 0}, {260, 120});
    Touchable(cannonObject, Kind::Touch, true, "PirateBubba");
    auto* cannon = AddActor<game::NF8CannonActor>(cannonObject, a);
    cannon->cannonAnchor = anchor->transform();
    cannon->cannonShootRef = Point(root, "CannonShootRef", {}, 12);
    bubba->cannonActor = cannon;
    Transform* loading = Point(anchor->transform(), "CannonLoad", {-40, 0});
    Transform* muzzle = Point(anchor->transform(), "CannonMuzzle", {200, 0});

    // The hatted crew member in the line of fire.
    GameObject* target = Picture(root, "CrewInTheWay", {280, 170}, {180, 320}, false);
    GameObject* hat = Picture(target->transform(), "CrewHat", {0, 190}, {170, 80});
    hat->transform()->SetParent(root);
    Touchable(hat, Kind::DragAndDrop, false)->targetObject = bubbaObject;
    AddActor<game::NF8CrewHatActor>(hat, a)->bubbaActor = bubba;

    GameObject* ballObject = Picture(root, "CannonBall", {-60, -770}, {90, 90});
    auto* ballTouch = Touchable(ballObject, Kind::DragAndDrop, false);
    ballTouch->targetObject = loading->gameObject();
    ballTouch->getBackToStartPoint = true;
    auto* ball = AddActor<game::NF8CannonBallActor>(ballObject, a);
    ball->cannonBody = cannonObject->transform();
    ball->cannonMuzzlePoint = muzzle;
    ball->ballMoveTarget = Point(root, "BallMoveTarget", {760, 330});
    ball->cannonBallRect = ballObject->rectTransform();
    ball->crewRect = target->rectTransform();
    ball->crewHat = hat->transform();
    ball->crewHatRef = Point(root, "CrewHatRef", {200, -140}, -20);
    cannon->cannonBallActor = ball;
}

}  // namespace

void RegisterBubbaNeedsFriends8(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends8", BuildBubbaNeedsFriends8);
    // The second tap fells the crew member; the hat is offered until it has dropped from the
    // member the shot carries off.
    content::RegisterSolution("BubbaNeedsFriends8",
                              "tap CrewWithEyeBand\nwait 0.5\ntap CrewWithEyeBand\nwait 0.3\n"
                              "drag EyeBand Bubba\ntap Cannon\nwait 0.3\ndrag CannonBall CannonLoad\n"
                              "while BubbaNeedsFriends8\ndrag CrewHat Bubba\nwait 0.2\nend\n");
}

}  // namespace stories
