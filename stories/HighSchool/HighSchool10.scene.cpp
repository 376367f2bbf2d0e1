// The football pitch seen from the side: Jack holds the ball at the right; two opponents come
// running from the left, the first (the faster) with a loose shoe, the second with its head up.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/HighSchool/HighSchool10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool10() {
    LevelScreen s = BeginLevel("highschool10_pitch");
    GameObject* jack = Picture(s.root, "Jack", {300, -100}, {240, 480}, false);
    GameObject* op1 = Group(s.root, "Opponent1", {-430, 200}, {220, 440});
    auto op1heads = Looks(op1->transform(), {"Opponent1Head", "Opponent1HeadDazed"}, {0, 160}, {140, 140});
    Picture(op1->transform(), "Opponent1Body", {0, -40}, {200, 320}, false);
    // The shoe is a child of the opponent, so it travels with him and has to be pressed on the
    // move.
    GameObject* shoe = Picture(op1->transform(), "Shoe", {40, -200}, {110, 70});
    GameObject* shoeOut = Picture(op1->transform(), "ShoeOut", {40, -220}, {110, 70}, false);
    shoeOut->SetActive(false);
    GameObject* op2 = Group(s.root, "Opponent2", {-430, -300}, {220, 440});
    Picture(op2->transform(), "Opponent2Body", {0, -40}, {200, 320}, false);
    GameObject* head = Picture(op2->transform(), "Opponent2Head", {0, 160}, {150, 150});
    GameObject* head2 = Picture(op2->transform(), "Opponent2HeadKnocked", {20, 140}, {150, 150}, false);
    head2->SetActive(false);
    // The two empty groups are only markers: the level reads y = -700 from this one for the falls,
    // and x = 800 from the next as the end of the runs.
    GameObject* ground = Group(s.root, "OpponentGround", {0, -700}, {10, 10});
    // From x = -430 the run is 1230 long, at 123 per second for the first opponent and 61.5 for
    // the second. Jack stands 730 away, so they reach him after about 5.9 s and 11.9 s.
    GameObject* end = Group(s.root, "OpponentsRunTo", {800, 0}, {10, 10});

    auto* level = s.level->AddComponent<game::HighSchool10>();
    level->kutukSokme = Sound("highschool10_down", 0.6f);
    level->appear = Sound("highschool10_run", 0.8f);
    level->jackDown = Sound("highschool10_tackle", 0.8f);
    level->jackYes = Sound("highschool10_jack_yes", 0.8f);
    level->jack = jack->transform();
    level->opponent1 = op1->transform();
    level->opponent2 = op2->transform();
    level->opponentYPos = ground->transform();
    level->targetPos = end->transform();
    level->shoe = shoe;
    level->shoeOut = shoeOut;
    // Index 0 is the normal head and index 1 the dazed one, the order ShoePressed and Res rely on
    // when they swap.
    level->op1heads = op1heads;
    // Knocked up or back; a sideways push does nothing.
    Swipes(head, 45.0f, 135.0f, 100.0f);
    // The order of these three calls matters: Start listens to options 0 and 2, the ranges around
    // 90 and 270 degrees, and leaves the middle one without effect.
    Swipes(head, 135.0f, 225.0f, 100.0f);
    level->op2head = Swipes(head, 225.0f, 315.0f, 100.0f);
    level->op2head2 = head2;
    auto* press = shoe->AddComponent<game::ButtonExtended>();
    press->onPress.AddListener([level] { level->ShoePressed(); });
}

}  // namespace

void RegisterHighSchool10(SceneRegistry& registry) {
    registry.Register("HighSchool10", BuildHighSchool10);
    // The shoe goes first because its owner arrives in half the time.
    content::RegisterSolution("HighSchool10",
                              "tap Shoe\n"
                              "swipe Opponent2Head up 200\n"
                              "waitfor Opponent2HeadKnocked\n");
}

}  // namespace stories
