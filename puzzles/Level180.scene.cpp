// A wall clock at a quarter past: the minute hand can be turned by a finger.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level180.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel180() {
    LevelScreen s = BeginLevel("level180_wall");
    // The hands turn about the screen's centre, where the world's origin is.
    Picture(s.root, "ClockFace", {0, 0}, {800, 800}, false);
    Picture(s.root, "HourHand", {0, 0}, {50, 220}, false)->rectTransform()->SetPivot({0.5f, 0.0f});
    game::ButtonExtended* hand = puzzles::scene::PressButton(s.root, "MinuteHand", {0, 0}, {60, 340});
    hand->gameObject()->rectTransform()->SetPivot({0.5f, 0.0f});
    hand->transform()->SetLocalEulerAngles({0, 0, 270});  // at three
    auto* ses = puzzles::scene::QuietSource(s.level, "level180_winding", 2.0f, true);
    auto* level = s.level->AddComponent<game::Level180>();
    level->ses = ses;
    level->yelkovan = hand;
}

}  // namespace

void RegisterLevel180(SceneRegistry& registry) {
    registry.Register("Level180", BuildLevel180);
    // The hand taken at three and wound back over the top.
    content::RegisterSolution("Level180", "drag MinuteHand 560,1350 0.8\n");
}

}  // namespace stories
