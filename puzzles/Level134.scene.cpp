// An archer girl at the bottom left and a tiny target on a pole at the top right; her arrows
// always fly just over it.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level134.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel134() {
    LevelScreen s = BeginLevel("level134_range");
    auto* level = s.level->AddComponent<game::Level134>();
    level->girl = puzzles::scene::PressButton(s.root, "Archer", {-380, -500}, {240, 420});
    Picture(s.root, "Pole", {330, 150}, {30, 700}, false);
    auto* target = puzzles::scene::PressButton(s.root, "Target", {330, 500}, {160, 160});
    Emitter(target->gameObject());
    level->btn = target;
    // The arrow flies level, just over the target's top (it reaches it only doubled in size).
    GameObject* arrowObject = Picture(s.root, "Arrow", {-300, 620}, {160, 30}, false);
    Hitbox(arrowObject);
    auto states = std::make_shared<AnimatorController>("Level134Arrow");
    states->AddState("idle", {"Level134_ArrowIdle", 1.0f, true});
    AnimationClip flight{"Level134_ArrowFly", 1.2f};
    flight.AddEvent(0.0f, "Fly");
    states->AddState("anim", flight);
    states->AddTransition("anim", "idle").ExitTime(1.0f);
    auto* arrow = arrowObject->AddComponent<Animator>();
    arrow->SetController(states);
    // The flight's curve: across the range and back to the bow at its end.
    Ref<RectTransform> shaft = arrowObject->rectTransform();
    arrow->BindEvent("Fly", [shaft] {
        if (!shaft) return;
        Tweens::AnchorPosX(shaft.get(), 620.0f, 1.0f).SetEase(Ease::Linear).OnComplete([shaft] {
            if (shaft) shaft->SetAnchoredPosition({-300, 620});
        });
    });
    level->arrow = arrow;
    level->okSal = Sound("level134_twang", 0.4f);
    level->okVur = Sound("level134_thud", 0.4f);
}

}  // namespace

void RegisterLevel134(SceneRegistry& registry) {
    registry.Register("Level134", BuildLevel134);
    // A finger holds the target; the shot; a second finger spreads from it while the arrow flies.
    content::RegisterSolution("Level134", "press Target\ntap Archer\ndrag 890,1440 1060,1600 0.3\nlift\n");
}

}  // namespace stories
