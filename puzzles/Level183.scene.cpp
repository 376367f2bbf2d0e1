// A board of six round buttons by a paddock; a horse grazes and a toy snake lies in the grass.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level183.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel183() {
    LevelScreen s = BeginLevel("level183_paddock");
    auto* level = s.level->AddComponent<game::Level183>();
    for (int i = 0; i < 6; ++i) {
        // Division and remainder lay the six buttons out in two rows of three: i = 4 gives row 1,
        // column 1, so Button5 stands at x = 0, y = 370.
        const int row = i / 3, col = i % 3;
        level->btns.push_back(puzzles::scene::PressButton(s.root, "Button" + std::to_string(i + 1),
                                                          {(col - 1) * 280.0f, 650.0f - row * 280.0f}, {200, 200}));
    }
    GameObject* horse = Target(s.root, "Horse", {200, -450}, {450, 400});
    AnimationClip rear{"level183_horse_rear", 1.2f};
    auto states = std::make_shared<AnimatorController>("Level183Horse");
    states->AddState("idle", {"level183_horse_idle", 1.0f, true});
    // No transition leads out of this state, so the horse does not go back to idle by itself after
    // the fright.
    states->AddState("anim", rear);
    auto* anim = horse->AddComponent<Animator>();
    anim->SetController(states);
    level->horse = anim;
    // The snake has to be draggable and an emitter at once: the drag brings it to the horse, the
    // emitter reports the contact to the level.
    GameObject* snake = Picture(s.root, "Snake", {-300, -750}, {260, 100});
    Draggable(snake);
    level->snake = Emitter(snake);
    level->atSound = Sound("level183_neigh", 1.2f);
}

}  // namespace

void RegisterLevel183(SceneRegistry& registry) {
    registry.Register("Level183", BuildLevel183);
    // The win needs as many presses as btns has entries, so a change to the loop's six or to the
    // button names must be repeated here.
    content::RegisterSolution("Level183",
                              "tap Button1\ntap Button2\ntap Button3\ntap Button4\ntap Button5\ntap Button6\n");
}

}  // namespace stories
