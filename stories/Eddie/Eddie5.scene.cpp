// A three-lane road seen from above, the getaway car near the middle of the screen and the police
// car right behind it. People step onto the lanes from the crossings ahead and walk down towards
// the cars. A swipe anywhere moves the car one lane left or right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Eddie/Eddie5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie5() {
    LevelScreen s = BeginLevel("eddie5_road");
    Transform* road = s.level->transform();
    auto* level = s.level->AddComponent<game::Eddie5>();
    const float laneX[] = {-300, 0, 300};
    // The crossings lie at different heights, so that people of different lanes never reach the
    // cars at once.
    const float startY[] = {580, 830, 1080};
    for (int lane = 0; lane < 3; ++lane) {
        const std::string n = std::to_string(lane);
        level->zombiePos.push_back(Group(road, "ZombiePos" + n, {laneX[lane], startY[lane]})->rectTransform());
        level->zombieTargetPos.push_back(Group(road, "ZombieTargetPos" + n, {laneX[lane], -1100})->rectTransform());
        level->carPoses.push_back(Group(road, "CarPos" + n, {laneX[lane], -60})->rectTransform());
        level->policePoses.push_back(Group(road, "PolicePos" + n, {laneX[lane], -290})->rectTransform());
    }
    level->car = Picture(road, "Car", {0, -60}, {170, 220}, false)->rectTransform();
    level->police = Picture(road, "PoliceCar", {0, -290}, {170, 220}, false)->rectTransform();
    level->humanPrefab = PicturePrefab("Human", {110, 150});
    // Far enough apart for each person to be dodged on his own.
    level->spawnRateMin = 2.0f;
    level->spawnRateMax = 3.0f;

    GameObject* swiper = Picture(s.root, "Swiper", {}, {kWidth, kHeight});
    swiper->GetComponent<Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    level->swiper = Swipes(swiper, -45.0f, 45.0f, 150.0f);  // option 0: towards lane 2
    Swipes(swiper, 135.0f, 225.0f, 150.0f);                 // option 1: towards lane 0
    level->carSwipeAudio = Sound("eddie5_swipe", 0.4f);
    level->dogFight = Sound("eddie5_fight", 1.5f);
    auto* siren = s.level->AddComponent<AudioSource>();
    siren->clip = Sound("eddie5_siren", 1.2f);
    siren->loop = true;
    level->sirenAS = siren;
}

}  // namespace

void RegisterEddie5(SceneRegistry& registry) {
    registry.Register("Eddie5", BuildEddie5);
    // Whatever lane the first person takes, the police car is in it when he gets to the cars and
    // Eddie's car is not: he reaches them 3 s after he shows in lane 0, 4 s in lane 1, 5 s in
    // lane 2, and the police car is where the car was 1.5 s before.
    content::RegisterSolution("Eddie5",
                              "waitfor Human(Clone)\n"
                              "wait 0.6\n"
                              "swipe Swiper left\n"
                              "wait 1.0\n"
                              "swipe Swiper right\n"
                              "wait 0.9\n"
                              "swipe Swiper right\n"
                              "wait 1.2\n"
                              "swipe Swiper left\n");
}

}  // namespace stories
