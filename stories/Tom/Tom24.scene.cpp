// Night by the camp: a lion prowls at the edge of the firelight, a snake hisses from the rocks.
// The bundle of wet leaves thrown on the fire smokes; the smoke blown onto the lion makes it
// cough and flee.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom24_fear.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The puzzle logic goes on the WetLeaves object, while the lion's clip and its end event live on
// the level object. The names "lion" and "firePit" must stay as they are, since Tom24_fear
// compares collider names with them.
void BuildTom24() {
    LevelScreen s = BeginLevel("tom24_camp");
    Target(s.root, "lion", {250, 500}, {420, 320});
    Picture(s.root, "Snake", {-330, 200}, {260, 180}, false);
    GameObject* tom = Picture(s.root, "Tom", {-300, -450}, {220, 300}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 100}, {140, 120}, false);
    Picture(s.root, "FirePitStones", {100, -300}, {300, 160}, false);
    Zone(s.root, "firePit", {100, -290}, {220, 120});
    // This position is where the smoke comes to rest: OnItem reads it, moves the smoke to the pit
    // at y -290 and tweens it back up to 80.
    GameObject* smoke = Picture(s.root, "Smoke", {100, 80}, {240, 320});
    Draggable(smoke)->SetEnabled(false);
    auto* smokeRelay = Emitter(smoke);
    smoke->SetActive(false);
    GameObject* onLion = Picture(s.root, "SmokeOnLion", {250, 520}, {400, 300}, false);
    onLion->SetActive(false);
    GameObject* leaves = Picture(s.root, "WetLeaves", {-60, -780}, {180, 120});
    Draggable(leaves);
    // The result is not kept because Tom24_fear looks up the TriggerEmitter on its own object in
    // Start.
    Emitter(leaves);

    auto* ended = s.level->AddComponent<game::AnimationEventEmitter>();
    auto flee = std::make_shared<AnimatorController>("Tom24Lion");
    AnimationClip away("tom24_lion_flees", 2.0f);
    // Fires at 2.0 s, the clip's full length, and reaches the win through the emitter's
    // OnAnimationEnd.
    away.AddEvent(2.0f, "_AnimationEnded");
    flee->AddState("flee", away);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(flee);
    animator->BindEvent("_AnimationEnded", ended, &game::AnimationEventEmitter::_AnimationEnded);
    // Stays off until OnSmoke enables it, so the flight does not begin with the level.
    animator->SetEnabled(false);

    auto* level = leaves->AddComponent<game::Tom24_fear>();
    level->snakeAudio = Sound("tom24_snake_hiss", 1.5f);
    level->smokeAudio = Sound("tom24_smoke", 1.0f);
    level->lionAudio = Sound("tom24_lion_cough", 1.0f);
    level->smoke = smokeRelay;
    level->smokeOnLion = onLion;
    level->level = ended;
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom24_tom_happy", 140, 120);
}

}  // namespace

void RegisterTom24(SceneRegistry& registry) {
    registry.Register("Tom24", BuildTom24);
    // The 1.2 s wait outlasts the smoke's 1 s rise, after which its drag is enabled.
    content::RegisterSolution("Tom24", "drag WetLeaves firePit\nwaitfor Smoke\nwait 1.2\ndrag Smoke lion\n");
}

}  // namespace stories
