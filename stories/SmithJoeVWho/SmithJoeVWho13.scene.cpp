// A locked room: the door at the top with its combination painted above it, three lock buttons
// with their water gauges at the bottom, the brute mopping on the right, Smith and Joe on the
// left. Eddie Baddie waits behind the door.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho13.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The heights the door wants, one per button.
constexpr int kCombination[] = {2, 4, 1};

void BuildSmithJoeVWho13() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 13, "vwho13_room", {});
    Transform* root = a.root;

    // Built before the door so that the closed door covers him: it spans x -150 to 150 and y 30 to
    // 470, he only -85 to 85 and 110 to 410.
    GameObject* eddieObject = Picture(root, "EddieBaddie", {0, 260}, {170, 300}, false);
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho13_EddieBaddieActor>();
    eddie->levelActor = a.level;
    eddie->appearRef = Point(root, "EddieAppearRef", {0, 60});
    GameObject* bullet = Picture(eddieObject->transform(), "EddieBullet", {-60, 30}, {26, 14}, false);
    game::smithjoevwho::SetPictureOn(bullet, false);
    eddie->bullet = bullet;
    eddie->shootSound = Source(a, "vwho13_shoot");
    eddie->fallSound = Source(a, "vwho13_fall");

    GameObject* door = Group(root, "Door", {0, 250}, {300, 440});
    auto* doorActor = door->AddComponent<game::SmithJoeVWho13_DoorActor>();
    doorActor->doorClosed = Picture(door->transform(), "DoorClosed", {}, {300, 440}, false);
    // A narrow strip at the left edge, from x -150 to -110 of the door, which leaves the rest of
    // the doorway free for Eddie Baddie.
    doorActor->doorOpen = Hidden(Picture(door->transform(), "DoorOpen", {-130, 0}, {40, 440}, false));
    doorActor->eddieBaddieActor = eddie;
    doorActor->levelActor = a.level;
    doorActor->openSound = Source(a, "vwho13_door_open");
    // The door's target comes from the same array as the painted marks below, so the code shown
    // and the code wanted change together.
    doorActor->buttonStatesTarget.assign(std::begin(kCombination), std::end(kCombination));

    // Each gauge: a tube with five marks; the water's top sits on the mark of its height.
    constexpr float kGaugeBottom = -720.0f, kStep = 45.0f;
    // The three columns are centred on x -260, 0 and 260, with the button 20 to the left of that
    // and its gauge 90 to the right.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = -260.0f + 260.0f * i;
        // The painted code above the door: a small tube per button with a mark at its height.
        Picture(root, "DoorCode" + n, {-70.0f + 70.0f * i, 570}, {40, 120}, false);
        // For height 2 the mark is at 522 + 48 = 570, the middle of its tube; heights 4 and 1 give
        // 618 and 546, inside the tube's 510 to 630.
        Picture(root, "DoorCodeMark" + n, {-70.0f + 70.0f * i, 522.0f + 24.0f * kCombination[i]}, {50, 8}, false);

        Picture(root, "Gauge" + n, {x + 90, kGaugeBottom + 2 * kStep}, {60, 260}, false);
        GameObject* water = Picture(root, "Water" + n, {x + 90, kGaugeBottom}, {50, 30}, false);
        GameObject* buttonObject = Picture(root, "LockButton" + n, {x - 20, -640}, {150, 150});
        Touchable(buttonObject, Kind::Touch);
        Picture(buttonObject->transform(), "LockButtonBase" + n, {0, -50}, {150, 50}, false);
        auto* button = buttonObject->AddComponent<game::SmithJoeVWho13_ButtonActor>();
        // Only the cap moves in a press, 25 down and back; the object that takes the touch stays
        // where it is, as does the base.
        button->button = Picture(buttonObject->transform(), "LockButtonCap" + n, {0, 0}, {120, 60}, false)->transform();
        button->buttonUp = Point(buttonObject->transform(), "LockButtonUp" + n, {0, 0});
        button->buttonDown = Point(buttonObject->transform(), "LockButtonDown" + n, {0, -25});
        button->water = water->transform();
        // Marks at y -720, -675, -630, -585 and -540. ReferencesSet asks for exactly five, since
        // the button picks one by its count modulo 5.
        for (int h = 0; h < 5; ++h)
            button->waterLevels.push_back(Point(root, "Water" + n + "Level" + std::to_string(h), {x + 90, kGaugeBottom + kStep * h}));
        button->doorActor = doorActor;
        button->buttonIndex = i;
        doorActor->buttonActors.push_back(button);
    }

    GameObject* bruteObject = Group(root, "Brute", {330, -200}, {220, 340});
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho13_BruteActor>();
    brute->brute1 = Group(bruteObject->transform(), "BruteStanding", {}, {220, 340});
    Picture(brute->brute1->transform(), "BruteBody", {}, {200, 320}, false);
    brute->brute2 = Hidden(Picture(bruteObject->transform(), "BruteFallen", {0, -120}, {320, 110}, false));
    // The arms and the mop are children of the standing body, so they go out of view with it when
    // he falls.
    Transform* standing = brute->brute1->transform();
    brute->arm1 = Picture(standing, "BruteArm1", {-90, 40}, {40, 140}, false)->transform();
    brute->arm2 = Picture(standing, "BruteArm2", {90, 40}, {40, 140}, false)->transform();
    brute->arm3 = Picture(standing, "BruteMop", {-120, -40}, {30, 220}, false)->transform();
    brute->arm4 = Picture(standing, "BruteMopHead", {-120, -150}, {80, 30}, false)->transform();
    // Only the angle of these points matters, as the arms are turned to them and not moved. Both
    // arms share a point, so they swing together between 20 and -20.
    brute->armRef1 = Point(root, "BruteArmRef1", {}, 20.0f);
    brute->armRef2 = Point(root, "BruteArmRef2", {}, -20.0f);
    brute->armRef3 = Point(root, "BruteArmRef3", {}, 12.0f);
    brute->armRef4 = Point(root, "BruteArmRef4", {}, -12.0f);
    eddie->bruteActor = brute;

    const char* heroes[] = {"Smith", "Joe"};
    const Vector2 heroAt[] = {{-400, -200}, {-230, -200}};
    for (int i = 0; i < 2; ++i) {
        const std::string n = heroes[i];
        GameObject* go = Group(root, n, heroAt[i], {150, 260});
        auto* hero = go->AddComponent<game::SmithJoeVWho13_JoeAndSmithActor>();
        hero->body1 = Picture(go->transform(), n + "Standing", {}, {150, 260}, false);
        hero->body2 = Hidden(Picture(go->transform(), n + "Fallen", {0, -90}, {260, 90}, false));
        (i == 0 ? eddie->smithAndJoeActor1 : eddie->smithAndJoeActor2) = hero;
        // The order counts: Smith, Joe and, after the loop, the brute, the same order in which
        // ShootThem lists their falls. Swapped, a shot would fly to one and fell another.
        eddie->bulletTargets.push_back(Point(root, n + "HitPoint", {heroAt[i].x, heroAt[i].y + 40}));
    }
    eddie->bulletTargets.push_back(Point(root, "BruteHitPoint", {330, -160}));
}

}  // namespace

// The presses, two, four and one, are written out by hand and must follow kCombination when it
// changes. A wait of 0.4 covers the 0.15 seconds of the cap going down and the 0.2 of the water,
// 0.35 together.
void RegisterSmithJoeVWho13(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho13", BuildSmithJoeVWho13);
    // Each button pressed up to the height painted above the door (the water settles before the
    // next press).
    content::RegisterSolution("SmithJoeVWho13",
                              "tap LockButton1\nwait 0.4\ntap LockButton1\nwait 0.4\n"
                              "tap LockButton2\nwait 0.4\ntap LockButton2\nwait 0.4\ntap LockButton2\nwait 0.4\n"
                              "tap LockButton2\nwait 0.4\ntap LockButton3\nwait 0.4\n");
}

}  // namespace stories
