// A sad horse under a night sky, a wizard by the fence, a branch on the ground and one star.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level182.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The object names given here are also the handles used by the solution text, so "Star" has to
// read the same in both places.
void BuildLevel182() {
    LevelScreen s = BeginLevel("level182_night");
    auto* level = s.level->AddComponent<game::Level182>();
    level->horseSad = Picture(s.root, "HorseSad", {150, -250}, {600, 600}, false)->GetComponent<Image>();
    Image* happy = Picture(s.root, "HorseHappy", {150, -250}, {600, 600}, false)->GetComponent<Image>();
    // White at alpha 0 leaves the happy horse active but unseen, in the same place and size as the
    // sad one, so a change of alpha is enough to swap the two.
    happy->SetColor(Color(1, 1, 1, 0));
    level->horseHappy = happy;
    GameObject* star = Picture(s.root, "Star", {300, 700}, {160, 160});
    level->star = Swipes(star, -180, 180, 150);
    level->startSwiped = Picture(s.root, "ShootingStar", {0, 600}, {600, 200}, false);
    level->startSwiped->SetActive(false);
    game::ButtonExtended* wiz = puzzles::scene::PressButton(s.root, "Wizard", {-330, -150}, {260, 500});
    AnimationClip cast{"level182_wizard_spell", 1.5f};
    auto states = std::make_shared<AnimatorController>("Level182Wizard");
    states->AddState("idle", {"level182_wizard_idle", 1.0f, true});
    states->AddState("anim", cast);
    // The exit time is a fraction of the clip, so 1.0 means its end: the wizard casts for 1.5
    // seconds and then falls back to idle without any code.
    states->AddTransition("anim", "idle").ExitTime(1.0f);
    // The animator goes on the button's own object, the one the level reaches through wiz.
    wiz->gameObject()->AddComponent<Animator>()->SetController(states);
    level->wiz = wiz;
    level->wizSound = Sound("level182_spell", 1.0f);
    GameObject* branch = Picture(s.root, "Branch", {-250, -750}, {300, 80});
    level->dal = Draggable(branch);
}

}  // namespace

void RegisterLevel182(SceneRegistry& registry) {
    registry.Register("Level182", BuildLevel182);
    content::RegisterSolution("Level182", "swipe Star down 300\n");
}

}  // namespace stories
