// A dark room with a child hiding round the corner; a torch at the bottom left and two mirrors
// on stands. Each tap on a mirror turns it by an eighth.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level129.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel129() {
    LevelScreen s = BeginLevel("level129_dark_room");
    Picture(s.root, "Child", {350, 600}, {260, 400}, false);
    auto* level = s.level->AddComponent<game::Level129>();
    level->flash = puzzles::scene::PressButton(s.root, "Torch", {-380, -650}, {200, 160});
    level->mirror1 = puzzles::scene::PressButton(s.root, "Mirror1", {-380, 150}, {200, 60});
    level->mirror2 = puzzles::scene::PressButton(s.root, "Mirror2", {350, 150}, {200, 60});
    level->mirror2->transform()->SetLocalEulerAngles({0, 0, 90.0f});
    level->isikSes = Sound("level129_light", 0.8f);
    level->cocukGulmeSesi = Sound("level129_laugh", 1.2f);

    AnimationClip beam{"level129_light_beam", 4.0f};
    beam.AddEvent(0.2f, "PlayAudio");
    beam.AddEvent(2.5f, "PlayLaughAudio");
    auto states = std::make_shared<AnimatorController>("Level129Light");
    states->AddState("beam", beam);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("PlayAudio", level, &game::Level129::PlayAudio);
    anim->BindEvent("PlayLaughAudio", level, &game::Level129::PlayLaughAudio);
    anim->SetEnabled(false);
}

}  // namespace

void RegisterLevel129(SceneRegistry& registry) {
    registry.Register("Level129", BuildLevel129);
    // The first mirror to 135°, the second from 90° on to 225° (the same line as 45°), then the
    // torch.
    content::RegisterSolution("Level129",
                              "tap Mirror1\ntap Mirror1\ntap Mirror1\ntap Mirror2\ntap Mirror2\ntap Mirror2\ntap Torch\n");
}

}  // namespace stories
