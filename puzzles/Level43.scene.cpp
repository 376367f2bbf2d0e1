// A piggy bank on a shelf; the way out is inside it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/Level43.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel43() {
    LevelScreen s = BeginLevel("level43_shelf");
    auto* level = s.level->AddComponent<game::Level43>();
    // Shake plays the source found on the level's own object, so the crack is attached there and
    // not to the bank.
    puzzles::scene::QuietSource(s.level, "level43_crack", 1.0f);
    level->b = Picture(s.root, "PiggyBank", {0, 100}, {600, 500}, false)->GetComponent<Image>();
    level->broke = Sprite::Named("PiggyBankBroken", 600, 500);
    // Its centre falls within the bank's 600 by 500 picture, so it shows up inside the broken
    // bank.
    level->btn = puzzles::scene::TapButton(s.root, "HiddenButton", {0, 50}, {200, 200});
    // Shake turns it on; until then it can be neither seen nor tapped.
    level->btn->gameObject()->SetActive(false);
}

}  // namespace

void RegisterLevel43(SceneRegistry& registry) {
    registry.Register("Level43", BuildLevel43);
    // The wait comes before the tap because the button is inactive until the shake has been
    // detected.
    content::RegisterSolution("Level43", "shake\nwaitfor HiddenButton\ntap HiddenButton\n");
}

}  // namespace stories
