// Three children waiting at the top; a plate with three apples at the bottom. Each tap on the
// plate sends an apple to the next child's hands; the last child is too far for a throw.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level113.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel113() {
    LevelScreen s = BeginLevel("level113_garden");
    auto* level = s.level->AddComponent<game::Level113>();
    Picture(s.root, "Kid1", {-360, 600}, {260, 420}, false);
    Picture(s.root, "Kid2", {0, 600}, {260, 420}, false);
    Picture(s.root, "Kid3", {360, 600}, {260, 420}, false);
    level->hand1 = Group(s.root, "Kid1Hands", {-360, 480})->transform();
    level->hand2 = Group(s.root, "Kid2Hands", {0, 480})->transform();
    level->hand3 = Zone(s.root, "Kid3Hands", {360, 480}, {200, 160})->transform();
    // The plate takes the taps and, once two apples are out, the drag.
    GameObject* plate = Picture(s.root, "Plate", {0, -600}, {420, 160});
    auto* drag = Draggable(plate);
    drag->SetEnabled(false);
    level->btn = plate->AddComponent<Button>();
    level->plate = Emitter(plate);
    level->plateFront = Picture(s.root, "PlateRim", {0, -600}, {420, 60}, false)->transform();
    level->apple1 = Picture(s.root, "Apple1", {-110, -540}, {100, 100}, false)->transform();
    level->apple2 = Picture(s.root, "Apple2", {0, -540}, {100, 100}, false)->transform();
    level->apple3 = Picture(s.root, "Apple3", {110, -540}, {100, 100}, false)->transform();
    level->ses = Sound("level113_whoosh", 0.5f);
}

}  // namespace

void RegisterLevel113(SceneRegistry& registry) {
    registry.Register("Level113", BuildLevel113);
    content::RegisterSolution("Level113", "tap Plate\ntap Plate\ndrag Plate Kid3Hands\n");
}

}  // namespace stories
