// The gun deck: Bubba sits on the left with his mouth open, three dirty cannon balls rest in
// their racks on the right, and a cloth lies at the bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF9BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF9CannonBallActor.h"
#include "stories/BubbaNeedsFriends/NF9ClothActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

// The cannon balls are built before the cloth because the cloth takes the finished list of them as
// its drop targets. Bubba comes first of all, since the balls and the cloth each keep a pointer to
// his actor.
void BuildBubbaNeedsFriends9() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 9, "nf9_gundeck", {"BallOne", "BallTwo", "BallThree"});
    Transform* root = a.root;

    GameObject* bubbaObject = Picture(root, "Bubba", {-300, -300}, {280, 380}, false);
    auto* bubba = bubbaObject->AddComponent<game::NF9BubbaActor>();
    Transform* b = bubbaObject->transform();
    bubba->head1 = Picture(b, "BubbaHead1", {0, 260}, {220, 190}, false);
    bubba->head2 = Hidden(Picture(b, "BubbaHead2", {0, 260}, {220, 190}, false));
    bubba->head3 = Hidden(Picture(b, "BubbaHead3", {0, 260}, {220, 190}, false));
    // The mouth hangs on the root, not on Bubba's picture, so its place is given in the same space
    // as the racks. It is the drop target of each ball.
    Transform* mouth = Point(root, "BubbaMouth", {-230, -80});
    GameObject* spit = Group(root, "SpitContainer", {-150, -80});
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(spit->transform(), "SpitDrop" + std::to_string(i + 1), {40.0f * i, 20.0f - 15 * i}, {30, 30},
                       false));
    bubba->spitContainer = spit->transform();

    // Codes and racks are matched by index while object names count from 1, so index 1 gives
    // CannonBall2, which reports BallTwo and rests at {280, -40}.
    const char* codes[] = {"BallOne", "BallTwo", "BallThree"};
    const Vector2 racks[] = {{280, 280}, {280, -40}, {280, -360}};
    std::vector<Ref<GameObject>> balls;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // The rack point shares the ball's starting place, so a ball sent back to it ends where it
        // began.
        Transform* rack = Point(root, "BallRack" + n, racks[i]);
        Picture(root, "Rack" + n, {racks[i].x, racks[i].y - 70}, {220, 40}, false);
        GameObject* go = Picture(root, "CannonBall" + n, racks[i], {150, 150});
        auto* object = Touchable(go, Kind::DragAndDrop, true, codes[i]);
        object->targetObject = mouth->gameObject();
        object->getBackPosObject = rack->gameObject();
        object->getBackToStartPoint = true;
        auto* ball = AddActor<game::NF9CannonBallActor>(go, a);
        ball->bubbaActor = bubba;
        // Dirt and wetness are children of the ball and travel with it to the mouth and back. The
        // ball starts dirty and dry, hence only the wet picture is hidden.
        ball->dirt = Picture(go->transform(), "Dirt" + n, {}, {150, 150}, false);
        ball->spitContainer = Hidden(Picture(go->transform(), "Wet" + n, {}, {150, 150}, false));
        GameObject* shine = Group(go->transform(), "Shine" + n);
        const Vector2 sparkles[] = {{-50, 40}, {45, 50}, {10, -50}};
        for (int s = 0; s < 3; ++s)
            Hidden(Picture(shine->transform(), "Sparkle" + n + "_" + std::to_string(s + 1), sparkles[s], {40, 40},
                           false));
        ball->shineContainer = shine->transform();
        // The points run round the ball's centre from upper left to upper right, lower right and
        // lower left. They hang on the rack, so they stay put when the ball is dragged away.
        const Vector2 rub[] = {{-50, 30}, {50, 30}, {50, -30}, {-50, -30}};
        for (int p = 0; p < 4; ++p)
            ball->cleaningPoints.emplace_back(
                Point(rack, "CleaningPoint" + n + "_" + std::to_string(p + 1), rub[p]));
        balls.emplace_back(go);
    }

    GameObject* cloth = Picture(root, "Cloth", {-250, -740}, {180, 120});
    auto* clothObject = Touchable(cloth, Kind::DragAndDrop);
    // This must follow the loop, or the cloth would have no ball to be dropped on.
    clothObject->multipleTargetObjects = balls;
    auto* clothActor = AddActor<game::NF9ClothActor>(cloth, a);
    clothActor->bubbaActor = bubba;
}

}  // namespace

void RegisterBubbaNeedsFriends9(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends9", BuildBubbaNeedsFriends9);
    // Each ball spat on, then rubbed once it is back wet and the cloth is free again.
    std::string solution;
    // Wet shows while the ball is still at the mouth; the extra 0.35 s lets it get back to its
    // rack before the next drag.
    for (const char* n : {"1", "2", "3"})
        solution += std::string("drag CannonBall") + n + " BubbaMouth\nwaitfor Wet" + n + "\nwait 0.35\n";
    for (const char* n : {"1", "2", "3"})
        solution += std::string("drag Cloth CannonBall") + n + "\nwaitfor Sparkle" + n + "_1\n";
    content::RegisterSolution("BubbaNeedsFriends9", solution);
}

}  // namespace stories
