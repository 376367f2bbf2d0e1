// A road with a speed camera on a pole halfway along it; a car waits at the start line.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level58.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel58() {
    LevelScreen s = BeginLevel("level58_road");
    auto* level = s.level->AddComponent<game::Level58>();
    // Goes on the level object, where Level58::Start looks for its AudioSource; TapCounter stops
    // this one.
    puzzles::scene::QuietSource(s.level, "level58_beep", 1.0f, true);
    Picture(s.root, "Road", {0, -300}, {kWidth, 260}, false);
    Picture(s.root, "Pole", {0, 150}, {40, 500}, false);
    Button* counter = puzzles::scene::TapButton(s.root, "SpeedCamera", {0, 450}, {300, 220});
    level->sayac = counter;
    // Both cracks are children of the counter, so they disappear with it when it is hidden.
    level->catlak1 = Picture(counter->transform(), "Crack1", {-50, 20}, {150, 150}, false);
    level->catlak2 = Picture(counter->transform(), "Crack2", {60, -30}, {150, 150}, false);
    // Placed under the root and not under the counter, since it has to show while the counter is
    // hidden.
    level->broken = Picture(s.root, "BrokenCamera", {0, 400}, {300, 260}, false);
    level->sayac3 = Sprite::Named("Counter3", 300, 220);
    level->sayac2 = Sprite::Named("Counter2", 300, 220);
    level->sayac1 = Sprite::Named("Counter1", 300, 220);
    level->sayac0 = Sprite::Named("Counter0", 300, 220);
    // From x = -380 to kArrive at 367 is 747 units, or 166 a second over 4.5 s.
    Button* car = puzzles::scene::TapButton(s.root, "Car", {-380, -280}, {240, 140});
    puzzles::scene::QuietSource(car->gameObject(), "level58_engine", 4.5f);
    level->araba = car;
    level->catlamaAudio1 = Sound("level58_crack1", 0.4f);
    level->catlamaAudio2 = Sound("level58_crack2", 0.4f);
    level->catlamaAudio3 = Sound("level58_shatter", 0.8f);
}

}  // namespace

void RegisterLevel58(SceneRegistry& registry) {
    registry.Register("Level58", BuildLevel58);
    // The camera is broken before the car starts, so the 3 s check finds it hidden. Tapping the
    // car first also works if all three camera taps land within 3 s.
    content::RegisterSolution("Level58", "tap SpeedCamera\ntap SpeedCamera\ntap SpeedCamera\ntap Car\n");
}

}  // namespace stories
