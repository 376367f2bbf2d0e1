// A dining room: a fly trapped under a silver cloche on the table, a frog waiting by the closed
// window.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level246.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel246() {
    LevelScreen s = BeginLevel("level246_dining");
    auto* level = s.level->AddComponent<game::Level246>();
    level->window = puzzles::scene::PressButton(s.root, "Window", {250, 550}, {400, 450});
    level->windowOpen = Sprite::Named("WindowOpen", 400, 450);
    Picture(s.root, "Frog", {-300, 500}, {220, 180}, false);
    Picture(s.root, "Fly", {0, -400}, {80, 60}, false);
    GameObject* cloche = Picture(s.root, "Cloche", {0, -380}, {360, 280});
    level->cloche = Swipes(cloche, 45, 135, 120);  // lifted upwards
    // Only a marker: the level reads its position at the moment of the swipe and moves the cloche
    // there.
    level->clocheEndPos = Group(s.root, "ClocheAside", {-300, -150}, {20, 20})->transform();
    // The fly flies out of the window past the frog, which snaps it.
    auto states = std::make_shared<AnimatorController>("Level246Fly");
    states->AddState("idle", {"level246_idle", 1.0f, true});
    // The gulp comes 1.2 seconds into the flight and the win at 2.0, the clip's full length, so
    // the level is won only when the fly's animation has run out.
    AnimationClip escape("level246_escape", 2.0f);
    escape.AddEvent(1.2f, "PlayEatSound").AddEvent(2.0f, "Win");
    // The name must stay the one Level246::Escape passes to Play.
    states->AddState("anim", escape);
    // It has to sit on the same object as the level, since Escape looks for it with GetComponent
    // and skips the animation, and with it the win, if there is none.
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(states);
    // The names bound here must match those of the clip's events above.
    animator->events().Bind("PlayEatSound", level, &game::Level246::PlayEatSound);
    animator->events().Bind("Win", level, &game::Level246::Win);
    level->clocheSound = Sound("level246_cloche", 0.5f);
    level->openWindowSound = Sound("level246_window", 0.5f);
    level->flySound = Sound("level246_buzz", 1.0f);
    level->eatSound = Sound("level246_gulp", 0.4f);
}

}  // namespace

void RegisterLevel246(SceneRegistry& registry) {
    registry.Register("Level246", BuildLevel246);
    content::RegisterSolution("Level246", "tap Window\nswipe Cloche up 300\n");
}

}  // namespace stories
