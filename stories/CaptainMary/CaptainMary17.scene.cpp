// The deck at night. The captain stands in the middle, her gun in its rack at the bottom right;
// spiders crawl along the planks and bats fly in at her head height from both sides of the
// screen. Her legs are pressed to kick; the gun is dragged to her hand to fire.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

PrefabOf<game::TriggerEmitter> CaptainMary17Enemy(const char* name, Vector2 size) {
    return PrefabOf<game::TriggerEmitter>(Prefab(name, [name, size] { return Emitter(Picture(nullptr, name, {}, size, false))->gameObject(); }));
}

PrefabOf<game::ExplosionFX> CaptainMary17Explosion() {
    Prefab picture = PicturePrefab("Splat", {180, 180});
    return PrefabOf<game::ExplosionFX>(Prefab("Splat", [picture] {
        GameObject* go = picture.builder()();
        auto* fx = go->AddComponent<game::ExplosionFX>();
        auto states = std::make_shared<AnimatorController>("CaptainMary17Splat");
        AnimationClip splat("captainmary17_splat", 0.4f);
        splat.AddEvent(0.4f, "_InternalExploded");
        states->AddState("splat", splat);
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(states);
        animator->events().Bind("_InternalExploded", fx, &game::ExplosionFX::_InternalExploded);
        return go;
    }));
}

// A leg from the hip, turning about it; its box takes part only while it kicks.
game::ButtonExtended* CaptainMary17Leg(Transform* mary, const char* name, float x) {
    GameObject* leg = Picture(mary, name, {x, -200}, {50, 220});
    RectTransform* rt = leg->rectTransform();
    rt->SetPivot({0.5f, 1.0f});
    rt->SetAnchoredPosition({x, -90});
    auto* box = leg->AddComponent<BoxCollider2D>();
    box->SetSizeToRect(true);
    box->SetIsTrigger(true);
    box->SetEnabled(false);
    return leg->AddComponent<game::ButtonExtended>();
}

void BuildCaptainMary17() {
    LevelScreen s = BeginLevel("captainmary17_deck");
    Transform* root = s.level->transform();
    GameObject* mary = Group(root, "Mary", {0, -200}, {160, 420});
    Picture(mary->transform(), "MaryBack", {0, 0}, {160, 420}, false);
    Target(mary->transform(), "maryBody", {0, 50}, {120, 400});
    Zone(mary->transform(), "handTrig", {80, 40}, {80, 80});
    GameObject* muzzle = Group(mary->transform(), "Muzzle", {0, 92}, {10, 10});
    game::ButtonExtended* legL = CaptainMary17Leg(mary->transform(), "legL", -30);
    game::ButtonExtended* legR = CaptainMary17Leg(mary->transform(), "legR", 30);
    GameObject* gun = Picture(root, "Gun", {330, -760}, {180, 100});
    auto* drag = Draggable(gun);
    drag->autoResetPosOnRelease = true;
    drag->autoResetDur = 0.3f;

    auto* level = s.level->AddComponent<game::CaptainMary17>();
    level->legAudio = Sound("captainmary17_kick", 0.4f);
    level->expAudio = Sound("captainmary17_splat", 0.5f);
    level->bulletAudio = Sound("captainmary17_shot", 0.5f);
    level->expPrefab = CaptainMary17Explosion();
    level->batPrefab = CaptainMary17Enemy("Bat", {120, 80});
    level->spiderPrefab = CaptainMary17Enemy("Spider", {100, 80});
    level->bulletPrefab = Prefab("Bullet", [] { return Hitbox(Picture(nullptr, "Bullet", {}, {30, 14}, false)); });
    level->bulletPos = muzzle->transform();
    // The enemies come in from just off the screen.
    level->maxX = 620.0f;
    level->legL = legL;
    level->legR = legR;
    level->gun = Emitter(gun);
    level->mary = mary->transform();
}

}  // namespace

void RegisterCaptainMary17(SceneRegistry& registry) {
    registry.Register("CaptainMary17", BuildCaptainMary17);
    // Kick both ways and fire both ways, over and over: each shot turns her, so the shots go
    // left and right in turn, while the kicks catch the spiders at her feet.
    content::RegisterSolution("CaptainMary17",
                              "while CaptainMary17\n"
                              "tap legL\n"
                              "tap legR\n"
                              "drag Gun handTrig 0.2\n"
                              "end\n");
}

}  // namespace stories
