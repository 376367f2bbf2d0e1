// A pickle jar whose lid will not turn: held firmly while the phone is shaken, it comes off.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level104.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel104() {
    LevelScreen s = BeginLevel("level104_kitchen");
    GameObject* jar = Picture(s.root, "Jar", {0, -150}, {520, 700}, false);
    auto states = std::make_shared<AnimatorController>("Level104Jar");
    states->AddState("initial", {"level104_jar_idle", 1.0f, true});
    states->AddState("win", {"level104_jar_open", 1.2f});
    states->AddState("break", {"level104_jar_break", 1.2f});
    auto* anim = jar->AddComponent<Animator>();
    anim->SetController(states);
    auto* level = s.level->AddComponent<game::Level104>();
    level->anim = anim;
    level->b = puzzles::scene::PressButton(s.root, "Lid", {0, 260}, {480, 160});
}

}  // namespace

void RegisterLevel104(SceneRegistry& registry) {
    registry.Register("Level104", BuildLevel104);
    // The lid held by a second finger through the shake and the jar's opening.
    content::RegisterSolution("Level104", "press Lid\nshake\nwait 1.6\nlift\n");
}

}  // namespace stories
