// A boy seen from behind with a wallet sticking out of his back pocket towards the right.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level126.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel126() {
    LevelScreen s = BeginLevel("level126_street");
    Picture(s.root, "Boy", {-100, 0}, {500, 1100}, false);
    GameObject* head = Picture(s.root, "BoyHead", {-100, 650}, {300, 300}, false);
    auto* level = s.level->AddComponent<game::Level126>();
    level->boyHead = head->GetComponent<Image>();
    level->boyHappySprite = Sprite::Named("BoyHappy", 300, 300);
    level->boyHappySprite_IN = Sprite::Named("BoyHappyIN", 300, 300);
    level->gulmeSes = Sound("level126_laugh", 1.2f);
    level->walletBtn = puzzles::scene::PressButton(s.root, "Wallet", {120, -150}, {200, 140});

    // The event fires at 1.0 s of a 1.4 s clip, and Level126 waits 1.5 s before it wins, so the
    // boy's face has changed and the clip has run out by then.
    AnimationClip pulled{"level126_wallet_out", 1.4f};
    pulled.AddEvent(1.0f, "ChangeBoySprite");
    auto states = std::make_shared<AnimatorController>("Level126Boy");
    states->AddState("idle", {"level126_idle", 1.0f, true});
    // The state name must be "anim", the one Level126::Update plays.
    states->AddState("anim", pulled);
    // The Animator goes on the same object as Level126, which finds it with GetComponent; without
    // it the pull would still win, but no event would change the face.
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    // The event name must equal the one given to AddEvent above.
    anim->BindEvent("ChangeBoySprite", level, &game::Level126::ChangeBoySprite);
}

}  // namespace

void RegisterLevel126(SceneRegistry& registry) {
    registry.Register("Level126", BuildLevel126);
    content::RegisterSolution("Level126", "drag Wallet 1000,810 0.6\n");
}

}  // namespace stories
