// The yard in winter. The snow-laden apple tree stands at the top left, the hen hiding in its
// crown; a stone sits on the well's lid at the right; a drift of snow blocks the path at the
// bottom, the shovel stuck in it. Emily waits at the top right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily19.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily19() {
    LevelScreen s = BeginLevel("emily19_winter_yard");
    auto* level = s.level->AddComponent<game::Emily19>();
    level->emily = game::emily::Face(s.root, {330, 700}, {220, 260});
    GameObject* tree = Group(s.root, "Tree", {-250, 330}, {420, 640});
    Picture(tree->transform(), "TreeTrunk", {0, -180}, {100, 280}, false);
    GameObject* crown = Picture(tree->transform(), "TreeCrown", {0, 80}, {420, 380});
    GameObject* front = Picture(tree->transform(), "TreeFront", {0, 150}, {420, 220}, false);
    Picture(s.root, "WellLid", {250, 150}, {260, 120}, false);
    Zone(s.root, "stoneTrig", {250, 150}, {120, 80});
    GameObject* stone = Picture(s.root, "Stone", {250, 160}, {200, 150});
    Draggable(stone);
    GameObject* snow = Target(s.root, "snow", {0, -450}, {900, 400});
    GameObject* shovel = Picture(s.root, "Shovel", {330, -400}, {120, 320});
    auto* shovelDrag = Draggable(shovel);
    Emitter(shovel);
    game::emily::LoopingSound(s.level, "emily19_shovel", 0.5f);

    level->emilyAudio = Sound("emily19_emily", 1.0f);
    level->chickenAudio = Sound("emily19_hen", 0.8f);
    // A shake to and fro that ends where it began.
    level->testCurve = KeyframeCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f, 0.0f}, {0.5f, -1.0f, 0.0f, 0.0f},
                                     {0.75f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    level->tree = tree->transform();
    level->treeFront = front->GetComponent<Image>();
    level->canvas = s.canvas->rectTransform();
    level->treeButton = crown->AddComponent<game::ButtonExtended>();
    level->stone = Emitter(stone);
    level->shovel = shovelDrag;
    level->snow = snow;
}

}  // namespace

void RegisterEmily19(SceneRegistry& registry) {
    registry.Register("Emily19", BuildEmily19);
    // The stone off the lid, then brisk strokes through the drift and a shake of the tree between
    // them, until the yard is done.
    content::RegisterSolution("Emily19",
                              "drag Stone 800,1300\n"
                              "while Emily19\n"
                              "tap TreeCrown\n"
                              "drag Shovel 240,500 0.4\n"
                              "drag Shovel 840,500 0.4\n"
                              "end\n");
}

}  // namespace stories
