// A courtyard: Bubba sits at the bottom with a pile of watermelons, three guards stand in a fan
// above him (left, middle, right). His head points at one of them; the seeds fly where it points.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba12_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba12_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba12_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba12_Guard3Actor.h"
#include "stories/AgentBubba/AgentBubba12_WatermelonActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAgentBubba12() {
    ActorScreen a = BeginActorLevel(12, "agentbubba12_courtyard", {"allDead"});
    Transform* root = a.root;

    // The guards, each 900 px from Bubba's head along one of its aims.
    GameObject* guard1 = Picture(root, "Guard1", {-516, 377}, {220, 440}, false);
    auto* g1 = guard1->AddComponent<game::AgentBubba12_Guard1Actor>();
    g1->levelActor = a.level;
    g1->crashSound = Source(a, "agentbubba12_guard1_crash");
    g1->guardFallRef = Point(root, "Guard1FallRef", {-560, 240}, 90.0f);
    g1->face1 = Picture(guard1->transform(), "Guard1Face", {0, 160}, {120, 100}, false);
    g1->face2 = Hidden(Picture(guard1->transform(), "Guard1FaceDown", {0, 160}, {120, 100}, false));

    GameObject* guard2 = Group(root, "Guard2", {0, 540}, {220, 440});
    auto* g2 = guard2->AddComponent<game::AgentBubba12_Guard2Actor>();
    g2->levelActor = a.level;
    g2->crashSound = Source(a, "agentbubba12_guard2_crash");
    g2->fallRef = Point(root, "Guard2FallRef", {0, 420}, -90.0f);
    g2->body1 = Picture(guard2->transform(), "Guard2Body", {}, {220, 440}, false);
    g2->body2 = Hidden(Picture(guard2->transform(), "Guard2BodyBent", {}, {220, 440}, false));
    g2->face1 = Picture(guard2->transform(), "Guard2Face", {0, 160}, {120, 100}, false);
    g2->face2 = Hidden(Picture(guard2->transform(), "Guard2FaceDown", {0, 160}, {120, 100}, false));

    GameObject* guard3 = Picture(root, "Guard3", {516, 377}, {220, 440}, false);
    auto* g3 = guard3->AddComponent<game::AgentBubba12_Guard3Actor>();
    g3->levelActor = a.level;
    g3->crashSound = Source(a, "agentbubba12_guard3_crash");
    g3->fallRef = Point(root, "Guard3FallRef", {560, 240}, -90.0f);
    g3->face1 = Picture(guard3->transform(), "Guard3Face", {0, 160}, {120, 100}, false);
    g3->face2 = Hidden(Picture(guard3->transform(), "Guard3FaceDown", {0, 160}, {120, 100}, false));

    // Bubba; his head starts on the right-hand guard, the first of its three aims.
    GameObject* bubba = Picture(root, "Bubba", {0, -560}, {320, 460});
    Touchable(bubba, Kind::Touch);
    auto* b = bubba->AddComponent<game::AgentBubba12_BubbaActor>();
    b->levelActor = a.level;
    GameObject* head = Picture(bubba->transform(), "BubbaHead", {0, 200}, {220, 200}, false);
    head->transform()->SetLocalEulerAngles({0, 0, -35.0f});
    b->head = head->transform();
    b->aimOrder = {Point(root, "AimRight", {}, -35.0f), Point(root, "AimMiddle", {}, 0.0f),
                   Point(root, "AimLeft", {}, 35.0f)};
    b->aim = Point(head->transform(), "SeedAim", {0, 60});
    b->target = Point(head->transform(), "SeedTarget", {0, 900});
    b->mouth1 = Picture(head->transform(), "BubbaMouthClosed", {0, 40}, {90, 40}, false)->transform();
    b->mouth2 = Hidden(Picture(head->transform(), "BubbaMouthChewing", {0, 40}, {90, 50}, false))->transform();
    b->mouth3 = Hidden(Picture(head->transform(), "BubbaMouthSpitting", {0, 40}, {60, 60}, false))->transform();
    GameObject* eating = Hidden(Picture(head->transform(), "BubbaEatingWatermelon", {0, 20}, {160, 90}, false));
    Picture(eating->transform(), "WatermelonJuice", {0, -40}, {100, 40}, false);
    b->eatWaterMelon = eating;
    b->shootSound = Source(a, "agentbubba12_eat_and_spit", 1.5f);
    b->guard1 = guard1->transform();
    b->guard2 = guard2->transform();
    b->guard3 = guard3->transform();
    b->seedSpeed = 1800.0f;
    b->maxFlyTime = 2.0f;
    b->burstDelay = 0.1f;

    b->seedFly = Group(root, "SeedsInFlight")->transform();
    b->seedContainer = Group(root, "SeedsAtRest")->transform();
    for (int i = 0; i < 5; ++i)
        b->seeds.push_back(
            Hidden(Picture(b->seedContainer.get(), "Seed" + std::to_string(i + 1), {}, {24, 34}, false))->transform());

    // Where the rinds end, one place a burst.
    b->trashContainer = Group(root, "RindPile")->transform();
    for (int i = 0; i < 3; ++i) Point(b->trashContainer.get(), "RindPlace" + std::to_string(i), {260.0f + 130.0f * i, -860});

    // The watermelons: whole, a shine, and the rind shown once eaten.
    const Vector2 at[] = {{-420, -700}, {-260, -830}, {-430, -880}};
    for (int i = 0; i < 3; ++i) {
        std::string name = "Watermelon" + std::to_string(i + 1);
        GameObject* melon = Picture(root, name, at[i], {150, 110});
        Picture(melon->transform(), name + "Whole", {}, {150, 110}, false);
        Picture(melon->transform(), name + "Shine", {-30, 20}, {40, 20}, false);
        Hidden(Picture(melon->transform(), name + "Rind", {}, {150, 60}, false));
        Touchable(melon, Kind::Touch);
        melon->AddComponent<game::AgentBubba12_WatermelonActor>()->bubbaActor = b;
    }
}

}  // namespace

void RegisterAgentBubba12(SceneRegistry& registry) {
    registry.Register("AgentBubba12", BuildAgentBubba12);
    // Right first (where the head starts), then a turn to the middle, then to the left; each
    // burst waits for its guard to go down.
    content::RegisterSolution("AgentBubba12", "tap Watermelon1\nwaitfor Guard3FaceDown\ntap Bubba\ntap Watermelon2\n"
                                              "waitfor Guard2FaceDown\ntap Bubba\ntap Watermelon3\n");
}

}  // namespace stories
