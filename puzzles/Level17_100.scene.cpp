// A piggy bank and a coin of one hundred lying beside it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level17_100.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel17_100() {
    LevelScreen s = BeginLevel("level17_shelf");
    // This object is both the target of the drag and the owner of the level's logic.
    GameObject* slot = Target(s.root, "PiggySlot", {0, 350}, {200, 60});
    Picture(s.root, "Piggy", {0, 150}, {600, 450}, false);
    GameObject* coin = Picture(s.root, "Coin100", {-250, -550}, {180, 180});
    Draggable(coin);
    Emitter(coin);
    // Unlike the levels that sit on s.level, this one sits on the slot, because OnTriggerEnter2D
    // answers for the object it belongs to.
    auto* level = slot->AddComponent<game::Level17_100>();
    level->ses = Sound("level17_clink", 0.5f);
    // The dragged coin is also what the contact hides.
    level->stuff = coin;
    level->corr = puzzles::scene::EffectPrefab("CorrectIcon", 1.5f);
    level->parent = Group(s.root, "TickPlace", {0, 600}, {300, 300})->transform();
}

}  // namespace

void RegisterLevel17_100(SceneRegistry& registry) {
    registry.Register("Level17_100", BuildLevel17_100);
    // The script finds the coin and slot by the names given above, so they must change together.
    content::RegisterSolution("Level17_100", "drag Coin100 PiggySlot\n");
}

}  // namespace stories
