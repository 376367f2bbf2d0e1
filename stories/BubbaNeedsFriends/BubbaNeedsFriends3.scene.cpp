// A living room: a framed picture hangs high on the wall on the left, a cat dozes on the rug on
// the right, Bubba stands on the left under the picture and a rat peeps from its hole.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF3BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF3FrameActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

// Builds the living room in two layers. The furniture, cat, rat and frame go into one group that
// can be shaken as a whole, while Bubba and his shadow hang on the root beside it. The frame's
// actor is made first and Bubba's second, and at the end each is given the other.
void BuildBubbaNeedsFriends3() {
    constexpr Vector2 kBubbaAt{-250, -500};
    // The same x as his standing place, so the jump is straight up, by 360.
    constexpr Vector2 kJumpTop{-250, -140};
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 3, "nf3_room", {"FrameFell"});
    Transform* root = a.root;

    // The room's pictures shake together when Bubba lands.
    Transform* room = Group(root, "Room")->transform();
    Picture(room, "Rug", {200, -650}, {560, 90}, false);
    GameObject* cat = Picture(room, "Cat", {290, -560}, {220, 160}, false);
    GameObject* catTired = Hidden(Picture(room, "CatTired", {290, -580}, {240, 120}, false));
    // The threshold's x of 150 lies on the frame's way from -300 to 330, just left of the cat.
    Transform* threshold = Point(room, "ThresholdPoint", {150, -560});
    Picture(room, "RatHole", {-470, -760}, {100, 90}, false);
    GameObject* rat = stories::nf::Rat(room, {-460, -770});
    // A hidden picture that also marks a place: the actor gets its transform. It is level with the
    // running rat and 520 to its right.
    GameObject* ratArrived = Hidden(Picture(room, "RatArrived", {60, -770}, {110, 80}, false));

    GameObject* frame = Picture(room, "Frame", {-300, 540}, {240, 200});
    auto* frameObject = Touchable(frame, Kind::Slide, true, "FrameFell");
    // The end is at the frame's own height of 540, so the slide is level.
    frameObject->targetObject = Point(room, "FrameSlideEnd", {330, 540})->gameObject();
    auto* frameActor = AddActor<game::NF3FrameActor>(frame, a);
    frameActor->cat = cat;
    frameActor->catTired = catTired;
    frameActor->ratRun = rat->transform();
    frameActor->ratArrived = ratArrived->transform();
    // Reference pairs like these carry only a turn, equal to both sides of upright. Their position
    // is left at zero.
    frameActor->ratRunRef1 = Point(room, "RatRunRef1", {}, 4);
    frameActor->ratRunRef2 = Point(room, "RatRunRef2", {}, -4);
    frameActor->tileRef1 = Point(room, "TileRef1", {}, 20);
    frameActor->tileRef2 = Point(room, "TileRef2", {}, -20);
    frameActor->thresholdPoint = threshold;
    frameActor->ratTravelDuration = 1.2f;

    // Bubba, his shadow on the floor sized for his height.
    GameObject* shadow = Picture(root, "BubbaShadow", {kBubbaAt.x, -740}, {240, 40}, false);
    // His height above the bottom edge when standing, divided by the same at the top of the jump.
    // The result is below 1, and the same ratio reaches exactly 1 at the top. With a kHeight of
    // 2000, for example, it would be 500 / 860, about 0.58. Both constants feed it, so moving him
    // or the jump keeps the shadow in step.
    const float rest = (kHeight / 2 + kBubbaAt.y) / (kHeight / 2 + kJumpTop.y);
    shadow->transform()->SetLocalScale({rest, rest, 1});
    GameObject* bubba = Picture(root, "Bubba", kBubbaAt, {240, 360});
    Touchable(bubba, Kind::Touch);
    auto* bubbaActor = AddActor<game::NF3BubbaActor>(bubba, a);
    bubbaActor->objectToJump = bubba->transform();
    bubbaActor->jumpReference = Point(root, "JumpReference", kJumpTop);
    bubbaActor->shadow = shadow->transform();
    const char* heads[] = {"BubbaHead1", "BubbaHead2", "BubbaHead3", "BubbaHead4"};
    // Pointers to the actor's members, in the same order as the names above, let one loop fill all
    // four. A further head needs an entry in both arrays and a higher loop bound.
    Ref<GameObject>* faces[] = {&bubbaActor->head1, &bubbaActor->head2, &bubbaActor->head3, &bubbaActor->head4};
    for (int i = 0; i < 4; ++i) {
        GameObject* head = Picture(bubba->transform(), heads[i], {0, 250}, {190, 170}, false);
        *faces[i] = i == 0 ? head : Hidden(head);
    }
    bubbaActor->frontArm = stories::nf::Limb(bubba->transform(), "BubbaFrontArm", {-130, 130}, {60, 220})->transform();
    bubbaActor->backArm = stories::nf::Limb(bubba->transform(), "BubbaBackArm", {130, 130}, {60, 220})->transform();
    // The first pair of turns keeps the arms almost straight, at 10 to either side, and the second
    // raises them to 150. Front and back mirror each other.
    bubbaActor->frontArmRef1 = Point(root, "FrontArmRef1", {}, -10);
    bubbaActor->backArmRef1 = Point(root, "BackArmRef1", {}, 10);
    bubbaActor->frontArmRef2 = Point(root, "FrontArmRef2", {}, -150);
    bubbaActor->backArmRef2 = Point(root, "BackArmRef2", {}, 150);
    // The group is handed over and not the root, so a shake leaves Bubba and his shadow alone.
    bubbaActor->levelObjectsContainer = room;
    bubbaActor->frameActor = frameActor;
    frameActor->bubbaActor = bubbaActor;
}

}  // namespace

// The solution needs no wait between its two moves: the tap follows as soon as the frame has been
// dragged to its end.
void RegisterBubbaNeedsFriends3(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends3", BuildBubbaNeedsFriends3);
    // The picture over the cat first, then the jump.
    content::RegisterSolution("BubbaNeedsFriends3", "drag Frame FrameSlideEnd\ntap Bubba\n");
}

}  // namespace stories
