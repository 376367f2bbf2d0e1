// A narrow pavement: a man walks in from the left, another stands on the right looking left,
// and a go button under them.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level260.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel260() {
    LevelScreen s = BeginLevel("level260_pavement");
    auto* level = s.level->AddComponent<game::Level260>();
    level->guyLeft = Picture(s.root, "GuyLeft", {-300, -100}, {280, 620}, false)->transform();
    level->guyRight = puzzles::scene::PressButton(s.root, "GuyRight", {300, -100}, {280, 620});
    level->guyRightLookingLeftSprite = Sprite::Named("GuyRight", 280, 620);
    level->guyRightLookingRightSprite = Sprite::Named("GuyRightLookingRight", 280, 620);
    level->btnGo = puzzles::scene::TapButton(s.root, "Go", {0, -750}, {360, 180});
    // anim1: they bump, both fall, and the go button comes back; anim2: the right man steps aside
    // with a high five and both walk on.
    auto states = std::make_shared<AnimatorController>("Level260Walk");
    states->AddState("idle", {"level260_idle", 1.0f, true});
    AnimationClip bump("level260_bump", 2.0f);
    bump.AddEvent(0.9f, "Guy1Front").AddEvent(1.0f, "PlayHit1").AddEvent(1.2f, "PlayHit2").AddEvent(1.5f, "Lose")
        .AddEvent(1.9f, "Res");
    states->AddState("anim1", bump);
    states->AddTransition("anim1", "idle").ExitTime(1.0f);  // ready for the next go
    AnimationClip pass("level260_pass", 2.0f);
    pass.AddEvent(0.8f, "Guy2Front").AddEvent(1.0f, "PlayHit2").AddEvent(2.0f, "Win");
    states->AddState("anim2", pass);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(states);
    animator->events().Bind("Res", level, &game::Level260::Res);
    animator->events().Bind("PlayHit1", level, &game::Level260::PlayHit1);
    animator->events().Bind("PlayHit2", level, &game::Level260::PlayHit2);
    animator->events().Bind("Guy1Front", level, &game::Level260::Guy1Front);
    animator->events().Bind("Guy2Front", level, &game::Level260::Guy2Front);
    animator->events().Bind("Lose", level, &game::Level260::Lose);
    animator->events().Bind("Win", level, &game::Level260::Win);
    level->blinkSound = Sound("level260_blink", 0.3f);
    level->hitSound1 = Sound("level260_hit1", 0.4f);
    level->hitSound2 = Sound("level260_hit2", 0.4f);
}

}  // namespace

void RegisterLevel260(SceneRegistry& registry) {
    registry.Register("Level260", BuildLevel260);
    // He looks for two seconds: go while he does.
    content::RegisterSolution("Level260", "tap GuyRight\ntap Go\n");
}

}  // namespace stories
