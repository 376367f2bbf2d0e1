// A cellar: Smith and Joe sit tied to two chairs, a baseball bat lies on the floor, two lumps of
// dirt lie by the wall and a rat lives in the hole on the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_BaseBallBatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_DirtActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_RatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_SmithActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildSmithJoeVWho2() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 2, "sjv2_cellar", {});
    Transform* root = a.root;

    // Smith tied to his chair: two ropes; freed he falls off and stands.
    GameObject* smithObject = Group(root, "Smith", {-230, 0}, {300, 520});
    Picture(smithObject->transform(), "SmithChair", {0, -60}, {280, 400}, false);
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho2_SmithActor>();
    smith->smith1 = Picture(smithObject->transform(), "Smith1", {}, {240, 480}, false);
    smith->rope1 = Picture(smithObject->transform(), "SmithRope1", {0, -60}, {260, 40}, false);
    smith->rope2 = Picture(smithObject->transform(), "SmithRope2", {0, 60}, {260, 40}, false);
    smith->smith2 = Hidden(Picture(smithObject->transform(), "Smith2", {0, -40}, {240, 480}, false));
    smith->hitEffects = Hidden(Picture(smithObject->transform(), "SmithHitEffects", {0, -250}, {300, 120}, false));
    smith->fallRef = Point(root, "SmithFallRef", {-230, -200});
    smith->fallSound = Source(a, "sjv2_smith_fall");
    smith->standUpSound = Source(a, "sjv2_stand_up");
    smith->levelActor = a.level;

    GameObject* joeObject = Group(root, "Joe", {230, 0}, {300, 520});
    Picture(joeObject->transform(), "JoeChair", {0, -60}, {280, 400}, false);
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho2_JoeActor>();
    joe->joe1 = Picture(joeObject->transform(), "Joe1", {}, {240, 480}, false);
    joe->joe2 = Hidden(Picture(joeObject->transform(), "Joe2", {0, -40}, {240, 480}, false));
    joe->releaseSound = Source(a, "sjv2_release");
    joe->levelActor = a.level;

    // The two spots by the ropes: the first frees Joe, the second Smith.
    Transform* spot1 = Point(root, "DirtSpot1", {230, -60});
    Transform* spot2 = Point(root, "DirtSpot2", {-230, -60});

    // The rat in its hole; it gnaws in front of everything.
    Picture(root, "RatHole", {430, -700}, {200, 120}, false);
    GameObject* ratLayer = Group(root, "RatLayer", {}, {kWidth, kHeight});
    GameObject* ratObject = Group(ratLayer->transform(), "Rat", {430, -700}, {180, 110});
    auto* rat = ratObject->AddComponent<game::SmithJoeVWho2_RatActor>();
    rat->rat1 = Picture(ratObject->transform(), "Rat1", {}, {180, 110}, false);
    rat->rat2 = Hidden(Picture(ratObject->transform(), "Rat2", {}, {180, 110}, false));
    rat->appearPos = Point(root, "RatAppearPos", {220, -560});
    rat->dirtTarget1 = spot1;
    rat->dirtTarget2 = spot2;
    rat->ratStartParent = ratLayer->transform();
    rat->smithJoeVWho2_JoeActor = joe;
    rat->smithJoeVWho2_SmithActor = smith;
    rat->relatedLevelActor = a.level;
    rat->angryMouseSound = Source(a, "sjv2_angry_mouse");
    rat->eatSound = Source(a, "sjv2_eat");

    // The bat: tapped, it swings at the floor.
    GameObject* batObject = Picture(root, "BaseballBat", {0, -520}, {320, 60});
    Touchable(batObject, Kind::Touch);
    auto* bat = batObject->AddComponent<game::SmithJoeVWho2_BaseBallBatActor>();
    bat->batRef1 = Point(root, "BatRef1", {0, -380}, 70);
    bat->batRef2 = Point(root, "BatRef2", {0, -380}, -20);
    bat->batStartRef = Point(root, "BatStartRef", {0, -520});
    bat->ratActor = rat;
    bat->hitSound = Source(a, "sjv2_bat_hit");
    bat->levelActor = a.level;

    // The dirt, to be stuck on the ropes: each spot takes one.
    game::SmithJoeVWho2_DirtActor* dirts[2] = {};
    const Vector2 at[2] = {{-390, -790}, {-160, -810}};
    for (int i = 0; i < 2; ++i) {
        GameObject* go = Picture(root, "Dirt" + std::to_string(i + 1), at[i], {110, 80});
        auto* touch = Touchable(go, Kind::DragAndDrop);
        touch->multipleTargetObjects = {spot1->gameObject(), spot2->gameObject()};
        touch->getBackToStartPoint = true;
        dirts[i] = go->AddComponent<game::SmithJoeVWho2_DirtActor>();
        dirts[i]->ratActor = rat;
        dirts[i]->levelActor = a.level;
        dirts[i]->stickySound = Source(a, "sjv2_sticky");
    }
    dirts[0]->otherDirtActor = dirts[1];
    dirts[1]->otherDirtActor = dirts[0];

    // The rat gnaws over everything.
    rat->attackParent = Group(root, "RatAttackLayer", {}, {kWidth, kHeight})->transform();
}

}  // namespace

void RegisterSmithJoeVWho2(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho2", BuildSmithJoeVWho2);
    content::RegisterSolution("SmithJoeVWho2", "tap BaseballBat\ndrag Dirt1 DirtSpot1\ndrag Dirt2 DirtSpot2\n");
}

}  // namespace stories
