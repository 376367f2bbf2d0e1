// Three racing cars at the start line, the blue one in the middle; a can of nitro stands by
// the track and a green start button waits below.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level64.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel64() {
    LevelScreen s = BeginLevel("level64_track");
    auto* level = s.level->AddComponent<game::Level64>();
    puzzles::scene::QuietSource(s.level, "level64_nitro", 1.0f);
    Picture(s.root, "FinishLine", {420, 250}, {40, 900}, false);
    level->yellow = Picture(s.root, "YellowCar", {game::Level64::kYellowRedFrom, 550}, {220, 130}, false)->rectTransform();
    GameObject* blue = Hitbox(Picture(s.root, "BlueCar", {game::Level64::kBlueFrom, 250}, {220, 130}, false));
    puzzles::scene::QuietSource(blue, "level64_roar", 2.0f);
    level->blue = blue->rectTransform();
    level->red = Picture(s.root, "RedCar", {game::Level64::kYellowRedFrom, -50}, {220, 130}, false)->rectTransform();
    GameObject* can = Picture(s.root, "Nitro", {300, -450}, {130, 200});
    Draggable(can);
    level->nitro = Emitter(can);
    level->goButton = puzzles::scene::TapButton(s.root, "GoButton", {0, -750}, {360, 180});
}

}  // namespace

void RegisterLevel64(SceneRegistry& registry) {
    registry.Register("Level64", BuildLevel64);
    content::RegisterSolution("Level64", "drag Nitro BlueCar\ntap GoButton\n");
}

}  // namespace stories
