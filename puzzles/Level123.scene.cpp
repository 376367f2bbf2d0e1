// "15 x 15 x 15 = 45" painted on a wall, and a cannon below it. Tapping the cannon's head turns
// it to the next aim; lighting the fuse fires at what it aims at. Each sign hit turns into a plus.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "puzzles/Level123.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel123() {
    LevelScreen s = BeginLevel("level123_wall");
    auto* level = s.level->AddComponent<game::Level123>();
    GameObject* sum = Label(s.root, "Sum", {0, 600}, {1000, 200}, "15 x 15 x 15 = 45");
    sum->GetComponent<Text>()->SetFontSize(110);
    level->t = sum->GetComponent<Text>();
    Picture(s.root, "Cannon", {0, -500}, {400, 300}, false);
    level->kafaBtn = puzzles::scene::PressButton(s.root, "CannonHead", {0, -380}, {220, 180});
    level->fitilBtn = puzzles::scene::PressButton(s.root, "Fuse", {-260, -650}, {140, 140});
    level->top1 = Picture(s.root, "AimFirstSign", {-330, 600}, {120, 120}, false);
    level->top2 = Picture(s.root, "AimSecondSign", {-40, 600}, {120, 120}, false);
    level->top3 = Picture(s.root, "AimEquals", {250, 600}, {120, 120}, false);
    level->top1->SetActive(false);
    level->top2->SetActive(false);
    level->topSound = Sound("level123_boom", 1.0f);

    AnimationClip shot1{"level123_shot_first", 1.2f};
    shot1.AddEvent(0.8f, "Top1Hit");
    AnimationClip shot2{"level123_shot_second", 1.2f};
    shot2.AddEvent(0.8f, "Top2Hit");
    auto states = std::make_shared<AnimatorController>("Level123Cannon");
    states->AddState("idle", {"level123_idle", 1.0f, true});
    states->AddState("top1", shot1);
    states->AddState("top2", shot2);
    states->AddState("top3", {"level123_shot_equals", 1.2f});
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("Top1Hit", level, &game::Level123::Top1Hit);
    anim->BindEvent("Top2Hit", level, &game::Level123::Top2Hit);
}

}  // namespace

void RegisterLevel123(SceneRegistry& registry) {
    registry.Register("Level123", BuildLevel123);
    // Aim at the first sign and fire; once the cannon is loaded again (1.5 s), the second.
    content::RegisterSolution("Level123",
                              "tap CannonHead\nwaitfor AimFirstSign\ntap Fuse\nwait 1.6\ntap CannonHead\n"
                              "waitfor AimSecondSign\ntap Fuse\n");
}

}  // namespace stories
