// A vault door with nine round switches in three rows of three, all off; a T scratched above.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level295.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel295() {
    LevelScreen s = BeginLevel("level295_vault");
    auto* level = s.level->AddComponent<game::Level295>();
    Picture(s.root, "TScratch", {0, 700}, {200, 200}, false);
    std::vector<Ref<GameObject>> vault = Looks(s.root, {"VaultClosed", "VaultOpen"}, {0, -100}, {1000, 1200});
    level->vaultClosed = vault[0];
    level->vaultOpen = vault[1];
    level->btnSprites = {Sprite::Named("SwitchOff", 200, 200), Sprite::Named("SwitchOn", 200, 200)};
    for (int i = 0; i < 9; ++i) {
        // Fills the grid row by row, the order correctAnswer uses: i = 5 gives column 2 and row 1,
        // so Switch6 stands at x 260, y 0. As children of the closed vault, the switches go away
        // with it when it is replaced by the open one.
        game::ButtonExtended* b = puzzles::scene::PressButton(
            vault[0]->transform(), "Switch" + std::to_string(i + 1), {-260.0f + 260.0f * (i % 3), 260.0f - 260.0f * (i / 3)},
            {200, 200});
        // Matches the state that Level295 gives each switch at its start, which is off.
        b->GetComponent<Image>()->SetSprite(level->btnSprites[0]);
        level->btns.push_back(b);
    }
    level->onSound = Sound("level295_on", 0.2f);
    level->offSound = Sound("level295_off", 0.2f);
    level->vaultSound = Sound("level295_vault", 1.5f);
}

}  // namespace

// Names count from 1 and indices from 0: switches 1, 2, 3, 5 and 8 are the entries 0, 1, 2, 4 and
// 7 that are true in correctAnswer.
void RegisterLevel295(SceneRegistry& registry) {
    registry.Register("Level295", BuildLevel295);
    // The top row and the middle column: a T.
    content::RegisterSolution("Level295", "tap Switch1\ntap Switch2\ntap Switch3\ntap Switch5\ntap Switch8\n");
}

}  // namespace stories
