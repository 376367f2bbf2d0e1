// A little harbour. A rowing boat lies at the jetty with Smith and Joe aboard, and two paddles on
// the planks with a hand pointing at each. A paddle given to each, a press makes its rower pull;
// they must pull in turn, or the boat goes over.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A rower: a button that takes presses once he holds a paddle, the figure with the paddle over him
// and the arm that pulls it.
game::ButtonExtended* Rower(Transform* boat, const char* name, const char* withPaddle, const char* arm, float x,
                            GameObject** snapped, GameObject** armOut) {
    GameObject* rower = Picture(boat, name, {x, 90}, {150, 240});
    Hitbox(rower);
    *snapped = Picture(rower->transform(), withPaddle, {}, {150, 240}, false);
    *armOut = Picture((*snapped)->transform(), arm, {0, 10}, {40, 150}, false);
    (*armOut)->rectTransform()->SetPivot({0.5f, 1.0f});
    (*snapped)->SetActive(false);
    auto* button = rower->AddComponent<game::ButtonExtended>();
    button->interactable = false;
    return button;
}

void BuildSmithJoe15() {
    LevelScreen s = BeginLevel("smithjoe15_harbour");
    Transform* root = s.level->transform();
    Picture(root, "Jetty", {-330, -560}, {420, 140}, false);
    GameObject* bay = Group(root, "Bay", {-300, -200}, {kWidth, 400});
    GameObject* outer = Group(bay->transform(), "Boat", {0, 0}, {420, 300});
    GameObject* hull = Picture(outer->transform(), "Hull", {0, -40}, {420, 120}, false);
    GameObject *smithSnapped, *joeSnapped, *smithArm, *joeArm;
    auto* smith = Rower(outer->transform(), "smith", "SmithWithPaddle", "SmithArm", -90, &smithSnapped, &smithArm);
    auto* joe = Rower(outer->transform(), "joe", "JoeWithPaddle", "JoeArm", 90, &joeSnapped, &joeArm);

    GameObject* paddle1 = Picture(root, "Paddle1", {-420, -560}, {60, 260});
    GameObject* paddle2 = Picture(root, "Paddle2", {-240, -560}, {60, 260});
    GameObject* hint1 = Picture(root, "Paddle1Hint", {-420, -380}, {80, 80}, false);
    GameObject* hint2 = Picture(root, "Paddle2Hint", {-240, -380}, {80, 80}, false);
    Draggable(paddle1);
    Draggable(paddle2);

    auto* level = s.level->AddComponent<game::SmithJoe15>();
    level->tent1 = Emitter(paddle1);
    level->tent2 = Emitter(paddle2);
    level->tent1W = hint1;
    level->tent2W = hint2;
    level->smithSnapped = smithSnapped;
    level->joeSnapped = joeSnapped;
    level->smith = smith;
    level->joe = joe;
    level->smithArm = smithArm->rectTransform();
    level->joeArm = joeArm->rectTransform();
    level->mob = hull->rectTransform();
    level->mobOuter = outer->rectTransform();
    level->kurekAudio = Sound("smithjoe15_stroke", 0.4f);
}

}  // namespace

void RegisterSmithJoe15(SceneRegistry& registry) {
    registry.Register("SmithJoe15", BuildSmithJoe15);
    content::RegisterSolution("SmithJoe15",
                              "drag Paddle1 smith\ndrag Paddle2 joe\nwaitfor JoeWithPaddle\n"
                              "tap smith\ntap joe\ntap smith\ntap joe\n");
}

}  // namespace stories
