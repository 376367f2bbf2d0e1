// A skinny cat under a high shelf with a cushion on it, two fish on the floor and a jump button.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level205.h"
#include "puzzles/Level205_cat.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Level205_cat sits on the cat itself, since it looks up the trigger emitter, collider and
// animator on its own object. The Level205 component added to the level has no behaviour.
void BuildLevel205() {
    LevelScreen s = BeginLevel("level205_shelf");
    s.level->AddComponent<game::Level205>();
    Picture(s.root, "Shelf", {250, 500}, {500, 80}, false);
    GameObject* cat = Picture(s.root, "Cat", {-200, -450}, {220, 220}, false);
    Emitter(cat);
    auto* level = cat->AddComponent<game::Level205_cat>();
    for (const char* fish : {"Fish1", "Fish2"}) {
        // Character 4 is the digit: Fish1 gives '1' and x 250, Fish2 goes to 400.
        GameObject* f = Picture(s.root, fish, {fish[4] == '1' ? 250.0f : 400.0f, -650}, {160, 90});
        Draggable(f);
        Hitbox(f);
    }
    level->btn = puzzles::scene::TapButton(s.root, "Jump", {0, -800}, {300, 160});

    AnimationClip fall{"level205_cat_fall", 1.6f};
    // Res at 1.5, half a second after the mark, turns the collider and button back on so the cat
    // can still be fed and jump again.
    fall.AddEvent(1.0f, "Fail").AddEvent(1.5f, "Res");
    AnimationClip jump{"level205_cat_jump", 1.4f};
    // Without a Res event the button stays off after a winning jump.
    jump.AddEvent(1.2f, "Win");
    auto states = std::make_shared<AnimatorController>("Level205Cat");
    states->AddState("idle", {"level205_cat_idle", 1.0f, true});
    states->AddState("anim1", fall);
    states->AddState("anim2", jump);
    auto* anim = cat->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("Fail", level, &game::Level205_cat::Fail);
    anim->BindEvent("Res", level, &game::Level205_cat::Res);
    anim->BindEvent("Win", level, &game::Level205_cat::Win);
    level->fallSound = Sound("level205_fall", 0.8f);
    level->jumpSound = Sound("level205_jump", 0.6f);
    level->eatSound = Sound("level205_eat", 0.6f);
}

}  // namespace

void RegisterLevel205(SceneRegistry& registry) {
    registry.Register("Level205", BuildLevel205);
    // One fish is enough. The cat counts as big from the first contact, and the 0.6 wait lets the
    // 0.5 growth finish.
    content::RegisterSolution("Level205", "drag Fish1 Cat\nwait 0.6\ntap Jump\n");
}

}  // namespace stories
