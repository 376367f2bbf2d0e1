// A man fishing from a jetty with a bare hook; three apples hang on a tree, a worm crawls on the
// boards.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/Level89.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Places the lake's pictures and hands the level those it swaps, moves or listens to.
void BuildLevel89() {
    LevelScreen s = BeginLevel("level89_lake");
    auto* level = s.level->AddComponent<game::Level89>();
    level->apple1Off = puzzles::scene::TapButton(s.root, "Apple1", {-380, 750}, {120, 120});
    level->apple2Off = puzzles::scene::TapButton(s.root, "Apple2", {-220, 820}, {120, 120});
    level->apple3Off = puzzles::scene::TapButton(s.root, "Apple3", {-80, 740}, {120, 120});
    // Position and size match the whole apple's, so the swap seems to change the apple where it
    // hangs.
    level->apple1On = Picture(s.root, "Apple1Bitten", {-380, 750}, {120, 120}, false);
    level->apple2On = Picture(s.root, "Apple2Bitten", {-220, 820}, {120, 120}, false);
    level->apple3On = Picture(s.root, "Apple3Bitten", {-80, 740}, {120, 120}, false);
    // The level shows these pictures on a tap but never hides them itself, so they have to start
    // hidden.
    for (const Ref<GameObject>& on : {level->apple1On, level->apple2On, level->apple3On}) on->SetActive(false);
    GameObject* guy = Picture(s.root, "Fisher", {-250, 200}, {360, 520}, false);
    level->guy = guy->GetComponent<Image>();
    level->guyHappy = Sprite::Named("FisherHappy", 360, 520);
    level->oltaOff = Target(s.root, "Hook", {250, -150}, {120, 160});
    // Lies exactly over the bare hook and starts hidden; it is also the point the fish swims to.
    level->oltaOn = Picture(s.root, "HookWithWorm", {250, -150}, {120, 160}, false);
    level->oltaOn->SetActive(false);
    // Starts 550 below the hook and 50 to its right, so the swim leads upward.
    level->fish = Picture(s.root, "Fish", {300, -700}, {240, 140}, false)->transform();
    GameObject* worm = Picture(s.root, "Worm", {-200, -200}, {140, 60});
    Draggable(worm);
    // The level listens to the worm's trigger, not the hook's, so the emitter sits on the worm.
    level->kurt = Emitter(worm);
    level->snapSound = Sound("level89_hook", 0.4f);
}

}  // namespace

void RegisterLevel89(SceneRegistry& registry) {
    registry.Register("Level89", BuildLevel89);
    // The apples aren't needed for the win.
    content::RegisterSolution("Level89", "drag Worm Hook\n");
}

}  // namespace stories
