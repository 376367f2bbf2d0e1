// A meadow: a rabbit nibbling at the left, its hutch (a box) at the right, a snare in the grass.
// The hutch opened, the rabbit dashes home along the ground.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level109.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel109() {
    LevelScreen s = BeginLevel("level109_meadow");
    auto* level = s.level->AddComponent<game::Level109>();
    GameObject* shadow = Picture(s.root, "RabbitShadow", {-330, -380}, {200, 60}, false);
    GameObject* rabbit = Picture(s.root, "Rabbit", {-330, -300}, {180, 200}, false);
    auto* body = rabbit->AddComponent<CircleCollider2D>();
    body->SetRadius(60.0f);
    body->SetIsTrigger(true);
    body->SetEnabled(false);
    rabbit->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    rabbit->AddComponent<AudioSource>()->clip = Sound("level109_run", 3.0f);
    rabbit->GetComponent<AudioSource>()->playOnAwake = false;
    level->rabbit = rabbit->AddComponent<game::TriggerEmitter>();
    level->box = puzzles::scene::PressButton(s.root, "Hutch", {330, -280}, {280, 260});
    level->boxClosed = Sprite::Named("Hutch", 280, 260);
    level->boxOpen = Sprite::Named("HutchOpen", 280, 260);
    GameObject* trap = Picture(s.root, "Snare", {0, -750}, {160, 100});
    Hitbox(trap);
    Draggable(trap);
    level->trap = trap->GetComponent<Image>();
    level->trapClosed = Sprite::Named("SnareClosed", 160, 100);
    level->rabbitShadow = shadow;
    s.level->AddComponent<AudioSource>()->clip = Sound("level109_snap", 0.4f);
    s.level->GetComponent<AudioSource>()->playOnAwake = false;
}

}  // namespace

void RegisterLevel109(SceneRegistry& registry) {
    registry.Register("Level109", BuildLevel109);
    // The snare on the rabbit's way home, then the hutch opened.
    content::RegisterSolution("Level109", "drag Snare 540,660\ntap Hutch\n");
}

}  // namespace stories
