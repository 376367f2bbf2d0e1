// A hungry bird on the ground, a walnut too hard for its beak, and a tall tree.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level193.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel193() {
    LevelScreen s = BeginLevel("level193_park");
    auto* level = s.level->AddComponent<game::Level193>();
    Picture(s.root, "Tree", {-300, 300}, {500, 1300}, false);
    Zone(s.root, "heighttrig", {0, 700}, {1080, 300});  // the tree top's height
    level->walnutEndPos = Group(s.root, "Ground", {0, -600})->transform();
    GameObject* walnut = Picture(s.root, "Walnut", {200, -600}, {110, 110});
    level->walnut = Draggable(walnut);
    Emitter(walnut);
    // The kernel shows where the walnut lay when the crack is done.
    GameObject* kernel = Picture(s.root, "Kernel", {200, -600}, {90, 70}, false);
    level->walnutIn = Emitter(kernel);
    kernel->SetActive(false);
    AnimationClip crack{"level193_walnut_crack", 0.4f};
    crack.AddEvent(0.4f, "Cracked");
    auto states = std::make_shared<AnimatorController>("Level193Walnut");
    states->AddState("idle", {"level193_walnut_idle", 1.0f, true});
    states->AddState("anim", crack);
    auto* anim = walnut->AddComponent<Animator>();
    anim->SetController(states);
    Ref<GameObject> shell = walnut, inside = kernel;
    anim->BindEvent("Cracked", [shell, inside] {
        if (!shell || !inside) return;
        inside->transform()->SetPosition(shell->transform()->position());
        inside->SetActive(true);
    });
    GameObject* bird = Picture(s.root, "Bird", {-350, -620}, {200, 180});
    Draggable(bird);
    Hitbox(Group(bird->transform(), "birdtrig", {40, 0}, {80, 80}));
    level->fallSound = Sound("level193_whistle", 0.7f);
    level->eatSound = Sound("level193_peck", 0.6f);
}

}  // namespace

void RegisterLevel193(SceneRegistry& registry) {
    registry.Register("Level193", BuildLevel193);
    // Carried to the tree top and let go, then the bird walked to the kernel.
    content::RegisterSolution("Level193", "drag Walnut heighttrig\nwaitfor Kernel\ndrag Bird Kernel\n");
}

}  // namespace stories
