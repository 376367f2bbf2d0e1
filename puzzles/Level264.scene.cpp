// A cold camper by a smoking heap of sticks; two clouds hide the sun, and his wide hat lies on
// the ground (a lens in its brim).
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level264.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel264() {
    LevelScreen s = BeginLevel("level264_camp");
    auto* level = s.level->AddComponent<game::Level264>();
    level->sun = Emitter(Picture(s.root, "Sun", {250, 650}, {260, 260}, false));
    // The sun spans x 120 to 380. The clouds, 260 wide, span 50 to 310 and 200 to 460, so both
    // overlap it and both have to be dragged away.
    for (auto [name, x] : {std::pair{"Cloud1", 180.0f}, std::pair{"Cloud2", 330.0f}})
        Draggable(Hitbox(Picture(s.root, name, {x, 650}, {260, 170})));
    Picture(s.root, "Camper", {-250, -350}, {360, 620}, false);
    level->mouth = Picture(s.root, "Mouth", {-250, -170}, {80, 30}, false)->transform();
    level->smoke = Picture(s.root, "Smoke", {250, -400}, {160, 300}, false);
    level->fire = Picture(s.root, "Fire", {250, -560}, {220, 240}, false);
    // Starts hidden; CreateFire shows it and hides the smoke.
    level->fire->SetActive(false);
    Picture(s.root, "Sticks", {250, -650}, {260, 120}, false);
    // The hat is its crown and its brim; swiped up, it goes into the sunbeam above the sticks.
    GameObject* brim = Picture(s.root, "HatBrim", {-200, -800}, {300, 60});
    GameObject* crown = Picture(s.root, "HatCrown", {-200, -760}, {160, 90}, false);
    level->hat = {brim->transform(), crown->transform()};
    // The swipe is read on the brim, but the level moves both parts listed in hat.
    level->hatTrig = Swipes(brim, 30, 150, 120);
    // A marker whose position and local angles are the goal of the hat's tweens; -20 degrees is
    // the tilt the hat ends with.
    GameObject* beam = Group(s.root, "HatInTheBeam", {250, 100}, {20, 20});
    beam->transform()->SetLocalEulerAngles({0, 0, -20});
    level->hatFinalPos = beam->transform();
    auto states = std::make_shared<AnimatorController>("Level264Light");
    states->AddState("idle", {"level264_idle", 1.0f, true});
    // The clip lasts 2.5 seconds and its last event, Win, sits right at the end: crackle at 0.5,
    // fire at 1.2, win at 2.5.
    AnimationClip light("level264_light", 2.5f);
    light.AddEvent(0.5f, "PlaySound").AddEvent(1.2f, "CreateFire").AddEvent(2.5f, "Win");
    // The state's name has to match the one Check plays.
    states->AddState("anim", light);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(states);
    // Events are matched by string, so these three names must equal those given to AddEvent; a
    // renamed event would no longer reach its method.
    animator->events().Bind("PlaySound", level, &game::Level264::PlaySound);
    animator->events().Bind("CreateFire", level, &game::Level264::CreateFire);
    animator->events().Bind("Win", level, &game::Level264::Win);
    level->laughSound = Sound("level264_laugh", 1.0f);
    level->hatSound = Sound("level264_whoosh", 0.5f);
    level->lightSound = Sound("level264_crackle", 1.0f);
}

}  // namespace

void RegisterLevel264(SceneRegistry& registry) {
    registry.Register("Level264", BuildLevel264);
    // With both clouds gone first, the swipe is the step that finds no touches left and starts the
    // animation.
    content::RegisterSolution("Level264", "drag Cloud1 100,1850\ndrag Cloud2 1000,1300\nswipe HatBrim up 300\n");
}

}  // namespace stories
