// A hungry kid in front of a closed fridge; the fridge's inside takes what is dragged in once the
// door is open.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/Level26.h"
#include "puzzles/Lv26_fil.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel26() {
    LevelScreen s = BeginLevel("level26_kitchen");
    auto* level = s.level->AddComponent<game::Level26>();
    puzzles::scene::QuietSource(s.level, "level26_door", 0.6f);
    GameObject* fridge = Picture(s.root, "Fridge", {150, 150}, {600, 1100}, false);
    level->fridge = fridge->GetComponent<Image>();
    level->fridgeOpen = Sprite::Named("FridgeOpen", 600, 1100);
    GameObject* inside = Zone(s.root, "FridgeInside", {150, 200}, {500, 900});
    inside->SetTag("Player");
    level->fridgeColl = inside->GetComponent<BoxCollider2D>();
    level->fridgeColl->SetEnabled(false);
    level->btn = puzzles::scene::TapButton(s.root, "FridgeDoor", {-80, 150}, {120, 360});
    // The kid climbs into the open fridge.
    GameObject* kid = Picture(s.root, "Kid", {-330, -550}, {300, 560});
    Draggable(kid);
    Emitter(kid);
    puzzles::scene::QuietSource(kid, "level26_yum", 1.0f);
    auto* fil = kid->AddComponent<game::Lv26_fil>();
    fil->corr = puzzles::scene::EffectPrefab("Correct", 3.0f);
    fil->fridge = level->fridge;
    fil->fridgeOpen = level->fridgeOpen;
}

}  // namespace

// The win is the companion's: the kid reaching the fridge's inside passes the level.
void RegisterLevel26(SceneRegistry& registry) {
    registry.Register("Level26", BuildLevel26);
    content::RegisterSolution("Level26", "tap FridgeDoor\nwait 0.2\ndrag Kid FridgeInside\n");
}

}  // namespace stories
