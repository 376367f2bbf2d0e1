// A sad boy whose balloon is stuck high in a tree; a pin, a fork and a pencil lie on the ground.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level40.h"
#include "puzzles/PuzzleScenes.h"
#include "puzzles/level40_balon.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel40() {
    LevelScreen s = BeginLevel("level40_park");
    auto* level = s.level->AddComponent<game::Level40>();
    // Bom looks for the pop on the level's own object and for the laugh on the boy's, so each
    // sound has to be attached to that object.
    puzzles::scene::QuietSource(s.level, "level40_pop", 0.5f);
    Picture(s.root, "Tree", {200, 350}, {700, 1000}, false);
    GameObject* balloon = Target(s.root, "Balloon", {250, 550}, {220, 300});
    balloon->AddComponent<game::level40_balon>()->Level40 = level;
    level->balon = balloon->GetComponent<Image>();
    level->bomImage = Sprite::Named("BalloonPopped", 220, 300);
    GameObject* boy = Picture(s.root, "Boy", {-300, -300}, {300, 500}, false);
    // The tears must stay the boy's first child, because Bom hides child 0 when he smiles.
    Picture(boy->transform(), "Tears", {0, 120}, {200, 80}, false);
    puzzles::scene::QuietSource(boy, "level40_giggle", 1.5f);
    level->boy = boy->GetComponent<Image>();
    level->smile = Sprite::Named("BoySmiling", 300, 500);
    level->heart = Picture(s.root, "Heart", {-300, 50}, {160, 160}, false);
    // Hidden until the last delayed step of Bom switches it on.
    level->heart->SetActive(false);
    const char* things[] = {"Fork", "Pencil", "Pin"};
    for (int i = 0; i < 3; ++i) {
        // x comes out as 0, 180 and 360, which leaves 60 units between pictures 120 wide.
        GameObject* item = Picture(s.root, things[i], {0.0f + 180.0f * i, -750}, {120, 200});
        // Level40::Start records the place of each listed item as the one to return to, so the
        // item must already lie in its final spot.
        level->items.push_back(Draggable(item));
        Emitter(item);
    }
}

}  // namespace

void RegisterLevel40(SceneRegistry& registry) {
    registry.Register("Level40", BuildLevel40);
    // The script goes by the object names given above; renaming Pin or Balloon means changing it
    // here too.
    content::RegisterSolution("Level40", "drag Pin Balloon\n");
}

}  // namespace stories
