// A park picture with five spots to find; one hides under a nut that a squirrel would take.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level248.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel248() {
    LevelScreen s = BeginLevel("level248_park");
    auto* level = s.level->AddComponent<game::Level248>();
    const Vector2 spots[] = {{-330, 620}, {280, 450}, {-200, 40}, {350, -250}, {-150, -620}};
    for (int i = 0; i < 5; ++i) {
        auto* spot = puzzles::scene::PressButton(s.root, "Spot" + std::to_string(i + 1), spots[i], {150, 150});
        spot->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.02f));
        level->btns.push_back(spot);
    }
    Target(s.root, "TreeHole", {330, 800}, {160, 160});
    GameObject* squirrel = Picture(s.root, "Squirrel", {330, 800}, {200, 200}, false);
    squirrel->SetActive(false);
    level->squirrel = squirrel;
    // Drawn over the last spot: it takes the taps there until it is gone.
    GameObject* nut = Picture(s.root, "Nut", {-150, -620}, {180, 180});
    Draggable(nut);
    level->nut = Emitter(nut);
}

}  // namespace

void RegisterLevel248(SceneRegistry& registry) {
    registry.Register("Level248", BuildLevel248);
    content::RegisterSolution("Level248",
                              "tap Spot1\ntap Spot2\ntap Spot3\ntap Spot4\ndrag Nut TreeHole\nwaitfor Squirrel\ntap Spot5\n");
}

}  // namespace stories
