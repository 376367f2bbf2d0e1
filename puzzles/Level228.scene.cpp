// A race track seen from above, a start button and the lap board "1/2 LAP"; a stray number 2
// lies in the grass.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/Level228.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel228() {
    LevelScreen s = BeginLevel("level228_track");
    auto* level = s.level->AddComponent<game::Level228>();
    // Level228 looks up its AudioSource and Animator on its own object, so both have to sit on
    // s.level.
    puzzles::scene::QuietSource(s.level, "level228_engines", 2.0f, true);
    GameObject* board = Label(s.root, "LapBoard", {0, 780}, {600, 160}, "");
    board->GetComponent<Text>()->SetFontSize(100);
    level->lapText = board->GetComponent<Text>();
    // Covers the left digit of the board: same height, 120 wide around x -200, so from -260 to
    // -140. Dragging the two onto it is what sets off the cheat.
    Zone(s.root, "LapDigit", {-200, 780}, {120, 140});
    Picture(s.root, "Track", {0, 0}, {1000, 1100}, false);
    Picture(s.root, "RaceCar", {-400, -300}, {120, 200}, false);
    GameObject* digit = Picture(s.root, "Two", {350, -700}, {120, 140});
    Label(digit->transform(), "TwoLabel", {}, {120, 140}, "2")->GetComponent<Text>()->SetFontSize(100);
    Draggable(digit);
    level->two = Emitter(digit);
    level->startButton = puzzles::scene::TapButton(s.root, "Start", {-250, -750}, {300, 160});

    AnimationClip race{"level228_race", 6.0f};
    // The events split the 6 s race in half. The two has to reach the board before the 3 s mark,
    // when Lap1Completed decides whether the race is already won.
    race.AddEvent(3.0f, "Lap1Completed").AddEvent(6.0f, "Lap2Completed");
    auto states = std::make_shared<AnimatorController>("Level228Race");
    // Level228 plays these states by name, "anim" on start and "idle" after a failure, so the
    // names must stay in step.
    states->AddState("idle", {"level228_grid", 1.0f, true});
    states->AddState("anim", race);
    auto* anim = s.level->AddComponent<Animator>();
    anim->SetController(states);
    anim->BindEvent("Lap1Completed", level, &game::Level228::Lap1Completed);
    anim->BindEvent("Lap2Completed", level, &game::Level228::Lap2Completed);
}

}  // namespace

void RegisterLevel228(SceneRegistry& registry) {
    registry.Register("Level228", BuildLevel228);
    content::RegisterSolution("Level228", "tap Start\ndrag Two LapDigit\n");
}

}  // namespace stories
