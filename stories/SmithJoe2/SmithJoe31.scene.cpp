// A saloon. The trapdoor in the ceiling bangs open and a hat drops onto the floor by the shelf;
// the guy at the bar has lost it and holds his gun under the counter. Smith stands unarmed at the
// bottom, the enemy's gun aimed at him from the right.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/SmithJoe2/SmithJoe31.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe31() {
    LevelScreen s = BeginLevel("smithjoe31_saloon");
    Transform* root = s.level->transform();
    GameObject* guy = Target(root, "guy", {300, 250}, {200, 320});
    // A child of the guy, so its position is relative to him: 170 above his centre. It stays
    // hidden until the dragged hat is swapped for it.
    GameObject* snapped = Picture(guy->transform(), "HatOnHead", {0, 170}, {150, 70}, false);
    snapped->SetActive(false);
    GameObject* shadow = Picture(root, "HatShadow", {-300, 260}, {150, 30}, false);
    GameObject* hat = Picture(root, "Hat", {-300, 300}, {150, 70});
    Emitter(hat);
    game::DraggableItem* hatDrag = Draggable(hat);
    hatDrag->SetEnabled(false);  // the intro lets it go
    GameObject* gun = Picture(root, "Gun", {300, 100}, {140, 80});
    Emitter(gun);
    // Two locks on the gun: it is hidden until the hat is placed, and it can't be dragged until
    // its fall has ended.
    Draggable(gun)->SetEnabled(false);
    gun->SetActive(false);
    GameObject* smith = Target(root, "smith", {-300, -500}, {180, 320});
    // Same place and size as the unarmed Smith, so the swap at the win doesn't make him jump.
    GameObject* armed = Picture(root, "SmithArmed", {-300, -500}, {180, 320}, false);
    armed->SetActive(false);
    Picture(root, "Enemy", {420, -450}, {180, 320}, false);
    GameObject* bullet = Picture(root, "Bullet", {320, -420}, {30, 14}, false);
    bullet->SetActive(false);
    // An empty marker at Smith's x and the bullet's own height of -420, so the shot flies level.
    GameObject* target = Group(root, "BulletTarget", {-300, -420});

    auto* level = s.level->AddComponent<game::SmithJoe31>();
    level->hat = hatDrag;
    level->hatSnapped = snapped;
    level->guy = guy->GetComponent<Image>();
    level->guy2 = Sprite::Named("GuyWithHat", 200, 320);
    level->gun = gun->GetComponent<game::TriggerEmitter>();
    level->smith = smith;
    level->smith2 = armed;
    level->bullet = bullet->rectTransform();
    level->bulletTarget = target->rectTransform();
    level->kapakAudio = Sound("smithjoe31_trapdoor", 0.6f);
    level->fallAudio = Sound("smithjoe31_hat_falls", 0.4f);
    level->bulletAudio = Sound("smithjoe31_shot", 0.5f);
    level->smithFallAudio = Sound("smithjoe31_smith_falls", 0.8f);
    level->weaponFallAudio = Sound("smithjoe31_gun_drops", 0.5f);

    auto intro = std::make_shared<AnimatorController>("SmithJoe31Intro");
    AnimationClip drop("smithjoe31_hat_drop", 1.0f);
    // Fires at the very end of the one-second clip. The name must match the one given to BindEvent
    // below, or the hat would never be enabled and the level could not be won.
    drop.AddEvent(1.0f, "HatDrop");
    intro->AddState("drop", drop);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(intro);
    animator->BindEvent("HatDrop", level, &game::SmithJoe31::HatDrop);
    // The hat's shadow on the floor: it has landed and can be picked up.
    auto* landed = s.level->AddComponent<game::smithjoe::ShownWhile>();
    landed->mark = shadow;
    shadow->SetActive(false);
    Ref<game::DraggableItem> hatRef = hatDrag;
    // Being enabled puts the shadow on when the hat has landed; the activeSelf test takes it away
    // once the hat is on the guy's head.
    landed->condition = [hatRef] { return hatRef && hatRef->enabled() && hatRef->gameObject()->activeSelf(); };
    auto* ready = s.level->AddComponent<game::smithjoe::ShownWhile>();
    // The gun falls from 100 to -100, so this mark lies 30 below its resting place. It appears
    // when the fall is over and the gun can be taken.
    ready->mark = Picture(root, "GunShadow", {300, -130}, {140, 24}, false);
    ready->mark->SetActive(false);
    Ref<game::DraggableItem> gunDrag = gun->GetComponent<game::DraggableItem>();
    ready->condition = [gunDrag] { return gunDrag && gunDrag->enabled() && gunDrag->gameObject()->activeSelf(); };
}

}  // namespace

void RegisterSmithJoe31(SceneRegistry& registry) {
    registry.Register("SmithJoe211", BuildSmithJoe31);
    // Each drag waits for its shadow, because the hat and the gun ignore the player before that.
    // The hat is free after 1 s, well ahead of the shot at 5 s.
    content::RegisterSolution("SmithJoe211", "waitfor HatShadow\ndrag Hat guy\nwaitfor GunShadow\ndrag Gun smith\n");
}

}  // namespace stories
