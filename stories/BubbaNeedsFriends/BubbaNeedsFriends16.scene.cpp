// A graveyard at night: Joe stands on the left with his bow, aiming at a vampire on the right;
// two more vampires hang in the trees at the top left and top right. Bubba waits at the bottom;
// three graves along the bottom are where the dead vampires are laid.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF16BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF16JoeActor.h"
#include "stories/BubbaNeedsFriends/NF16VampireActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildBubbaNeedsFriends16() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 16, "nf16_graveyard", {"VampiresCaught"});
    Transform* root = a.root;
    // A vampire: its body (child 0, the rectangle Bubba meets) and its bat (child 1, hidden).
    auto makeVampire = [&](int n, Vector2 at, Vector2 fake) {
        const std::string name = "Vampire" + std::to_string(n);
        GameObject* go = Group(root, name, at, {140, 200});
        auto* vampire = nf::AddActor<game::NF16VampireActor>(go, a);
        vampire->vampireBody = Picture(go->transform(), name + "Body", {}, {140, 200}, false);
        vampire->batBody = Hidden(Picture(go->transform(), name + "Bat", {}, {160, 90}, false));
        vampire->fakePos = Point(root, name + "DodgeRef", fake);
        vampire->attackDuration = 5.0f;
        return vampire;
    };

    GameObject* joeObject = Picture(root, "Joe", {-400, -100}, {160, 300}, false);
    auto* joe = joeObject->AddComponent<game::NF16JoeActor>();
    Transform* j = joeObject->transform();
    GameObject* fallAnchor = Group(j, "JoeFallAnchor", {}, {160, 300});
    joe->fallAnchor = fallAnchor->transform();
    joe->fallRef = Point(root, "JoeFallRef", {}, 90.0f);
    joe->head1 = Picture(fallAnchor->transform(), "JoeHead", {0, 110}, {110, 100}, false);
    joe->head2 = Hidden(Picture(fallAnchor->transform(), "JoeHeadHappy", {0, 110}, {110, 100}, false));
    Picture(fallAnchor->transform(), "JoeBow", {70, 10}, {50, 160}, false);
    joe->arrowShootRef = Point(root, "ArrowShootRef", {-280, -90});
    joe->arrowTargetPos = Point(root, "ArrowTargetRef", {620, -90});
    GameObject* arrow = Picture(root, "JoeArrow", {-280, -90}, {120, 24}, false);
    joe->arrow = arrow->transform();
    joe->shootFrequency = 2.0f;

    auto* vampire1 = makeVampire(1, {320, -90}, {320, 260});
    auto* vampire2 = makeVampire(2, {-320, 560}, {-320, 560});
    auto* vampire3 = makeVampire(3, {320, 560}, {320, 560});
    joe->loopVampire = vampire1;

    GameObject* bubbaObject = Picture(root, "Bubba", {0, -650}, {150, 220});
    auto* drag = Touchable(bubbaObject, Kind::DragAndDrop, true, "VampiresCaught");
    drag->getBackToStartPoint = true;
    auto* bubba = nf::AddActor<game::NF16BubbaActor>(bubbaObject, a);
    Transform* b = bubbaObject->transform();
    bubba->bubba = bubbaObject->rectTransform();
    bubba->head1 = Picture(b, "BubbaHead", {0, 80}, {110, 100}, false);
    bubba->head2 = Hidden(Picture(b, "BubbaHeadDead", {0, 80}, {110, 100}, false));
    bubba->head3 = Hidden(Picture(b, "BubbaHeadWinner", {0, 80}, {110, 100}, false));
    bubba->bubbaFallRef = Point(root, "BubbaFallRef", {}, 90.0f);
    bubba->arrow = arrow->rectTransform();
    bubba->BatAttackFrequency = 2.0f;
    bubba->joeActor = joe;
    bubba->vampire2 = vampire2;
    bubba->vampire3 = vampire3;
    bubba->targetToKillColliders.push_back(vampire1->vampireBody->rectTransform());
    bubba->targetToDieColliders.push_back(arrow->rectTransform());
    for (game::NF16VampireActor* v : {vampire1, vampire2, vampire3}) {
        v->joe = joeObject->rectTransform();
        v->bubbaActor = bubba;
        bubba->targetToDieColliders.push_back(v->vampireBody->rectTransform());
    }
    bubba->deadVampire = Prefab("DeadVampire", [] {
        GameObject* dead = Group(nullptr, "DeadVampire", {}, {140, 200});
        Picture(dead->transform(), "DeadVampireCloud", {}, {200, 160}, false);
        Picture(dead->transform(), "DeadVampireBody", {}, {180, 70}, false);
        return dead;
    });
    for (int i = 0; i < 3; ++i)
        bubba->vampireDeadPoses.push_back(
            Point(root, "VampireGrave" + std::to_string(i + 1), {-300.0f + 300.0f * static_cast<float>(i), -780}));
}

}  // namespace

void RegisterBubbaNeedsFriends16(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends16", BuildBubbaNeedsFriends16);
    // The first vampire before Joe's first shot, then each later one once it flies at Joe; Bubba is
    // held on each until it is caught (a dropped Bubba goes home).
    content::RegisterSolution("BubbaNeedsFriends16",
                              "press Bubba Vampire1Body\nwaitfor DeadVampire(Clone)\nlift\nwait 2.3\n"
                              "press Bubba Vampire2Body\nwait 0.4\nlift\nwait 1.2\npress Bubba Vampire3Body\nwait 0.4\nlift\n");
}

}  // namespace stories
