// A beach: a snake hisses at three baby turtles huddled by their big, sleepy mother.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level285.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Sets up the scenery first, then the animator that ends the level, then the sounds, and leaves
// the awake turtle hidden.
void BuildLevel285() {
    LevelScreen s = BeginLevel("level285_beach");
    auto* level = s.level->AddComponent<game::Level285>();
    Picture(s.root, "Snake", {-300, 400}, {360, 240}, false);
    // Baby1 to Baby3 stand 170 apart, at x = -250, -80 and 90, and the vector keeps that
    // left-to-right order.
    for (int i = 0; i < 3; ++i)
        level->babies.push_back(
            Picture(s.root, "Baby" + std::to_string(i + 1), {-250 + i * 170.0f, -650}, {140, 110}, false)->rectTransform());
    // Asleep, only her head answers; awake, she can be flung up with the babies on her back.
    Picture(s.root, "TurtleShell", {150, -200}, {560, 380}, false);
    level->turtleBig = puzzles::scene::PressButton(s.root, "TurtleHead", {-180, -160}, {160, 140});
    // Shares the shell's centre and is larger, 620 by 420 against 560 by 380, so once shown it
    // covers the shell.
    GameObject* awake = Picture(s.root, "TurtleAwake", {150, -200}, {620, 420});
    level->turtleBigSwipeable = Swipes(awake, 45, 135, 120);
    // Hidden after its swipe component has been stored, so the level keeps hold of it while the
    // object is inactive.
    awake->SetActive(false);
    auto states = std::make_shared<AnimatorController>("Level285Fly");
    states->AddState("idle", {"level285_idle", 1.0f, true});
    AnimationClip fly("level285_fly", 2.0f);
    // The clip lasts 2 s and the event sits at its very end, so the win comes when the flight is
    // over.
    fly.AddEvent(2.0f, "Win");
    states->AddState("anim", fly);
    auto* animator = s.level->AddComponent<Animator>();
    animator->SetController(states);
    // The string has to match the event name given to the clip, since that name is what links the
    // two.
    animator->events().Bind("Win", level, &game::Level285::Win);
    level->snakeSound = Sound("level285_hiss", 1.0f);
    level->headTouchSound = Sound("level285_yawn", 0.6f);
    level->flySound = Sound("level285_whoosh", 1.0f);
}

}  // namespace

void RegisterLevel285(SceneRegistry& registry) {
    registry.Register("Level285", BuildLevel285);
    // The tap has to come first: TurtleAwake is inactive when the scene opens, so there is nothing
    // to swipe yet.
    content::RegisterSolution("Level285", "tap TurtleHead\nswipe TurtleAwake up 300\n");
}

}  // namespace stories
