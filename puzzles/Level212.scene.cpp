// "Find the gift": a drawer, a crate, a jack-in-the-box on its spring, a big wrapped box, and
// the word "GIFT" of the question itself, which can be pressed too.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level212.h"
#include "puzzles/Level212_yay.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Gives go an animator with a still state and a 0.8 s blast. Each call makes its own controller.
// The crate's animator is kept in btn2Exp; the gift box's is not, because Anim4 looks it up
// through the burst's first child.
Animator* Blast(GameObject* go) {
    auto states = std::make_shared<AnimatorController>("Level212Blast");
    states->AddState("idle", {"level212_still", 1.0f, true});
    states->AddState("explosion", {"level212_blast", 0.8f});
    auto* anim = go->AddComponent<Animator>();
    anim->SetController(states);
    return anim;
}

void BuildLevel212() {
    LevelScreen s = BeginLevel("level212_attic");
    // The Animator added further down must sit on this same object, because Level212 finds it with
    // GetComponent.
    auto* level = s.level->AddComponent<game::Level212>();
    level->canvas2 = Group(s.root, "Canvas2", {}, {kWidth, kHeight})->transform();
    level->btnGiftText = puzzles::scene::PressButton(s.root, "GiftWord", {150, 750}, {300, 140});
    Label(level->btnGiftText->transform(), "GiftWordText", {}, {300, 140}, "GIFT");
    level->btn1 = puzzles::scene::PressButton(s.root, "Drawer", {-300, 300}, {320, 200});
    level->btn2 = puzzles::scene::PressButton(s.root, "Crate", {300, 300}, {280, 280});
    // Lid and glow are children of the crate's button, so hiding them during the blast leaves the
    // button object itself active.
    level->box2 = Picture(level->btn2->transform(), "CrateLid", {0, 100}, {280, 80}, false);
    level->box2Lit = Picture(level->btn2->transform(), "CrateGlow", {}, {300, 300}, false);
    level->btn2Exp = Blast(Picture(s.root, "CrateBlast", {300, 300}, {350, 350}, false));
    level->btn3 = puzzles::scene::PressButton(s.root, "JackBox", {-300, -350}, {260, 260});
    GameObject* head = Picture(s.root, "JackHead", {-300, -50}, {160, 160}, false);
    GameObject* spring = Picture(s.root, "JackSpring", {-300, -250}, {60, 100}, false);
    // The spring's height follows the head: at rest -50 - (-250) = 200, which replaces the 100
    // given above.
    spring->AddComponent<game::Level212_yay>()->target = head->rectTransform();
    level->btnGiftBox = puzzles::scene::PressButton(s.root, "GiftBox", {300, -450}, {340, 340});
    level->giftBox = Picture(level->btnGiftBox->transform(), "GiftBoxWrap", {}, {340, 340}, false);
    // A sibling of the button at the same place, so the burst can show while the wrap is hidden.
    // The blast has to be its first child.
    level->giftBoxExp = Group(s.root, "GiftBoxBurst", {300, -450}, {400, 400});
    Blast(Picture(level->giftBoxExp->transform(), "GiftBoxBlast", {}, {400, 400}, false));
    // Hidden until Anim4 shows it.
    level->giftBoxExp->SetActive(false);

    AnimationClip slide{"level212_drawer_slide", 1.2f};
    // The drawer has no timer in code: this event is what brings the cross, 1.0 s into a 1.2 s
    // clip. Without it canClick would stay false after the press.
    slide.AddEvent(1.0f, "Lose");
    AnimationClip bounce{"level212_jack_bounce", 1.6f};
    // The jack sets off the crate's blast at 0.6 s, through PlayExp, and loses at 1.4 s, before
    // the clip ends at 1.6 s.
    bounce.AddEvent(0.6f, "PlayExp").AddEvent(1.4f, "Lose");
    auto states = std::make_shared<AnimatorController>("Level212Things");
    states->AddState("idle", {"level212_idle", 1.0f, true});
    states->AddState("anim1", slide);
    states->AddState("anim3", bounce);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    // Events are matched by name, so these strings must equal the ones given to AddEvent above.
    anim->BindEvent("Lose", level, &game::Level212::Lose);
    anim->BindEvent("PlayExp", level, &game::Level212::PlayExp);
    level->slideSound = Sound("level212_slide", 0.6f);
    level->bounceSound = Sound("level212_boing", 0.6f);
    level->bottomGiftSound = Sound("level212_pop", 0.6f);
}

}  // namespace

void RegisterLevel212(SceneRegistry& registry) {
    registry.Register("Level212", BuildLevel212);
    content::RegisterSolution("Level212", "tap GiftWord\n");
}

}  // namespace stories
