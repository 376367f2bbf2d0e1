// An apple tree with one ripe apple that will not fall by itself.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level146.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel146() {
    LevelScreen s = BeginLevel("level146_orchard");
    Picture(s.root, "Tree", {0, 250}, {900, 1100}, false);
    Picture(s.root, "Apple", {120, 380}, {140, 140}, false);
    Picture(s.root, "Basket", {0, -650}, {400, 260}, false);
    auto* level = s.level->AddComponent<game::Level146>();
    AnimationClip fall{"level146_tree_shake", 1.5f};
    // The event sits at the clip's full length of 1.5 s, so the win cannot begin before the shake
    // has played out.
    fall.AddEvent(1.5f, "Win");
    auto states = std::make_shared<AnimatorController>("Level146Tree");
    states->AddState("idle", {"level146_tree_idle", 1.0f, true});
    // Level146::Shake plays this state by its name, so "anim" must stay the same in both places.
    states->AddState("anim", fall);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    // Ties the event's name to the level's method. Shake itself decides nothing, so without this
    // binding the clip would end and the level would stay open.
    anim->BindEvent("Win", level, &game::Level146::Win);
}

}  // namespace

void RegisterLevel146(SceneRegistry& registry) {
    registry.Register("Level146", BuildLevel146);
    content::RegisterSolution("Level146", "shake\n");
}

}  // namespace stories
