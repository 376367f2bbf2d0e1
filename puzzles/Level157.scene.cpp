// A road broken by a lake, a car on the left bank and a snow cloud in the sky.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level157.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel157() {
    LevelScreen s = BeginLevel("level157_road");
    auto* level = s.level->AddComponent<game::Level157>();
    GameObject* lake = Picture(s.root, "Lake", {100, -200}, {500, 300}, false);
    GameObject* ice = Picture(s.root, "LakeFrozen", {100, -200}, {500, 300}, false);
    // The ice lies exactly over the water and starts with alpha 0; SetFreeze raises it while it
    // lowers the water's alpha, so both add up to 1.
    ice->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    // The zone ends 20 units inside the lake picture on each side, (500 - 460) / 2 and (300 - 260)
    // / 2, so the picture's rim lies outside it.
    Zone(s.root, "LakeArea", {100, -200}, {460, 260});
    level->lakeNormal = lake->GetComponent<Image>();
    level->lakeFrozen = ice->GetComponent<Image>();
    GameObject* cloud = Picture(s.root, "Cloud", {-200, 650}, {360, 220});
    Draggable(cloud);
    level->cloud = Emitter(cloud);
    GameObject* road = Group(s.root, "Road", {0, -200}, {1080, 300});
    game::ButtonExtended* car = puzzles::scene::PressButton(road->transform(), "Car", {-420, 0}, {220, 140});
    level->car = car;
    level->carSound = Sound("level157_engine", 2.0f);
    level->freezeSound = Sound("level157_freeze", 2.0f);
    auto* carLevel = car->gameObject()->AddComponent<game::Level157_car>();
    // The level starts the engine sound, but the car's own StopCarSound has to stop it, so both
    // hold the same clip.
    carLevel->carSound = level->carSound;

    AnimationClip splash{"level157_car_sink", 2.5f};
    // The failed drive ends open: the wrong mark comes at 2.0 seconds, and Free at 2.5 lets the
    // car be pressed again.
    splash.AddEvent(0.0f, "Busy").AddEvent(2.0f, "StopCarSound").AddEvent(2.0f, "Lose").AddEvent(2.5f, "Free");
    AnimationClip cross{"level157_car_cross", 2.5f};
    // There is no Free here, so after crossing the car stays closed to presses and the cloud stays
    // disabled; a second drive cannot win again.
    cross.AddEvent(0.0f, "Busy").AddEvent(2.5f, "StopLevelCarSound").AddEvent(2.5f, "Win");
    auto states = std::make_shared<AnimatorController>("Level157Car");
    states->AddState("idle", {"level157_car_idle", 1.0f, true});
    states->AddState("anim", splash);
    states->AddState("anim_frozen", cross);
    auto* anim = car->gameObject()->AddComponent<Animator>();
    anim->SetController(states);
    // A driving car takes no taps, and so the cloud stays put.
    Ref<Image> picture = car->GetComponent<Image>();
    anim->BindEvent("Busy", [picture] {
        if (picture) picture->raycastTarget = false;
    });
    anim->BindEvent("Free", [picture] {
        if (picture) picture->raycastTarget = true;
    });
    anim->BindEvent("Win", carLevel, &game::Level157_car::Win);
    anim->BindEvent("Lose", carLevel, &game::Level157_car::Lose);
    anim->BindEvent("StopCarSound", carLevel, &game::Level157_car::StopCarSound);
    // Both objects have a StopCarSound, so the level's one goes by another event name to keep the
    // two bindings apart.
    anim->BindEvent("StopLevelCarSound", level, &game::Level157::StopCarSound);
}

}  // namespace

// Presses during the freeze are ignored, so the solution's repeated taps have no effect until the
// ice has formed.
void RegisterLevel157(SceneRegistry& registry) {
    registry.Register("Level157", BuildLevel157);
    // The cloud left over the lake; the car, tapped until it goes, waits for the ice.
    content::RegisterSolution("Level157", "drag Cloud LakeArea\nwhile Level157\ntap Car\nwait 0.5\nend\n");
}

}  // namespace stories
