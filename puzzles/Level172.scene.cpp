// A hungry cat in a kitchen: the fish right in front of it, the butter and the cheese far off by
// the other wall. The screen's edges join: what leaves on the left comes in on the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level172.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel172() {
    LevelScreen s = BeginLevel("level172_kitchen");
    auto* level = s.level->AddComponent<game::Level172>();
    level->canvas = s.canvas->rectTransform();
    level->fish = Target(s.root, "fish", {0, 100}, {300, 200});
    level->cheese = Target(s.root, "cheese", {420, 500}, {160, 160});
    level->but = Target(s.root, "but", {420, -300}, {160, 160});
    GameObject* cat = Picture(s.root, "Cat", {-300, 100}, {260, 220});
    Draggable(cat);
    Emitter(cat);
    // The same cat drawn once more, a screen's width to the left.
    GameObject* twin = Picture(s.root, "CatTwin", {-300 - kWidth, 100}, {260, 220});
    Draggable(twin);
    Emitter(twin);
    level->cat1 = cat->rectTransform();
    level->cat2 = twin->rectTransform();
    level->eatSound = Sound("level172_munch", 0.5f);
}

}  // namespace

void RegisterLevel172(SceneRegistry& registry) {
    registry.Register("Level172", BuildLevel172);
    // Out over the left edge (held by its right side) until the twin stands below the cheese; the
    // twin up to the cheese and down to the butter; then the fish.
    content::RegisterSolution("Level172",
                              "drag 360,1060 0,1060\ndrag CatTwin 960,1460\ndrag CatTwin 960,660\ndrag CatTwin fish\n");
}

}  // namespace stories
