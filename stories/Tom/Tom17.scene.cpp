// A cold night on the hill: the big sun is setting on the left, the small morning sun hides
// behind the right-hand hill. A grey feather lies by the dead fire pit; lit at the big sun it
// lights the pit, and the smoke carried to the small sun wakes it, and the bird of the morning.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom17() {
    LevelScreen s = BeginLevel("tom17_hill");
    Target(s.root, "sunTrigBig", {-330, 650}, {300, 300});
    Target(s.root, "sunTrigSmall", {380, 420}, {140, 140});
    Picture(s.root, "Tom", {-300, -600}, {240, 320}, false);
    Picture(s.root, "FirePit", {150, -420}, {300, 160}, false);
    Zone(s.root, "fireTrig", {150, -400}, {200, 120});
    GameObject* pitFire = Picture(s.root, "PitFire", {150, -330}, {200, 200}, false);
    pitFire->SetActive(false);
    GameObject* smoke = Picture(s.root, "Smoke", {150, 0}, {220, 300});
    smoke->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    Draggable(smoke)->SetEnabled(false);
    auto* smokeRelay = Emitter(smoke);
    smoke->SetActive(false);
    GameObject* feather = Picture(s.root, "Feather", {-60, -760}, {200, 80});
    feather->GetComponent<Image>()->SetColor(Color(0.55f, 0.55f, 0.55f, 1));
    auto* featherDrag = Draggable(feather);
    Emitter(feather);
    GameObject* fire = Picture(feather->transform(), "FeatherFire", {70, 20}, {80, 90}, false);
    fire->SetActive(false);

    auto* level = s.level->AddComponent<game::Tom17>();
    auto morning = std::make_shared<AnimatorController>("Tom17Morning");
    morning->AddState("night", {"tom17_night", 2.0f, true});
    AnimationClip dawn("tom17_dawn", 2.0f);
    dawn.AddEvent(0.8f, "PlayBird").AddEvent(2.0f, "Win");
    morning->AddState("win", dawn);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(morning);
    animator->BindEvent("PlayBird", level, &game::Tom17::PlayBird);
    animator->BindEvent("Win", level, &game::Tom17::Win);

    level->featherBlinkAudio = Sound("tom17_feather_blink", 0.3f);
    level->smokeAudio = Sound("tom17_smoke", 1.0f);
    level->birdAudio = Sound("tom17_bird", 1.2f);
    level->feather = featherDrag;
    level->featherFire = fire;
    level->pitFire = pitFire;
    level->smoke = smokeRelay;
}

}  // namespace

void RegisterTom17(SceneRegistry& registry) {
    registry.Register("Tom17", BuildTom17);
    content::RegisterSolution("Tom17",
                              "drag Feather sunTrigBig\nwaitfor FeatherFire\ndrag Feather fireTrig\n"
                              "waitfor Smoke\nwait 1.2\ndrag Smoke sunTrigSmall\n");
}

}  // namespace stories
