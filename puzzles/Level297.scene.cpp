// A traffic jam on a city street: a yellow car in front whose driver sleeps at the wheel, a red
// car behind it and the player's own car at the back.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level297.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel297() {
    LevelScreen s = BeginLevel("level297_street");
    auto* level = s.level->AddComponent<game::Level297>();
    puzzles::scene::QuietSource(s.level, "level297_engines", 2.0f, true);
    level->carYellow = Picture(s.root, "CarYellow", {250, 100}, {420, 260}, false)->GetComponent<Image>();
    level->carRed = Picture(s.root, "CarRed", {-250, 100}, {420, 260}, false)->GetComponent<Image>();
    level->car2 = Sprite::Named("CarYellowAwake", 420, 260);
    level->car3 = Sprite::Named("CarRedDriving", 420, 260);
    level->btn = puzzles::scene::PressButton(s.root, "SleepingDriver", {300, 170}, {140, 140});
    level->sleepFX = Picture(s.root, "Zzz", {330, 330}, {160, 160}, false);
    level->sceneDrag = Draggable(Picture(s.root, "PlayerCar", {0, -500}, {420, 260}));
    level->hornSound = Sound("level297_horn", 1.0f);
    level->wakeUpSound = Sound("level297_wake", 1.0f);
}

}  // namespace

void RegisterLevel297(SceneRegistry& registry) {
    registry.Register("Level297", BuildLevel297);
    content::RegisterSolution("Level297", "tap SleepingDriver\n");
}

}  // namespace stories
