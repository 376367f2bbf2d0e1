// A jeweller's window of glass stones; only one of them is a diamond.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonTrigger.h"
#include "puzzles/Level155.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel155() {
    LevelScreen s = BeginLevel("level155_window");
    puzzles::scene::CameraCanvas(s);
    Picture(s.root, "Cushion", {0, -100}, {900, 700}, false);
    // The glass stones are plain pictures unknown to the level, so tapping them costs nothing.
    Picture(s.root, "Glass1", {-250, 0}, {160, 160}, false);
    Picture(s.root, "Glass2", {250, -250}, {160, 160}, false);
    auto* level = s.level->AddComponent<game::Level155>();
    // The one stone made as a ButtonTrigger, whose onPress the level listens to. If diamond were
    // left empty, Start would return without a listener and the level could not be won.
    level->diamond = Whackable(s.root, "Diamond", {60, -120}, {140, 140});
}

}  // namespace

void RegisterLevel155(SceneRegistry& registry) {
    registry.Register("Level155", BuildLevel155);
    content::RegisterSolution("Level155", "tap Diamond\n");
}

}  // namespace stories
