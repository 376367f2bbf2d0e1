// Two men squaring up, a boxing glove that is far too small, a jar of growing potion and a go
// button: only the grown glove knocks both men over.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level204.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The event names tie this scene to Level204: a clip fires a name, BindEvent maps it to a method,
// and the states must be called anim1 and anim2 because Level204 plays them by those strings.
void BuildLevel204() {
    LevelScreen s = BeginLevel("level204_ring");
    auto* level = s.level->AddComponent<game::Level204>();
    level->guyLeft = Picture(s.root, "GuyLeft", {-250, 350}, {350, 700}, false);
    level->guyRight = Picture(s.root, "GuyRight", {250, 350}, {350, 700}, false);
    level->handBigWait = Picture(s.root, "HandBig", {0, -250}, {400, 400}, false);
    // Hidden until the glove touches the potion; Level204 then shows it and hides it again when Go
    // is pressed.
    level->handBigWait->SetActive(false);
    Target(s.root, "Potion", {300, -450}, {180, 240});
    GameObject* glove = Picture(s.root, "Glove", {-300, -450}, {120, 120});
    Draggable(glove);
    level->hand = Emitter(glove);
    level->btnGo = puzzles::scene::TapButton(s.root, "Go", {0, -800}, {300, 160});

    // The small glove bounces off the left man; the big one knocks him into the other.
    AnimationClip small{"level204_small_punch", 2.0f};
    // Lose comes at 1.2 and Res at 1.8, both within the 2.0 length, so the player sees the mark
    // and then gets the Go button back for another try.
    small.AddEvent(0.6f, "PlayHit1").AddEvent(0.8f, "Guy1Front").AddEvent(1.2f, "Lose").AddEvent(1.8f, "Res");
    AnimationClip big{"level204_big_punch", 2.0f};
    // There is no Res here: Go stays disabled after the big punch, so it cannot start again around
    // the win at 1.6. From neighbouring places, the left man moves over the right one at 0.7 and
    // the right one back over him at 1.2.
    big.AddEvent(0.5f, "PlayHit1").AddEvent(0.7f, "Guy1Front").AddEvent(1.0f, "PlayHit2").AddEvent(1.2f, "Guy2Front")
        .AddEvent(1.6f, "Win");
    auto states = std::make_shared<AnimatorController>("Level204Punch");
    states->AddState("idle", {"level204_idle", 1.0f, true});
    states->AddState("anim1", small);
    states->AddState("anim2", big);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("PlayHit1", level, &game::Level204::PlayHit1);
    anim->BindEvent("PlayHit2", level, &game::Level204::PlayHit2);
    anim->BindEvent("Guy1Front", level, &game::Level204::Guy1Front);
    anim->BindEvent("Guy2Front", level, &game::Level204::Guy2Front);
    anim->BindEvent("Win", level, &game::Level204::Win);
    anim->BindEvent("Lose", level, &game::Level204::Lose);
    anim->BindEvent("Res", level, &game::Level204::Res);
    level->hitSound1 = Sound("level204_hit1", 0.4f);
    level->hitSound2 = Sound("level204_hit2", 0.4f);
    level->snapSound = Sound("level204_grow", 0.5f);
}

}  // namespace

void RegisterLevel204(SceneRegistry& registry) {
    registry.Register("Level204", BuildLevel204);
    // HandBig is switched on after the flag is set in the same handler, so once it shows, Go is
    // sure to play anim2.
    content::RegisterSolution("Level204", "drag Glove Potion\nwaitfor HandBig\ntap Go\n");
}

}  // namespace stories
