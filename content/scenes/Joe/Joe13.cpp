// A woman in a red hood has strayed into the wolves' clearing. Swipe her home to the left and
// the wolves off to the right; it takes both.
#include "content/LevelSceneKit.h"
#include "content/scenes/Joe/JoeScenes.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "game/stories/Joe/Joe13.h"

namespace content {

namespace {

using namespace engine;
using namespace scene;

game::SwipeableItem* Swipe(GameObject* go, float angleMin, float angleMax) {
    auto* swipe = go->AddComponent<game::SwipeableItem>();
    game::SwipeableItem::SwipeOption option;
    option.angleMin = angleMin;
    option.angleMax = angleMax;
    option.dragSize = 100.0f;
    swipe->swipeOptions.push_back(std::move(option));
    return swipe;
}

void BuildJoe13() {
    LevelScreen s = BeginLevel("joe13_clearing");
    Picture(s.root, "Cottage", {-300, 430}, {380, 360}, false);
    Picture(s.root, "Joe", {-330, -640}, {240, 380}, false);
    GameObject* woman = Picture(s.root, "Woman", {-130, -160}, {220, 480});
    GameObject* wolf = Picture(s.root, "Wolf", {230, -220}, {320, 300});
    GameObject* cub = Picture(s.root, "WolfCub", {390, -420}, {200, 170}, false);
    auto* level = s.level->AddComponent<game::Joe13>();
    level->swipe1 = Swipe(woman, 135.0f, 225.0f);  // to the left
    level->swipe2 = Swipe(wolf, -45.0f, 45.0f);    // to the right
    level->woman = woman->rectTransform();
    level->wolf = {wolf->rectTransform(), cub->rectTransform()};
    level->winAudio = Sound("joe13_wolves_run", 1.5f);
}

}  // namespace

void RegisterJoe13(SceneRegistry& registry) {
    registry.Register("Joe13", BuildJoe13);
    RegisterSolution("Joe13", "swipe Woman left\nswipe Wolf right\n");
}

}  // namespace content
