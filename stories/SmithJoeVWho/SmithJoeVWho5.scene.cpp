// A pen: Smith and Joe stand behind a fence with two gates, the left one humming with current.
// A bomb lies at the bottom right, and a guide circle in front of Joe shows where he walks.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_BombActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_CirclePathActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_GateActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The order follows the references: the gates need the men and the circle, and the bomb needs the
// gates. The circle's obstacle list ends up with seven rects, three for the fence and two for each
// gate.
void BuildSmithJoeVWho5() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 5, "sjv5_pen", {});
    Transform* root = a.root;

    // Smith and Joe, each with three heads: normal, shocked and burnt.
    auto person = [&](const std::string& name, Vector2 at, Ref<GameObject> (&heads)[3]) {
        GameObject* go = Group(root, name, at, {160, 260});
        Picture(go->transform(), name + "Body", {0, -30}, {150, 200}, false);
        const char* looks[3] = {"Head1", "Head2", "Head3"};
        for (int i = 0; i < 3; ++i) {
            GameObject* head = Picture(go->transform(), name + looks[i], {0, 90}, {110, 100}, false);
            // Only the normal head starts visible; the array order is the one head1 to head3 are
            // filled in below.
            heads[i] = i == 0 ? head : Hidden(head);
        }
        return go;
    };
    Ref<GameObject> joeHeads[3];
    Ref<GameObject> smithHeads[3];
    // Joe stands 200 nearer the fence than Smith, and the circle starts 160 in front of Joe.
    GameObject* joeObject = person("Joe", {0, -460}, joeHeads);
    GameObject* smithObject = person("Smith", {0, -660}, smithHeads);
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho5_JoeActor>();
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho5_SmithActor>();
    joe->head1 = joeHeads[0];
    joe->head2 = joeHeads[1];
    joe->head3 = joeHeads[2];
    smith->head1 = smithHeads[0];
    smith->head2 = smithHeads[1];
    smith->head3 = smithHeads[2];

    // The guide circle, its detector and the mark of the last point taken.
    GameObject* mark = Picture(root, "CircleMark", {0, -300}, {40, 40}, false);
    GameObject* circleObject = Picture(root, "GuideCircle", {0, -300}, {120, 120});
    Touchable(circleObject, Kind::DragAndDrop);
    auto* circle = circleObject->AddComponent<game::SmithJoeVWho5_CirclePathActor>();
    circle->joe = joeObject->transform();
    circle->smith = smithObject->transform();
    circle->circleLastAccepted = mark->transform();
    // The detector is 80 wide inside a picture of 120, so the circle's rim can cover an obstacle
    // by up to 20 before a check refuses it.
    circle->detectorRectTransform = smithjoevwho::RectOf(Group(circleObject->transform(), "CircleDetector", {}, {80, 80}));
    circle->checkFrequency = 0.1f;
    // The length of each man's move, not a wait before it.
    circle->followDelay = 0.3f;
    // With a check about every 0.1 s the circle can be dragged at a little under 1500 units a
    // second; a faster drag outruns the reach and Joe stays.
    circle->acceptableDistanceBetweenTwoAcceptableTargetPoint = 150.0f;
    circle->joeToSmithDistance = 170.0f;
    circle->levelActor = a.level;

    // The fence between the gates.
    const float fenceX[3] = {-455, 0, 455};
    // With the gates the pieces join without a gap: fence to -370, gate 1 to -130, fence to 130,
    // gate 2 to 370, fence to 540.
    const float fenceWidth[3] = {170, 260, 170};
    for (int i = 0; i < 3; ++i)
        circle->obstacleRects.emplace_back(
            smithjoevwho::RectOf(Picture(root, "Fence" + std::to_string(i + 1), {fenceX[i], 100}, {fenceWidth[i], 60}, false)));

    // The gates: the intact gate (its bars a second obstacle) and the broken one.
    std::vector<Ref<GameObject>> gates;
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = i == 0 ? -250.0f : 250.0f;
        GameObject* go = Group(root, "Gate" + n, {x, 100}, {240, 160});
        GameObject* intact = Picture(go->transform(), "Gate" + n + "Intact", {}, {240, 60}, false);
        // A child of the intact gate, so that hiding the gate hides the bars too. They span y 20
        // to 180 against the gate's 70 to 130, so the circle is stopped sooner.
        GameObject* bars = Picture(intact->transform(), "Gate" + n + "Bars", {}, {200, 160}, false);
        Hidden(Picture(go->transform(), "Gate" + n + "Broken", {0, -40}, {240, 80}, false));
        circle->obstacleRects.emplace_back(smithjoevwho::RectOf(intact));
        circle->obstacleRects.emplace_back(smithjoevwho::RectOf(bars));
        auto* gate = go->AddComponent<game::SmithJoeVWho5_GateActor>();
        // The passage lies wholly within the bars' rect, so no point on it can be accepted while
        // the bars are an obstacle.
        gate->gateRect = smithjoevwho::RectOf(Group(root, "Gate" + n + "Passage", {x, 100}, {200, 40}));
        gate->smithActor = smith;
        gate->joeActor = joe;
        gate->circlePathActor = circle;
        // Only the left gate burns the men; the right one is the way to win.
        gate->electrified = i == 0;
        gate->electric = Hidden(Picture(root, "Spark" + n, {x, -200}, {220, 220}, false));
        // Both end points lie past the bars' top at 180, with Joe's 180 beyond Smith's.
        gate->joeOutRef = Point(root, "Gate" + n + "JoeOut", {x, 520});
        gate->smithOutRef = Point(root, "Gate" + n + "SmithOut", {x, 340});
        gate->goOutDuration = 1.5f;
        gate->electricSound = Source(a, "sjv5_electric");
        gate->tipToeWalkSound = Source(a, "sjv5_tiptoe");
        gate->levelActor = a.level;
        gates.emplace_back(go);
    }

    GameObject* bombObject = Picture(root, "Bomb", {400, -800}, {120, 120});
    // Has to stay the bomb's first child, because the bomb actor shows and hides child 0.
    Hidden(Picture(bombObject->transform(), "Explosion", {}, {300, 300}, false));
    auto* bombTouch = Touchable(bombObject, Kind::DragAndDrop);
    bombTouch->multipleTargetObjects = gates;
    // The gates are 500 apart, so a drop within 150 of one is never that near the other.
    bombTouch->targetPointAcceptableDistance = 150.0f;
    bombTouch->getBackToStartPoint = true;
    auto* bomb = bombObject->AddComponent<game::SmithJoeVWho5_BombActor>();
    bomb->levelActor = a.level;
    bomb->bombSound = Source(a, "sjv5_bomb");
}

}  // namespace

// The solution waits for the broken gate because the intact one would stop the circle. Its 2 s
// drag covers about 472 units, some 24 between checks, well within the reach of 150.
void RegisterSmithJoeVWho5(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho5", BuildSmithJoeVWho5);
    // The gate without current, then Joe led slowly through it.
    content::RegisterSolution("SmithJoeVWho5", "drag Bomb Gate2\nwaitfor Gate2Broken\ndrag GuideCircle Gate2Passage 2\n");
}

}  // namespace stories
