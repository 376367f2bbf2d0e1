// A field with the dragon in the middle, Arya watching from a hill. Two Vikings march on it from
// either side; the dragon's tail reaches to one side only, and a touch turns the dragon about.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/officers/RootOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_TailDetectorActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_VikingActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Goes from Arya to the dragon, the tail detector and the Vikings, since each of these is handed
// pointers to ones built before it.
void BuildQuestForZorbelDragon5() {
    // The dragon's touch object carries this same task code, although a touch merely turns the
    // dragon: the task is done when the second Viking is struck.
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 5, "quest5_field", {"vikingsBeaten"});
    Transform* root = a.root;

    GameObject* aryaObject = Group(root, "AryaActor", {0, 420}, {240, 420});
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon5_AryaActor>();
    // Both pictures fill the same place and one is hidden, so cheering is a change of which one is
    // shown.
    arya->arya1 = Picture(aryaObject->transform(), "AryaWaiting", {}, {240, 420}, false);
    arya->arya2 = Hidden(Picture(aryaObject->transform(), "AryaCheering", {}, {240, 420}, false));
    // The two points share Arya's position and differ in tilt alone, 8 one way and 8 the other.
    arya->jumpRef1 = Point(aryaObject->transform(), "AryaJumpRef1", {}, 8);
    arya->jumpRef2 = Point(aryaObject->transform(), "AryaJumpRef2", {}, -8);

    // The tail and its reach point right until the dragon turns about.
    GameObject* dragonObject = Picture(root, "Dragon", {0, -250}, {360, 260});
    Transform* d = dragonObject->transform();
    auto* touch = Touchable(dragonObject, Kind::Touch, true, "vikingsBeaten");
    touch->relatedLevelTaskOfficer = a.tasks;
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon5_DragonActor>();
    dragon->dragon = d;
    dragon->tail = Picture(d, "Tail", {200, -40}, {140, 50}, false)->transform();
    dragon->tailRef1 = Point(d, "TailRef1", {200, -40}, 40);
    dragon->tailRef2 = Point(d, "TailRef2", {200, -40}, -30);
    dragon->aryaActor = arya;
    dragon->turn = Source(a, "quest5_turn");
    dragon->slap = Source(a, "quest5_slap");
    dragon->battle = Source(a, "quest5_battle", 30.0f, true);

    // A child of the dragon, like the tail, so that mirroring the dragon's x scale carries the
    // reach to the other side as well: the local x of 230 lands at 230 before a turn and at -230
    // after it, the dragon itself standing at x 0.
    GameObject* detectorObject = Group(d, "TailDetector", {230, -40}, {140, 200});
    auto* detector = detectorObject->AddComponent<game::QuestForZorbelDragon5_TailDetectorActor>();
    detector->dragonActor = dragon;
    detector->tailDetectorRect = detectorObject->rectTransform();

    // The Viking from the left walks faster than the one from the right.
    const float side[] = {-1.0f, 1.0f};
    // Both walk 620 - 150 = 470 units, the left one in 6 s and the right one in 9 s. The tail
    // starts on the right, so without a turn the left Viking arrives after 6 s and the level is
    // lost.
    const float travel[] = {6.0f, 9.0f};
    for (int i = 0; i < 2; ++i) {
        std::string n = "Viking" + std::to_string(i + 1);
        // Mirrors one layout for both sides: with -1 the first Viking starts at x -620 and heads
        // for -150, with 1 the second starts at 620 and heads for 150.
        const float s = side[i];
        GameObject* vikingObject = Group(root, n, {620 * s, -250}, {160, 320});
        Transform* v = vikingObject->transform();
        auto* viking = vikingObject->AddComponent<game::QuestForZorbelDragon5_VikingActor>();
        GameObject* body = Picture(v, n + "Body", {}, {120, 300}, false);
        // The detector is given the rectangle of the body, 120 by 300, not that of the wider group
        // around it. The RootOfficer on the body names the group it belongs to.
        body->AddComponent<game::RootOfficer>()->root = v;
        (i == 0 ? detector->viking1Rect : detector->viking2Rect) = body->rectTransform();
        viking->levelActor = a.level;
        // The points are children of the root and stay where they are while the Viking walks; his
        // helmet and shield are his own children and come along.
        viking->targetPoint = Point(root, n + "TargetPoint", {150 * s, -250});
        viking->deathYPoint = Point(root, n + "DeathYPoint", {620 * s, 300});
        viking->helmet = Picture(v, n + "Helmet", {0, 170}, {110, 70}, false)->transform();
        // The sign is reversed to put the shield on the side facing the dragon: at 50 for the
        // Viking from the left, at -50 for the one from the right.
        viking->shield = Picture(v, n + "Shield", {-50 * s, 0}, {100, 140}, false)->transform();
        viking->helmetPoint = Point(root, n + "HelmetPoint", {420 * s, -560}, 150);
        viking->shieldPoint = Point(root, n + "ShieldPoint", {330 * s, -600}, 90);
        // Both points lie at the Viking's starting place, so only their tilts of 6 and -6 tell
        // them apart.
        viking->walkRef1 = Point(root, n + "WalkRef1", {620 * s, -250}, 6);
        viking->walkRef2 = Point(root, n + "WalkRef2", {620 * s, -250}, -6);
        viking->travelDuration = travel[i];
        viking->eyeBrow1 = Picture(v, n + "EyeBrow1", {0, 120}, {90, 18}, false);
        // The registered solution waits for Viking1EyeBrow2 to show as the sign that the first
        // Viking is struck, so this name and the script must change together.
        viking->eyeBrow2 = Hidden(Picture(v, n + "EyeBrow2", {0, 126}, {90, 18}, false));
        viking->dragonActor = dragon;
    }
}

}  // namespace

void RegisterQuestForZorbelDragon5(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon5", BuildQuestForZorbelDragon5);
    // The tail to the quick Viking first, then back to the other.
    content::RegisterSolution("QuestForZorbelDragon5", "wait 0.3\ntap Dragon\nwaitfor Viking1EyeBrow2\ntap Dragon\n");
}

}  // namespace stories
