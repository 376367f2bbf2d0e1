// A mountain meadow: two goats graze on their tufts of grass in the middle, Betty jumps about on
// the right, waiting for a goat's horn, and her helicopter hovers above. Goats can be led away
// from their grass with a finger; angry goats charge at each other.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty14() {
    LevelScreen s = BeginLevel("betty14_meadow");
    auto* level = s.level->AddComponent<game::Betty14>();
    GameObject* copter = Picture(s.root, "Helicopter", {260, 620}, {420, 220}, false);
    GameObject* target = Group(s.root, "HelicopterAway", {-900, 900}, {420, 220});
    // OnHorn compares this name, so renaming the object would leave the horn without effect.
    GameObject* betty = Target(s.root, "betty1", {340, -380}, {170, 280});
    GameObject* happy = Picture(s.root, "BettyWithHorn", {340, -380}, {170, 280}, false);
    happy->SetActive(false);
    GameObject* grass1 = Picture(s.root, "Grass1", {-330, -330}, {200, 90}, false);
    GameObject* grass2 = Picture(s.root, "Grass2", {-40, -610}, {200, 90}, false);
    // Added after the grass, so the goats are drawn in front of it. The offset of 30 keeps them
    // within minDist of 50 at the start.
    GameObject* goat1 = Picture(s.root, "Goat1", {-330, -300}, {220, 200});
    GameObject* goat2 = Picture(s.root, "Goat2", {-40, -580}, {220, 200});
    Draggable(goat1);
    Draggable(goat2);
    // This position is never seen: HornBreaksOff places the horn before showing it.
    GameObject* horn = Picture(s.root, "Horn", {0, 0}, {80, 80}, false);
    horn->SetActive(false);

    level->copterAudio = Sound("betty14_copter", 1.5f);
    level->hornAudio = Sound("betty14_horn", 0.5f);
    level->collideAudio = Sound("betty14_clash", 0.5f);
    level->goat1Audio = Sound("betty14_goat1", 0.8f);
    level->goat2Audio = Sound("betty14_goat2", 0.8f);
    level->otAudio = Sound("betty14_grass", 0.4f);
    level->jumpAudio = Sound("betty14_jump", 0.4f);
    level->goat1 = goat1->GetComponent<Image>();
    level->goat2 = goat2->GetComponent<Image>();
    level->goatAngry = Sprite::Named("betty14_goat_angry", 220, 200);
    level->ot1 = grass1->rectTransform();
    level->ot2 = grass2->rectTransform();
    level->boynuz = Emitter(horn);
    level->betty1 = betty->rectTransform();
    level->betty2 = happy;
    level->copter = copter->rectTransform();
    level->copterTarge = target->rectTransform();

    // The clash: the goats charge at each other, meet, and a horn breaks off and flies to Betty.
    auto states = std::make_shared<AnimatorController>("Betty14Clash");
    AnimationClip clash("betty14_clash", 1.6f);
    // The times follow the tweens below: the charge lasts 0.5 s, so sound and horn come as the
    // goats meet. The horn then flies 0.8 s and arrives at 1.3, before AnimEnd at 1.6.
    clash.AddEvent(0.0f, "GoatsCharge").AddEvent(0.5f, "PlayCollideAudio").AddEvent(0.5f, "HornBreaksOff");
    clash.AddEvent(1.6f, "AnimEnd");
    states->AddState("clash", clash);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(states);
    // Off until CheckGoat enables it; left on, the clash would play without any angry goat.
    animator->SetEnabled(false);
    Ref<RectTransform> g1 = goat1->rectTransform(), g2 = goat2->rectTransform(), hornRT = horn->rectTransform();
    Ref<RectTransform> bettyRT = betty->rectTransform();
    animator->BindEvent("GoatsCharge", [g1, g2] {
        if (!g1 || !g2) return;
        // Goats at (-300, 300) and (200, 200) meet around (-50, 250) and stop at (-140, 250) and
        // (40, 250). Goat1 takes the left side wherever it came from. Their centres end 180 apart
        // with pictures 220 wide, so the heads overlap a little.
        const Vector2 meet = (g1->anchoredPosition() + g2->anchoredPosition()) * 0.5f;
        Tweens::AnchorPos(g1.get(), meet + Vector2{-90.0f, 0.0f}, 0.5f).SetEase(Ease::InQuad);
        Tweens::AnchorPos(g2.get(), meet + Vector2{90.0f, 0.0f}, 0.5f).SetEase(Ease::InQuad);
    });
    animator->BindEvent("HornBreaksOff", [g1, g2, hornRT, bettyRT] {
        if (!g1 || !g2 || !hornRT || !bettyRT) return;
        // Both goats move with the same ease and duration, so their midpoint stays at the meeting
        // point even if this event runs a frame before they arrive. In the example above the horn
        // starts at (-50, 330).
        hornRT->SetAnchoredPosition((g1->anchoredPosition() + g2->anchoredPosition()) * 0.5f + Vector2{0.0f, 80.0f});
        // Shown only once it is in place, so it can't flash up or touch something at its old
        // position.
        hornRT->gameObject()->SetActive(true);
        // Aims at where Betty is now. She keeps bobbing by 20, but her box is 280 tall and OnHorn
        // needs only a contact, not an exact arrival.
        Tweens::AnchorPos(hornRT.get(), bettyRT->anchoredPosition(), 0.8f).SetEase(Ease::OutQuad);
        Tweens::Rotate(hornRT.get(), {0.0f, 0.0f, 720.0f}, 0.8f, RotateMode::FastBeyond360).SetRelative();
    });
    // The strings must match those given to AddEvent. These two events go to the level component,
    // the other two to the lambdas above that move the scene's objects.
    animator->BindEvent("PlayCollideAudio", level, &game::Betty14::PlayCollideAudio);
    animator->BindEvent("AnimEnd", level, &game::Betty14::AnimEnd);
}

}  // namespace

void RegisterBetty14(SceneRegistry& registry) {
    registry.Register("Betty14", BuildBetty14);
    // Leading both goats away is the whole solution; clash, horn and departure follow without
    // further input.
    content::RegisterSolution("Betty14", "drag Goat1 240,1260\ndrag Goat2 740,1160\n");
}

}  // namespace stories
