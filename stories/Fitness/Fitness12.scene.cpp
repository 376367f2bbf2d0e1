// The gym's hall. The girl strolls from the left towards the open door on the right; a locked
// cabinet hangs on the back wall with the gym's bell inside, a key lies under the bench and two
// rocks sit in the plant pot by the door.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness12() {
    LevelScreen s = BeginLevel("fitness12_hall");
    GameObject* door = Picture(s.root, "Door", {440, -250}, {240, 520}, false);
    Picture(s.root, "Cabinet", {-220, 420}, {380, 460}, false);
    GameObject* bell = Picture(s.root, "Bell", {-220, 440}, {160, 160});
    bell->SetActive(false);
    GameObject* lock = Picture(s.root, "Lock", {-60, 300}, {90, 110});
    auto states = std::make_shared<AnimatorController>("Fitness12Lock");
    states->AddState("open", {"fitness12_lock_open", 0.6f});
    auto* animator = lock->AddComponent<Animator>();
    animator->SetController(states);
    animator->SetEnabled(false);
    GameObject* girl = Picture(s.root, "Girl", {-420, -360}, {220, 520}, false);
    Picture(s.root, "Bench", {-250, -760}, {480, 140}, false);
    Draggable(Hitbox(Picture(s.root, "key", {-330, -780}, {120, 60})));
    Picture(s.root, "Pot", {380, -780}, {240, 180}, false);
    Draggable(Hitbox(Picture(s.root, "rock1", {320, -640}, {90, 80})));
    Draggable(Hitbox(Picture(s.root, "rock2", {440, -650}, {90, 80})));

    auto* level = s.level->AddComponent<game::Fitness12>();
    level->rockAudio = Sound("fitness12_rock", 0.6f);
    level->javAudio = Sound("fitness12_scream", 1.0f);
    level->openLockAudio = Sound("fitness12_lock", 0.5f);
    level->door = door->GetComponent<Image>();
    level->door2 = Sprite::Named("fitness12_door_shaking", 240, 520);
    level->girl = girl->rectTransform();
    level->girl2 = Sprite::Named("fitness12_girl_scared", 240, 540);
    level->lck = Emitter(lock);
    level->trig = Emitter(bell);
}

}  // namespace

void RegisterFitness12(SceneRegistry& registry) {
    registry.Register("Fitness12", BuildFitness12);
    // The bell shows once the cabinet has opened.
    content::RegisterSolution("Fitness12",
                              "drag key Lock\n"
                              "waitfor Bell\n"
                              "drag rock1 Bell\n");
}

}  // namespace stories
