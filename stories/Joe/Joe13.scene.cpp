// A woman in a red hood has strayed into the wolves' clearing. Swipe her home to the left and
// the wolves off to the right; it takes both.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/RectTransform.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Joe/Joe13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe13() {
    LevelScreen s = BeginLevel("joe13_clearing");
    Picture(s.root, "Cottage", {-300, 430}, {380, 360}, false);
    Picture(s.root, "Joe", {-330, -640}, {240, 380}, false);
    GameObject* woman = Picture(s.root, "Woman", {-130, -160}, {220, 480});
    GameObject* wolf = Picture(s.root, "Wolf", {230, -220}, {320, 300});
    GameObject* cub = Picture(s.root, "WolfCub", {390, -420}, {200, 170}, false);
    auto* level = s.level->AddComponent<game::Joe13>();
    level->swipe1 = Swipes(woman, 135.0f, 225.0f, 100.0f);  // to the left
    level->swipe2 = Swipes(wolf, -45.0f, 45.0f, 100.0f);    // to the right
    level->woman = woman->rectTransform();
    level->wolf = {wolf->rectTransform(), cub->rectTransform()};
    level->winAudio = Sound("joe13_wolves_run", 1.5f);
}

}  // namespace

void RegisterJoe13(SceneRegistry& registry) {
    registry.Register("Joe13", BuildJoe13);
    content::RegisterSolution("Joe13", "swipe Woman left\nswipe Wolf right\n");
}

}  // namespace stories
