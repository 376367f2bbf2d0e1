// A night road seen from above, three lanes down the screen. The car holds its row near the
// bottom and swerves from lane to lane with a swipe; people run down the road past it, and bats
// crawl up from the bottom towards it, to be shot by the arrow it fires down its lane.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe25.h"
#include "stories/SmithJoe2/SmithJoe2Kit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe25() {
    LevelScreen s = BeginLevel("smithjoe25_road");
    Transform* root = s.level->transform();
    GameObject* road = Picture(root, "Road", {0, 0}, {kWidth, kHeight});
    game::SwipeableItem* swiper = Swipes(road, -45.0f, 45.0f, 80.0f);
    Swipes(road, 135.0f, 225.0f, 80.0f);

    auto* level = s.level->AddComponent<game::SmithJoe25>();
    const float xs[] = {-320.0f, 0.0f, 320.0f};
    for (int lane = 0; lane < 3; ++lane) {
        const std::string n = std::to_string(lane);
        level->carPoses.push_back(Group(root, "CarPlace" + n, {xs[lane], -170})->rectTransform());
        level->zombiePos.push_back(Group(root, "LaneTop" + n, {xs[lane], 1000})->rectTransform());
        level->zombieTargetPos.push_back(Group(root, "LaneEnd" + n, {xs[lane], -900})->rectTransform());
    }
    GameObject* car = Picture(root, "Car", {0, -170}, {200, 180}, false);
    GameObject* bow = Group(car->transform(), "Bow", {0, -90}, {20, 20});
    for (int lane = 0; lane < 3; ++lane)
        level->bats.push_back(Target(root, "bat" + std::to_string(lane), {xs[lane], -720}, {130, 90})->rectTransform());
    GameObject* arrow = Picture(root, "Arrow", {0, -260}, {30, 120}, false);
    Emitter(arrow);
    arrow->SetActive(false);

    level->car = car->rectTransform();
    level->swiper = swiper;
    level->humanPrefab = PicturePrefab("Walker", {110, 170});
    level->arrow = arrow->GetComponent<game::TriggerEmitter>();
    level->arrowParent = bow->transform();
    level->crashAudio = Sound("smithjoe25_crash", 1.0f);
    level->killAudio = Sound("smithjoe25_bat_down", 0.5f);
    level->shootAudio = Sound("smithjoe25_shot", 0.4f);
    level->carSwipeAudio = Sound("smithjoe25_swerve", 0.4f);

    auto* advice = s.level->AddComponent<game::smithjoe2::LaneAdvice>();
    advice->level = level;
    advice->left = Picture(root, "GoLeft", {-150, -450}, {120, 90}, false);
    advice->right = Picture(root, "GoRight", {150, -450}, {120, 90}, false);
    advice->left->SetActive(false);
    advice->right->SetActive(false);
}

}  // namespace

void RegisterSmithJoe25(SceneRegistry& registry) {
    registry.Register("SmithJoe25", BuildSmithJoe25);
    content::RegisterSolution("SmithJoe25",
                              "while SmithJoe25\nswipe GoRight right 200\nswipe GoLeft left 200\nwait 0.05\nend\n");
}

}  // namespace stories
