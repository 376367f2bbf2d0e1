// A dinner table: a bowl of soup, a glass and a buzzing button on a toy robot. The button sets the
// robot pouring (it taps the glass on the way); the soup goes to the hungry man's place.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level118.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel118() {
    LevelScreen s = BeginLevel("level118_dinner");
    Picture(s.root, "HungryMan", {0, 550}, {500, 600}, false);
    Zone(s.root, "ManPlace", {0, 150}, {260, 160});
    auto* level = s.level->AddComponent<game::Level118>();
    level->btn = puzzles::scene::PressButton(s.root, "RobotButton", {330, -650}, {180, 180});
    GameObject* soup = Group(s.root, "Soup", {-250, -500}, {240, 160});
    Picture(soup->transform(), "SoupShadow", {0, -70}, {240, 40}, false);
    Picture(soup->transform(), "SoupBowl", {}, {240, 160});
    Draggable(soup);
    level->soup = Emitter(soup);
    level->civiSokmeSound = Sound("level118_buzz", 0.6f);
    level->bardakAudio = Sound("level118_glass", 0.4f);

    AnimationClip pour{"level118_robot_pour", 2.0f};
    pour.AddEvent(1.2f, "BardakSes");
    auto states = std::make_shared<AnimatorController>("Level118Robot");
    states->AddState("idle", {"level118_robot_idle", 1.0f, true});
    states->AddState("anim", pour);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("BardakSes", level, &game::Level118::BardakSes);
}

}  // namespace

void RegisterLevel118(SceneRegistry& registry) {
    registry.Register("Level118", BuildLevel118);
    content::RegisterSolution("Level118", "drag Soup ManPlace\n");
}

}  // namespace stories
