// A muddy dog in the yard and a bucket of water by the tap.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level197.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel197() {
    LevelScreen s = BeginLevel("level197_yard");
    s.level->AddComponent<game::ShakeDetector>();
    auto* level = s.level->AddComponent<game::Level197>();
    level->dog3 = Target(s.root, "DogMuddy", {0, -100}, {500, 450});
    level->dog4 = Picture(s.root, "DogClean", {0, -100}, {500, 450}, false);
    level->dog4->SetActive(false);
    GameObject* bucket = Picture(s.root, "Bucket", {-330, -750}, {200, 220});
    Draggable(bucket);
    level->kova = Emitter(bucket);
    level->kovaEmpty = Sprite::Named("BucketEmpty", 200, 220);
    // The water poured (dripping on the way), then the wet dog waiting; the shake shakes it dry.
    AnimationClip pour{"level197_pour", 1.5f};
    pour.AddEvent(0.5f, "PlayDamlaSound").AddEvent(1.0f, "PlayDamlaSound").AddEvent(1.5f, "State2End");
    AnimationClip shake{"level197_dog_shake", 1.2f};
    shake.AddEvent(1.2f, "PlayState4");
    auto states = std::make_shared<AnimatorController>("Level197Dog");
    states->AddState("idle", {"level197_dog_idle", 1.0f, true});
    states->AddState("state2", pour);
    states->AddState("state4", shake);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("State2End", level, &game::Level197::State2End);
    anim->BindEvent("PlayState4", level, &game::Level197::PlayState4);
    anim->BindEvent("PlayDamlaSound", level, &game::Level197::PlayDamlaSound);
    level->damlaSound = Sound("level197_drip", 0.3f);
    level->kovaSound = Sound("level197_splash", 1.0f);
    level->silkelenmeSound = Sound("level197_shake", 1.2f);
}

}  // namespace

void RegisterLevel197(SceneRegistry& registry) {
    registry.Register("Level197", BuildLevel197);
    // Poured, and shaken once the bucket is back empty.
    content::RegisterSolution("Level197", "drag Bucket DogMuddy\nwaitfor Bucket\nshake\n");
}

}  // namespace stories
