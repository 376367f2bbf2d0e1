// The paddock before the cart race. The thin horse stands in the middle, the bales of hay lie in
// a row at the bottom; the barrier across the way out is down, its arm hinged on the post at the
// left. The start flag waits at the top right.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An ending played once it is shown; its clip's end reaches the emitter.
game::AnimationEventEmitter* Ending(Transform* parent, const std::string& name, const std::string& clipName, float seconds) {
    GameObject* go = Picture(parent, name, {0, 0}, {900, 700}, false);
    auto* emitter = go->AddComponent<game::AnimationEventEmitter>();
    AnimationClip clip(clipName, seconds);
    clip.AddEvent(seconds, "_AnimationEnded");
    auto states = std::make_shared<AnimatorController>(name);
    states->AddState("play", clip);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(states);
    animator->BindEvent("_AnimationEnded", emitter, &game::AnimationEventEmitter::_AnimationEnded);
    go->SetActive(false);
    return emitter;
}

void BuildEmily16() {
    LevelScreen s = BeginLevel("emily16_paddock");
    auto* level = s.level->AddComponent<game::Emily16>();
    GameObject* normal = Group(s.root, "Normal", {0, 0}, {kWidth, kHeight});
    GameObject* body = Picture(normal->transform(), "Horse", {-150, 150}, {500, 360}, false);
    GameObject* head = Picture(normal->transform(), "HorseHead", {140, 320}, {200, 220}, false);
    GameObject* eye = Picture(head->transform(), "HorseEye", {20, 40}, {40, 40}, false);
    Zone(head->transform(), "HorseMouth", {50, -60}, {130, 110})->SetTag("Player");
    Picture(normal->transform(), "GatePost", {-420, -380}, {60, 220}, false);
    // The arm turns about its hinge at its left end; level it lies across the way.
    GameObject* arm = Picture(normal->transform(), "Arm", {-420, -300}, {520, 40});
    arm->rectTransform()->SetPivot({0.0f, 0.5f});
    auto* turn = arm->AddComponent<game::RotateableItem>();
    turn->Reset();
    for (int i = 0; i < 5; ++i) {
        GameObject* bale = Picture(normal->transform(), "Bale" + std::to_string(i + 1), {-400.0f + 200.0f * static_cast<float>(i), -720}, {150, 110});
        Draggable(bale);
        level->balyas.push_back(Emitter(bale));
    }
    GameObject* flag = Picture(s.root, "StartButton", {330, 800}, {260, 140});

    level->kisnemeAudio = Sound("emily16_neigh", 1.0f);
    level->eatAudio = Sound("emily16_munch", 0.5f);
    level->normal = normal;
    level->lose = Ending(s.root, "HorseFalls", "emily16_horse_falls", 2.0f);
    level->win = Ending(s.root, "HorseRuns", "emily16_horse_runs", 2.0f);
    level->horse = {body->GetComponent<Image>(), head->GetComponent<Image>()};
    level->horseFatSprite = Sprite::Named("emily16_horse_fat", 500, 360);
    level->arm = turn;
    level->horseEye = eye->GetComponent<Image>();
    level->horseEyeHappySprite = Sprite::Named("emily16_eye_happy", 40, 40);
    level->startButton = flag->AddComponent<Button>();
}

}  // namespace

void RegisterEmily16(SceneRegistry& registry) {
    registry.Register("Emily16", BuildEmily16);
    // The arm pulled up by its end, five bales to the horse's mouth, then the start.
    content::RegisterSolution("Emily16",
                              "drag 600,660 140,1160 1\n"
                              "drag Bale1 HorseMouth\n"
                              "drag Bale2 HorseMouth\n"
                              "drag Bale3 HorseMouth\n"
                              "drag Bale4 HorseMouth\n"
                              "drag Bale5 HorseMouth\n"
                              "tap StartButton\n");
}

}  // namespace stories
