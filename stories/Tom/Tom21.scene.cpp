// An elephant sleeps across the path to Tom's house; a bird perches on the fence with a rock in
// its claws. Carried over the elephant's head and tapped three times, the bird lets go; the
// elephant wakes with a bump, and the mouse sends him running.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom21.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom21() {
    LevelScreen s = BeginLevel("tom21_path");
    GameObject* tom = Picture(s.root, "Tom", {380, -250}, {200, 280}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 90}, {140, 120}, false);
    GameObject* fil = Target(s.root, "fil", {0, -500}, {600, 360});
    Zone(fil->transform(), "filHeadTrig", {-200, 120}, {160, 140});
    GameObject* sleep = Picture(s.root, "FilSleepFX", {-120, -200}, {160, 140}, false);
    GameObject* fallPos = Group(s.root, "RockFallPos", {0, -720});
    GameObject* rock = Picture(s.root, "Rock", {300, 560}, {110, 90});
    Draggable(rock)->SetEnabled(false);
    GameObject* bird = Picture(s.root, "bird", {300, 650}, {200, 150});
    Hitbox(bird);
    Draggable(bird);
    GameObject* feet = Group(bird->transform(), "BirdFeet", {0, -110});
    GameObject* mouse = Picture(s.root, "Mouse", {-420, -820}, {110, 80});
    Draggable(mouse)->SetEnabled(false);

    auto* level = s.level->AddComponent<game::Tom21>();
    auto runs = std::make_shared<AnimatorController>("Tom21Elephant");
    AnimationClip away("tom21_elephant_runs", 2.0f);
    away.AddEvent(2.0f, "Win");
    runs->AddState("run", away);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(runs);
    animator->BindEvent("Win", level, &game::Tom21::Win);
    animator->SetEnabled(false);

    level->birdBounceAudio = Sound("tom21_bird_bounce", 0.3f);
    level->stoneFallAudio = Sound("tom21_stone_fall", 0.8f);
    level->stoneOnElephantAudio = Sound("tom21_stone_bump", 0.5f);
    level->elephantScareAudio = Sound("tom21_elephant_trumpet", 1.2f);
    level->bird = bird->AddComponent<game::ButtonExtended>();
    level->birdFeet = feet->transform();
    level->rock = Emitter(rock);
    level->rockFallPos = fallPos->transform();
    level->fil = fil->GetComponent<Image>();
    level->filAwakeSprite = Sprite::Named("tom21_elephant_awake", 600, 360);
    level->filRunningSprite = Sprite::Named("tom21_elephant_running", 600, 360);
    level->filSleepFX = sleep;
    level->mouse = Emitter(mouse);
    level->toMFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom21_tom_happy", 140, 120);
}

}  // namespace

void RegisterTom21(SceneRegistry& registry) {
    registry.Register("Tom21", BuildTom21);
    // Over the elephant's head, three taps; then the mouse, until it is free to go.
    content::RegisterSolution("Tom21",
                              "drag bird 340,1100\ntap bird\ntap bird\ntap bird\n"
                              "while Tom21\ndrag Mouse fil\nwait 0.5\nend\n");
}

}  // namespace stories
