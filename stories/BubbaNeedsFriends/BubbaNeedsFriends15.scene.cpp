// A road under a scaffold: Bubba carries Betty in from the left along the road, a wrench is
// about to drop from the scaffold onto his path, a bird flies off to the right under it, and a
// car comes along the road from the right. Below the road is the verge.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF15BirdActor.h"
#include "stories/BubbaNeedsFriends/NF15BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF15CarActor.h"
#include "stories/BubbaNeedsFriends/NF15WrenchActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Sets up the road level, in which a wrench falling down the middle and a car crossing from the
// right both threaten Bubba on his walk. The wrench is given the bird and Bubba, and the car is
// given Bubba, so those are built first; Bubba's link to the car closes the circle at the end. The
// single task belongs to Bubba's slide, while the bird's touch carries none.
void BuildBubbaNeedsFriends15() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 15, "nf15_road", {"BettyCarried"});
    Transform* root = a.root;
    Picture(root, "Scaffold", {0, 700}, {700, 60}, false);
    Picture(root, "Road", {0, -300}, {1080, 170}, false);
    Picture(root, "Verge", {0, -650}, {1080, 420}, false);

    GameObject* bubbaObject = Picture(root, "Bubba", {-420, -300}, {180, 300});
    Touchable(bubbaObject, Kind::Slide, false, "BettyCarried");
    auto* bubba = nf::AddActor<game::NF15BubbaActor>(bubbaObject, a);
    // Betty is Bubba's child, so she moves along with him without a target of her own for the
    // walk.
    bubba->betty = Picture(bubbaObject->transform(), "Betty", {0, 200}, {120, 150}, false)->transform();
    bubba->bubbaTarget = Point(root, "BubbaWalkEnd", {0, -300});
    bubba->bubbaWrenchCrashRef = Point(root, "BubbaWrenchCrashRef", {}, 80.0f);
    bubba->bettyWrenchCrashRef = Point(root, "BettyWrenchCrashRef", {}, -60.0f);
    bubba->bubbaCarCrashRef = Point(root, "BubbaCarCrashRef", {-400, -640}, 90.0f);
    bubba->bettyCarCrashRef = Point(root, "BettyCarCrashRef", {-230, -700}, 120.0f);
    bubba->carCrashYRef = Point(root, "CarCrashYRef", {0, 100});
    // At this height Bubba's 300-high picture spans -770 to -470, below the car's lower edge at
    // -375, while on the road at -300 he is right in its way.
    bubba->bubbaSlideBottomPoint = Point(root, "BubbaSlideBottom", {0, -620});
    bubba->keepGoingRef = Point(root, "BubbaKeepGoingRef", {450, -620});
    bubba->travelDuration = 3.0f;
    bubba->fallDuration = 0.6f;
    bubba->slideCoefficient = 1.0f;

    GameObject* birdObject = Picture(root, "Bird", {0, 300}, {140, 90});
    Touchable(birdObject, Kind::Touch);
    auto* bird = nf::AddActor<game::NF15BirdActor>(birdObject, a);
    bird->birdRightTarget = Point(root, "BirdRightTarget", {460, 300});
    bird->birdFallRef = Point(root, "BirdFallRef", {-160, -700}, 180.0f);
    bird->flyDuration = 2.0f;

    GameObject* wrenchObject = Picture(root, "Wrench", {0, 680}, {60, 120}, false);
    auto* wrench = nf::AddActor<game::NF15WrenchActor>(wrenchObject, a);
    // The fall keeps to x = 0, through the bird's starting place at y = 300 and the end of Bubba's
    // walk at y = -300; moving any of these alone breaks the line-up.
    wrench->target = Point(root, "WrenchFallEnd", {0, -700});
    wrench->crashBirdReflectionPoint = Point(root, "WrenchBirdBounce", {-260, 120}, 200.0f);
    wrench->crashBubbaReflectionPoint = Point(root, "WrenchBubbaBounce", {220, -180}, 160.0f);
    wrench->fallDuration = 5.0f;
    wrench->birdCrashFallDuration = 0.6f;
    wrench->bubbaCrashFallDuration = 0.6f;
    // The wrench gets both the rectangle and the actor of the bird and of Bubba, and each pair
    // must come from the same object.
    wrench->bird = birdObject->rectTransform();
    wrench->wrench = wrenchObject->rectTransform();
    wrench->bubba = bubbaObject->rectTransform();
    wrench->birdActor = bird;
    wrench->bubbaActor = bubba;

    GameObject* carObject = Picture(root, "Car", {760, -300}, {300, 150}, false);
    auto* car = nf::AddActor<game::NF15CarActor>(carObject, a);
    // The 300-wide car starts with its left edge at 610 and ends with its right edge at -650,
    // clear of the road's ends at 540 and -540.
    car->target = Point(root, "CarDriveEnd", {-800, -300});
    car->travelDuration = 3.0f;
    car->dodgeDelay = 2.2f;
    car->car = carObject->rectTransform();
    car->bubba = bubbaObject->rectTransform();
    car->bubbaActor = bubba;
    bubba->carActor = car;
}

}  // namespace

void RegisterBubbaNeedsFriends15(SceneRegistry& registry) {
    // The solution repeats a short slide for as long as this scene is running, so it needs no
    // exact moment for the dodge. Its loop uses the scene name registered here, and the two must
    // stay equal.
    registry.Register("BubbaNeedsFriends15", BuildBubbaNeedsFriends15);
    // The bird sent back takes the wrench; Bubba, slid down once he can be, lets the car by.
    content::RegisterSolution("BubbaNeedsFriends15", "tap Bird\nwhile BubbaNeedsFriends15\ndrag Bubba " +
                                                         ScreenPoint({0, -640}) + " 0.3\nwait 0.2\nend\n");
}

}  // namespace stories
