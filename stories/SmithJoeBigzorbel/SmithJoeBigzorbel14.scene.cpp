// The robot factory. A big robot stands at the back, two small ones in front of it. Joe's sword
// pushes a small robot back a step a blow; with both pushed back twice, Smith's one shot brings
// the big robot down and the small ones with it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel14() {
    LevelScreen s = BeginLevel("bigzorbel14_factory");
    GameObject* big = Picture(s.root, "BigRobot", {0, 520}, {420, 620}, false);
    GameObject* boom = Picture(s.root, "Explosion", {0, 520}, {360, 360}, false);
    boom->SetActive(false);
    std::vector<Ref<game::TriggerEmitter>> small;
    std::vector<Ref<GameObject>> steps[2];
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const std::string n = std::to_string(i + 1);
        GameObject* robot = Picture(s.root, "SmallRobot" + n, {250.0f * side, -60}, {200, 300}, false);
        small.emplace_back(Emitter(robot));
        for (int k = 0; k < 2; ++k)
            steps[i].emplace_back(
                Group(s.root, "SmallRobot" + n + "Step" + std::to_string(k + 1), {(330.0f + 80.0f * k) * side, 90.0f + 150.0f * k}));
    }
    GameObject* smith = Picture(s.root, "Smith", {-380, -640}, {240, 480});
    auto* trigger = smith->AddComponent<game::ButtonExtended>();
    GameObject* bullet = Picture(s.root, "Bullet", {-300, -480}, {40, 40}, false);
    bullet->SetActive(false);
    // Joe carries his sword raised on his arm; only the blade meets the robots.
    GameObject* joe = Picture(s.root, "Joe", {120, -660}, {200, 400});
    Draggable(joe);
    GameObject* arm = Picture(joe->transform(), "JoeArm", {70, 40}, {40, 140}, false);
    arm->rectTransform()->SetPivot({0.5f, 0.0f});
    GameObject* blade = Picture(arm->transform(), "sword", {0, 40}, {50, 240}, false);
    Emitter(blade);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel14>();
    level->robot12 = small;
    level->robot3 = big;
    level->pos1 = steps[0];
    level->pos2 = steps[1];
    level->joeArm = arm;
    level->smith = trigger;
    level->bullet = bullet;
    level->explosion = boom;
    level->robotIntro = Sound("bigzorbel_robot_intro", 1.5f);
    level->sword = Sound("bigzorbel_sword_blow", 0.4f);
    level->robotMove = Sound("bigzorbel_robot_step", 0.5f);
    level->kursunCikis = Sound("bigzorbel_shot", 0.5f);
    level->crash = Sound("bigzorbel_crash", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel14(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel14", BuildSmithJoeBigzorbel14);
    // A blow on each robot in turn, Joe stepping back between blows, twice round; then the shot.
    content::RegisterSolution("SmithJoeBigzorbel14",
                              "drag Joe SmallRobot1\ndrag Joe 660,300 0.5\ndrag Joe SmallRobot2\ndrag Joe 660,300 0.5\n"
                              "drag Joe SmallRobot1\ndrag Joe 660,300 0.5\ndrag Joe SmallRobot2\ndrag Joe 660,300 0.5\n"
                              "tap Smith\n");
}

}  // namespace stories
