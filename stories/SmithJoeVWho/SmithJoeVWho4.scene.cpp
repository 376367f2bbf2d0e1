// A guard room with the alarm on: two air vents high on the wall, a screwdriver on the floor,
// Smith and Joe in the middle, and a bad guy coming in from the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/officers/RootOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_AlarmActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_ScrewActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_VentActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the room and wires it in stages, since the actors refer to each other: vents first, then
// the two men, then the bad guy who needs both, and after him the links from the vents to all
// three. The screwdriver comes after the vents because their covers are its targets.
void BuildSmithJoeVWho4() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 4, "sjv4_guard_room", {});
    Transform* root = a.root;

    GameObject* alarm = Group(root, "Alarm", {0, 620}, {120, 120});
    alarm->AddComponent<game::SmithJoeVWho4_AlarmActor>()->sign =
        Picture(alarm->transform(), "AlarmSign", {}, {120, 120}, false);

    // The vents: the dark opening (where a man is put), the cover with its four screws.
    game::SmithJoeVWho4_VentActor* vents[2] = {};
    const float ventX[2] = {-250, 250};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vector2 at{ventX[i], 300};
        GameObject* opening = Picture(root, "VentMain" + n, at, {300, 300}, false);
        // A child of the opening, 10 below its centre, so the hiding place moves with the vent.
        Transform* hide = Point(opening->transform(), "VentHide" + n, {0, -10});
        GameObject* screws = Group(root, "VentScrews" + n, at, {300, 300});
        // Clockwise from the top left. The cover reaches 150 from its centre, so 120 puts each
        // screw point 30 in from both edges.
        const Vector2 corner[] = {{-120, 120}, {120, 120}, {120, -120}, {-120, -120}};
        for (int s = 0; s < 4; ++s) Point(screws->transform(), "VentScrew" + n + "_" + std::to_string(s + 1), corner[s], 35);
        Transform* closed = Point(root, "VentClosed" + n, at);
        // The removed cover sits 60 outward and 280 lower, tilted to mirror the other: cover 1
        // goes from (-250, 300) to (-310, 20) at 15 degrees, cover 2 from (250, 300) to (310, 20)
        // at -15.
        Transform* open = Point(root, "VentOpen" + n, {ventX[i] + (i == 0 ? -60.0f : 60.0f), 20}, i == 0 ? 15.0f : -15.0f);
        GameObject* coverObject = Picture(root, "VentCover" + n, at, {300, 300});
        // Starts off. The drag set up here is the closing one, so its target is the closed place
        // and its return place the open one.
        auto* coverTouch = Touchable(coverObject, Kind::DragAndDrop, false);
        coverTouch->targetObject = closed->gameObject();
        coverTouch->getBackToStartPoint = true;
        coverTouch->getBackPosObject = open->gameObject();
        auto* vent = coverObject->AddComponent<game::SmithJoeVWho4_VentActor>();
        vent->screwPosesContainer = screws->transform();
        vent->hideRef = hide;
        vent->startPos = closed;
        vent->openRef = open;
        vent->ventMain = opening;
        // The opening carries no vent actor; this link leads from it to the cover, which does.
        opening->AddComponent<game::RootOfficer>()->root = coverObject->transform();
        vent->levelActor = a.level;
        vent->fillSound = Source(a, "sjv4_fill");
        vents[i] = vent;
    }

    // Smith and Joe, small enough for a vent.
    GameObject* smithObject = stories::smithjoevwho::TouchArea(root, "Smith", {-150, -440}, {180, 280});
    auto* smithTouch = Touchable(smithObject, Kind::DragAndDrop);
    smithTouch->getBackToStartPoint = true;
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho4_SmithActor>();
    smith->smith1 = Picture(smithObject->transform(), "Smith1", {}, {180, 280}, false);
    // Both looks rest on one floor line: smith1 ends at -280 / 2 = -140 and smith2 at -90 - 100 /
    // 2 = -140.
    smith->smith2 = Hidden(Picture(smithObject->transform(), "Smith2", {0, -90}, {280, 100}, false));
    GameObject* joeObject = stories::smithjoevwho::TouchArea(root, "Joe", {150, -440}, {180, 280});
    auto* joeTouch = Touchable(joeObject, Kind::DragAndDrop);
    joeTouch->getBackToStartPoint = true;
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho4_JoeActor>();
    joe->joe1 = Picture(joeObject->transform(), "Joe1", {}, {180, 280}, false);
    joe->joe2 = Hidden(Picture(joeObject->transform(), "Joe2", {0, -90}, {280, 100}, false));
    smith->joeActor = joe;
    joe->smithActor = smith;

    // The bad guy walks in from the right to his corner.
    GameObject* badObject = Group(root, "BadGuy", {820, -420}, {240, 460});
    Picture(badObject->transform(), "BadGuyBody", {}, {240, 460}, false);
    auto* bad = badObject->AddComponent<game::SmithJoeVWho4_BadGuyActor>();
    bad->cornerRef = Point(root, "BadGuyCorner", {390, -420});
    // The same point he is built at, 430 to the right of his corner.
    bad->outRef = Point(root, "BadGuyOut", {820, -420});
    // A child of the bad guy, so it follows him: at the corner it is at (390 - 130, -420 + 40) =
    // (260, -380), level with the bullet's -380.
    bad->muzzle = Point(badObject->transform(), "BadGuyMuzzle", {-130, 40});
    // Placed under the root, so his walking does not carry the bullet along.
    bad->bullet = Hidden(Picture(root, "Bullet", {600, -380}, {40, 20}, false))->transform();
    bad->travelDuration = 10.0f;
    bad->smithActor = smith;
    bad->joeActor = joe;
    bad->levelActor = a.level;
    bad->alarmSound = Source(a, "sjv4_alarm", 2.0f);
    bad->shootSound = Source(a, "sjv4_shoot");
    bad->tipToeWalkSound = Source(a, "sjv4_tiptoe");
    // A second pass, as the men and the bad guy did not exist when the vents were built. The loop
    // above has filled both slots.
    for (auto* vent : vents) {
        vent->smithActor = smith;
        vent->joeActor = joe;
        vent->badGuyActor = bad;
    }

    GameObject* screwObject = Picture(root, "Screwdriver", {0, -780}, {220, 60});
    auto* screwTouch = Touchable(screwObject, Kind::DragAndDrop);
    // The vent actors sit on the covers, so the screwdriver is dropped on a cover, not on an
    // opening.
    screwTouch->multipleTargetObjects = {vents[0]->gameObject(), vents[1]->gameObject()};
    screwTouch->getBackToStartPoint = true;
    auto* screw = screwObject->AddComponent<game::SmithJoeVWho4_ScrewActor>();
    // Matches the place the screwdriver is built at; change both together.
    screw->startRef = Point(root, "ScrewdriverRest", {0, -780});
    screw->levelActor = a.level;
    screw->screwSound = Source(a, "sjv4_screw");
}

}  // namespace

// In the script the first unscrewing stands before the loop; the other moves are tried again each
// round, 0.2 s apart, so one made too early gets another turn. Objects are found by name, so the
// vent parts must keep their endings 1 and 2, which the builder makes from i + 1.
void RegisterSmithJoeVWho4(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho4", BuildSmithJoeVWho4);
    // Each move takes only when its turn has come: a vent must be open to take a man, and a
    // cover closes only over a man.
    content::RegisterSolution("SmithJoeVWho4",
                              "drag Screwdriver VentCover1\n"
                              "while SmithJoeVWho4\n"
                              "drag Screwdriver VentCover2\ndrag Smith VentMain1\ndrag VentCover1 VentClosed1\n"
                              "drag Joe VentMain2\ndrag VentCover2 VentClosed2\n"
                              "wait 0.2\nend\n");
}

}  // namespace stories
