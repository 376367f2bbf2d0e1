// The school court: the hoop high at the top right, small; Jack with the ball at the bottom
// left; Tiffany watching at the right under the hoop.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/PromDates/PromDates6.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

void BuildPromDates6() {
    LevelScreen s = BeginLevel("promdates6_court");
    auto* level = s.level->AddComponent<game::PromDates6>();

    Picture(s.root, "Backboard", {260, 640}, {320, 220}, false);
    // The hoop starts small: too small for the ball until it is pinched past its own size.
    GameObject* hoop = Picture(s.root, "Hoop", {260, 500}, {260, 90});
    // Throw needs an x scale above 1.0, so an untouched hoop at 0.7 misses, and so does one at
    // exactly 1.0.
    hoop->transform()->SetLocalScale({0.7f, 0.7f, 1.0f});
    level->pinchableHoops = hoop->AddComponent<game::PinchableItem>();
    // Matches the hoop's place and unscaled size and starts switched off; on a scoring throw it
    // takes over the hoop's current scale, so the two still line up.
    level->hoopFrontImage = Look(s.root, "HoopFrontImage", {260, 500}, {260, 90}, false);

    GameObject* tiffany = Part(s.root, "TiffanyStanding", {330, -380}, {200, 400}, true);
    level->tiffanyStanding = tiffany;
    // Both faces hang on the standing figure, so hiding her on a miss hides them too and Missed
    // need not touch them.
    level->tiffanyNormal = Part(tiffany->transform(), "TiffanyNormal", {0, 130}, {110, 110}, true);
    level->tiffanyHappy = Part(tiffany->transform(), "TiffanyHappy", {0, 130}, {110, 110}, false);
    level->tiffanyLying = Part(s.root, "TiffanyLying", {330, -560}, {400, 160}, false);

    GameObject* jack = Picture(s.root, "Jack", {-260, -500}, {220, 420});
    // From 45 to 135, centred on 90, the range takes a swipe upwards.
    level->jack = Swipes(jack, 45.0f, 135.0f, 120.0f);
    level->jackNormalFace = Look(jack->transform(), "JackNormalFace", {0, 150}, {100, 100}, true);
    level->jackSadFace = Look(jack->transform(), "JackSadFace", {0, 150}, {100, 100}, false);
    // Has Jack's x of -260 and lies 200 higher, so he jumps straight up.
    level->jackJumpTarget = Group(s.root, "JackJumpTarget", {-260, -300})->transform();
    // Stands exactly where Jack does. By the time Scored swaps it in he has long landed, as his
    // way back takes 0.3 s and the ball's two arcs 2.2 s.
    level->jackWin = Part(s.root, "JackWin", {-260, -500}, {220, 420}, false);

    // Ball and targets all hang on the root: BallTo hands a target's anchoredPosition straight to
    // the ball, which only fits while they share a parent. Not being Jack's child, the ball also
    // stays put while he jumps.
    level->ball = Picture(s.root, "Ball", {-200, -260}, {90, 90}, false)->rectTransform();
    level->ballTargetSuccesfull1 = Group(s.root, "BallTargetSuccesfull1", {260, 470})->rectTransform();
    level->ballTargetSuccesfull2 = Group(s.root, "BallTargetSuccesfull2", {120, -700})->rectTransform();
    level->ballTarget1 = Group(s.root, "BallTarget1", {140, 540})->rectTransform();
    // Has Tiffany's x of 330 and lies 150 above her centre, so the second bounce comes down on her
    // just as Missed swaps in the lying figure.
    level->ballTarget2 = Group(s.root, "BallTarget2", {330, -230})->rectTransform();
    level->ballTarget3 = Group(s.root, "BallTarget3", {-40, -780})->rectTransform();

    level->swish = Sound("promdates6_swish", 0.4f);
    level->bulut_appear = Sound("promdates6_bulut_appear", 0.6f);
    level->bug_appear = Sound("promdates6_bug_appear", 0.6f);
    level->ziplama = Sound("promdates6_ziplama", 0.4f);
    level->crash = Sound("promdates6_crash", 0.9f);
    level->jack_yes = Sound("promdates6_jack_yes", 0.9f);
    level->laugh = Sound("promdates6_laugh", 1.2f);
}

}  // namespace

void RegisterPromDates6(SceneRegistry& registry) {
    // The name must match the one the solution is registered under below.
    registry.Register("PromDates6", BuildPromDates6);
    // The hoop bigger first, then Jack's throw.
    content::RegisterSolution("PromDates6", "pinch Hoop 100 300\nswipe Jack up 250\n");
}

}  // namespace stories
