// The wood. The squirrel sits at the bottom with his nut; three trees stand above him, their
// trunks full of holes. The middle tree stands in front of the right one and hides the hole
// marked red, the squirrel's own; the trees can be pushed aside.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily12() {
    LevelScreen s = BeginLevel("emily12_wood");
    auto* level = s.level->AddComponent<game::Emily12>();
    struct Hole {
        const char* name;
        Vector2 at;
        const char* dweller;
    };
    struct Tree {
        const char* name;
        Vector2 at;
        Hole holes[2];
    };
    // The right tree first, so that the middle one is drawn in front of it.
    const Tree trees[] = {
        {"Tree1", {-330, 200}, {{"hole1", {40, 250}, "Owl"}, {"hole2", {-30, -150}, "Bat"}}},
        {"Tree3", {280, 200}, {{"hole_red", {-80, 100}, "SquirrelHome"}, {"hole5", {40, 400}, "Woodpecker"}}},
        {"Tree2", {120, 150}, {{"hole3", {0, 350}, "Bees"}, {"hole4", {20, -100}, "Mouse"}}},
    };
    for (const Tree& t : trees) {
        GameObject* tree = Picture(s.root, t.name, t.at, {300, 1100});
        game::DraggableItem* drag = Draggable(tree);
        drag->dragType = game::DraggableItem::DragType::Horizontal;
        level->trees.push_back(drag);
        for (const Hole& h : t.holes) {
            GameObject* hole = Target(tree->transform(), h.name, h.at, {110, 130});
            GameObject* dweller = Picture(hole->transform(), h.dweller, {0, 0}, {100, 100}, false);
            dweller->transform()->SetLocalScale(Vector3::zero());
        }
    }
    Picture(s.root, "Squirrel", {0, -700}, {260, 260}, false);
    Zone(s.root, "disableTrig", {0, -650}, {200, 200});
    GameObject* nut = Picture(s.root, "nut", {0, -650}, {70, 80});
    Draggable(nut);

    level->appearAudio = Sound("emily12_appear", 0.5f);
    level->disappearAudio = Sound("emily12_disappear", 0.5f);
    level->nut = Emitter(nut);
}

}  // namespace

void RegisterEmily12(SceneRegistry& registry) {
    registry.Register("Emily12", BuildEmily12);
    // The middle tree pushed to the left, and the nut into the red hole it hid.
    content::RegisterSolution("Emily12",
                              "drag Tree2 460,1110 0.6\n"
                              "drag nut hole_red 1\n");
}

}  // namespace stories
