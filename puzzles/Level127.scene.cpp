// An aquarium with four fish and a tin of food at the top; every fish gets a pinch, once.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level127.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel127() {
    LevelScreen s = BeginLevel("level127_aquarium");
    GameObject* food = Picture(s.root, "FishFood", {0, 700}, {160, 200});
    Hitbox(food);
    auto* drag = Draggable(food);
    drag->autoResetPosOnRelease = true;  // back to the tin's place after every pinch
    drag->autoResetDur = 0.3f;
    auto* level = food->AddComponent<game::Level127>();
    // Spread round the tin, so the food on its way to one fish passes no other.
    const Vector2 at[] = {{-380, 300}, {380, 300}, {-200, -500}, {200, -500}};
    Ref<game::TriggerEmitter>* fishes[] = {&level->fish1, &level->fish2, &level->fish3, &level->fish4};
    for (int i = 0; i < 4; ++i) {
        GameObject* fish = Picture(s.root, "Fish" + std::to_string(i + 1), at[i], {200, 130}, false);
        *fishes[i] = Emitter(fish);
    }
    GameObject* flakes = Picture(s.root, "FoodFlakes", {0, 0}, {200, 200}, false);
    AnimationClip sprinkle{"level127_sprinkle", 0.8f};
    sprinkle.AddEvent(0.8f, "animEnded");
    auto states = std::make_shared<AnimatorController>("Level127Food");
    states->AddState("anim", sprinkle);
    auto* anim = flakes->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("animEnded", level, &game::Level127::animEnded);
    level->yem = anim;
    level->ses = Sound("level127_munch", 0.4f);
}

}  // namespace

void RegisterLevel127(SceneRegistry& registry) {
    registry.Register("Level127", BuildLevel127);
    content::RegisterSolution("Level127", "drag FishFood Fish1\ndrag FishFood Fish2\ndrag FishFood Fish3\ndrag FishFood Fish4\n");
}

}  // namespace stories
