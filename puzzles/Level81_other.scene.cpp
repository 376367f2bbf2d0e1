// A mouse floats off under a balloon; a closed matchbox lies on the floor.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level81_other.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel81_other() {
    LevelScreen s = BeginLevel("level81_other_sky");
    auto* level = s.level->AddComponent<game::Level81_other>();
    level->bg = Picture(s.root, "Floor", {0, -500}, {1080, 700}, false)->GetComponent<Image>();
    level->kibritKutusuOpen = Sprite::Named("FloorBoxOpen", 1080, 700);
    Target(s.root, "Balloon", {0, 550}, {300, 360})->SetTag("Enemy");
    Picture(s.root, "Mouse", {0, 250}, {160, 160}, false);
    level->kibirtKutusu = puzzles::scene::PressButton(s.root, "Matchbox", {0, -450}, {360, 200});
    Target(s.root, "Striker", {330, -700}, {160, 100})->SetTag("Player");
    GameObject* match = Picture(s.root, "Match", {-60, -450}, {220, 40});
    Draggable(match);
    level->kibrit = Emitter(match);
    match->SetActive(false);
    level->kibritBurning = Sprite::Named("MatchBurning", 240, 70);
    level->fareSound = Sound("level81_other_fall", 1.0f);
    level->kibritCakmaSound = Sound("level81_other_strike", 0.6f);
    level->kutuAcmaSound = Sound("level81_other_slide", 0.4f);
    level->topPatlamaSound = Sound("level81_other_pop", 0.5f);

    // The burst: the balloon pops and the mouse drops to the floor halfway through.
    AnimationClip burst{"level81_other_burst", 1.5f};
    burst.AddEvent(0.5f, "PlayFareDusme");
    auto states = std::make_shared<AnimatorController>("Level81OtherBalloon");
    states->AddState("idle", {"level81_other_float", 2.0f, true});
    states->AddState("anim", burst);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("PlayFareDusme", level, &game::Level81_other::PlayFareDusme);
}

}  // namespace

void RegisterLevel81_other(SceneRegistry& registry) {
    registry.Register("Level81_other", BuildLevel81_other);
    // The drawer slides out to the left; the match is struck on the box's side and held to the
    // balloon.
    content::RegisterSolution("Level81_other",
                              "press Matchbox 240,510\nlift\nwaitfor Match\ndrag Match Striker\ndrag Match Balloon\n");
}

}  // namespace stories
