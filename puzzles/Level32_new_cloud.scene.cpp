// A girl screaming at the sun on a hot beach; a small cloud floats in the corner of the sky.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level32_new_cloud.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel32_new_cloud() {
    LevelScreen s = BeginLevel("level32_new_beach");
    Picture(s.root, "Sun", {300, 700}, {300, 300}, false);
    // A solid girl: the cloud bumps into her rather than passing over.
    GameObject* girl = Picture(s.root, "ScreamingGirl", {0, -350}, {360, 520}, false);
    girl->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    // The cloud ignores contacts with any other tag, so without this line the drop would do
    // nothing.
    girl->SetTag("Player");
    // This source serves twice: the cloud's handler stops the scream and later plays the laugh
    // from it, which is why it is handed to the level below.
    auto* scream = puzzles::scene::QuietSource(girl, "level32_new_scream", 2.0f, true);
    scream->playOnAwake = true;
    GameObject* cloud = Picture(s.root, "Cloud", {-330, 650}, {300, 180});
    cloud->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    // The girl has a collider but no body, so the moving cloud carries the body for the contact.
    auto* body = cloud->AddComponent<Rigidbody2D>();
    // Without gravity the cloud stays in its corner until it is dragged, and with rotation frozen
    // a bump cannot tilt it.
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    Draggable(cloud)->useRb2d = true;
    puzzles::scene::QuietSource(cloud, "level32_new_puff", 0.5f);
    auto* level = cloud->AddComponent<game::Level32_new_cloud>();
    level->ciglikSource = scream;
    level->gulmeClip = Sound("level32_new_laugh", 1.5f);
    auto states = std::make_shared<AnimatorController>("Level32NewRain");
    states->AddState("idle", {"level32_new_idle", 1.0f, true});
    // The name must match the one the cloud's handler plays. The length of 1.3 s equals
    // kLaughAfter, so the laugh starts as the rain ends; change the two together.
    states->AddState("anim", {"level32_new_rain", 1.3f});
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    // The animator sits on the level object and the script on the cloud, so the script needs this
    // reference to reach it.
    level->anim = anim;
}

}  // namespace

void RegisterLevel32_new_cloud(SceneRegistry& registry) {
    registry.Register("Level32_new_cloud", BuildLevel32_new_cloud);
    // The drag alone is enough, since the win starts from the contact and not from letting go.
    content::RegisterSolution("Level32_new_cloud", "drag Cloud ScreamingGirl\n");
}

}  // namespace stories
