// The balance class: the girl stands on one leg on a wobble board in the middle of the mat and
// tips over unless she is pushed back. A swipe to the right on the left pad pushes her right, a
// swipe to the left on the right pad pushes her left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Fitness/Fitness16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness16() {
    LevelScreen s = BeginLevel("fitness16_balance");
    Picture(s.root, "Mat", {0, -520}, {900, 120}, false);
    // She turns about the foot on the board.
    GameObject* girl = Picture(s.root, "Girl", {0, -460}, {260, 760}, false);
    girl->rectTransform()->SetPivot({0.5f, 0.0f});
    GameObject* board = Picture(s.root, "Board", {0, -480}, {320, 50}, false);
    board->rectTransform()->SetPivot({0.5f, 1.0f});
    GameObject* left = Picture(s.root, "PadL", {-300, -680}, {420, 200});
    GameObject* right = Picture(s.root, "PadR", {300, -680}, {420, 200});

    auto* level = s.level->AddComponent<game::Fitness16>();
    level->touchAudio = Sound("fitness16_push", 0.3f);
    level->btnL = Swipes(left, -45.0f, 45.0f, 100.0f);
    level->btnR = Swipes(right, 135.0f, 225.0f, 100.0f);
    level->items = {girl->transform(), board->transform()};
}

}  // namespace

void RegisterFitness16(SceneRegistry& registry) {
    registry.Register("Fitness16", BuildFitness16);
    // She tips left from the start; each push sends her back across upright, and the pushes come
    // before either side's limit, until ten seconds have passed.
    content::RegisterSolution("Fitness16",
                              "wait 2\n"
                              "swipe PadL right\n"
                              "wait 3\n"
                              "swipe PadR left\n"
                              "wait 3\n"
                              "swipe PadL right\n");
}

}  // namespace stories
