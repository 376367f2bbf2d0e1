// Night in the woods: a bear stands under the tree where Betty hides, the beehive hangs from a
// branch above it. A dragged hive that lands on the bear's head sets the bees on it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty7() {
    LevelScreen s = BeginLevel("betty7_woods");
    auto* level = s.level->AddComponent<game::Betty7>();
    for (int i = 0; i < 3; ++i)
        level->stars.push_back(Picture(s.root, "Star" + std::to_string(i + 1), {-360.0f + 360.0f * i, 820}, {80, 80}, false));
    Picture(s.root, "Tree", {260, 250}, {560, 1100}, false);
    Picture(s.root, "Betty", {330, 420}, {180, 260}, false);
    Target(s.root, "Bush", {-380, -300}, {240, 180});

    GameObject* bear = Picture(s.root, "Bear", {-40, -420}, {360, 520}, false);
    Target(bear->transform(), "head", {0, 190}, {160, 120});
    GameObject* fleeing = Picture(s.root, "BearFleeing", {-40, -420}, {420, 480}, false);
    fleeing->SetActive(false);
    GameObject* floor = Picture(s.root, "BeeHiveFloor", {-40, -660}, {160, 140}, false);
    floor->SetActive(false);

    GameObject* hive = Picture(s.root, "BeeHive", {120, 520}, {150, 180});
    Draggable(hive);

    level->beeAudio = Sound("betty7_bees", 2.0f);
    level->beeHive = Emitter(hive);
    level->bear1 = bear;
    level->bear2 = fleeing->rectTransform();
    level->beeHiveFloor = floor;
}

}  // namespace

void RegisterBetty7(SceneRegistry& registry) {
    registry.Register("Betty7", BuildBetty7);
    content::RegisterSolution("Betty7", "drag BeeHive head\n");
}

}  // namespace stories
