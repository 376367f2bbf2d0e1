// "Press the button 100 times!": the 100 in big digits above a red button.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level88.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel88() {
    LevelScreen s = BeginLevel("level88_wall");
    auto* level = s.level->AddComponent<game::Level88>();
    Picture(s.root, "Task", {0, 750}, {900, 200}, false);
    Picture(s.root, "One", {-260, 350}, {180, 300}, false);
    Picture(s.root, "FirstZero", {0, 350}, {220, 300}, false);
    level->zero = Draggable(Picture(s.root, "LastZero", {260, 350}, {220, 300}));
    level->btn = puzzles::scene::TapButton(s.root, "RedButton", {0, -500}, {420, 420});
}

}  // namespace

void RegisterLevel88(SceneRegistry& registry) {
    registry.Register("Level88", BuildLevel88);
    // Without the last zero the task reads "10": now one press does.
    content::RegisterSolution("Level88", "drag LastZero 850,1700\ntap RedButton\n");
}

}  // namespace stories
