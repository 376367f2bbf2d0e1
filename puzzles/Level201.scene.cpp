// A four by four panel of dark cells under a poster showing which of them light up.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level201.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel201() {
    LevelScreen s = BeginLevel("level201_panel");
    auto* level = s.level->AddComponent<game::Level201>();
    Picture(s.root, "Poster", {0, 650}, {500, 500}, false);
    Picture(s.root, "Grid", {0, -300}, {920, 920}, false);
    for (int i = 0; i < 16; ++i) {
        const int row = i / 4, col = i % 4;
        auto* tile = puzzles::scene::PressButton(s.root, "Tile" + std::to_string(i),
                                                 {(col - 1.5f) * 220.0f, -300.0f + (1.5f - row) * 220.0f}, {200, 200});
        auto* img = tile->GetComponent<Image>();
        img->SetColor({1, 1, 1, 0});  // an unlit cell shows the grid behind it
        level->btns.push_back(img);
    }
    level->enableSound = Sound("level201_on", 0.2f);
    level->disableSound = Sound("level201_off", 0.2f);
}

}  // namespace

void RegisterLevel201(SceneRegistry& registry) {
    registry.Register("Level201", BuildLevel201);
    content::RegisterSolution("Level201",
                              "tap Tile6\ntap Tile9\ntap Tile10\ntap Tile12\ntap Tile13\ntap Tile14\ntap Tile15\n");
}

}  // namespace stories
