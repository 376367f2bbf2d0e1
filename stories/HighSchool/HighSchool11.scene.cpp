// The school gym at a cheer practice: two cheerleaders dance at the top, Regina stands below
// them, and her three buttons (right arm, left arm, jump) wait at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/HighSchool/HighSchool11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An arm in its two looks, down shown and up hidden.
std::vector<Ref<GameObject>> HighSchool11Arm(Transform* body, const std::string& name, float x) {
    return Looks(body, {name + "Down", name + "Up"}, {x, 60}, {90, 260});
}

void BuildHighSchool11() {
    LevelScreen s = BeginLevel("highschool11_gym");
    auto* level = s.level->AddComponent<game::HighSchool11>();
    auto* music = s.level->AddComponent<AudioSource>();
    music->clip = Sound("highschool11_dance_music", 15.0f);
    music->loop = true;

    const float girlX[] = {-280, 280};
    for (int i = 0; i < 2; ++i) {
        const std::string girl = "Girl" + std::to_string(i + 1);
        GameObject* body = Picture(s.root, girl, {girlX[i], 380}, {300, 560}, false);
        level->girls.emplace_back(body->transform());
        auto right = HighSchool11Arm(body->transform(), girl + "Right", -150);
        auto left = HighSchool11Arm(body->transform(), girl + "Left", 150);
        level->rightArmsDown.push_back(right[0]);
        level->rightArmsUp.push_back(right[1]);
        level->leftArmsDown.push_back(left[0]);
        level->leftArmsUp.push_back(left[1]);
    }
    GameObject* regina = Picture(s.root, "Regina", {0, -250}, {300, 560}, false);
    level->regina = regina->transform();
    level->rightArms = HighSchool11Arm(regina->transform(), "ReginaRight", -150);
    level->leftArms = HighSchool11Arm(regina->transform(), "ReginaLeft", 150);

    Ref<game::HighSchool11> self = level;
    struct Move {
        const char* name;
        float x;
        void (game::HighSchool11::*press)();
    };
    const Move moves[] = {{"RightArmButton", -330, &game::HighSchool11::ReginaRightPressed},
                          {"JumpButton", 0, &game::HighSchool11::ReginaJumpPressed},
                          {"LeftArmButton", 330, &game::HighSchool11::ReginaLeftPressed}};
    for (const Move& m : moves) {
        auto* button = Picture(s.root, m.name, {m.x, -700}, {240, 170})->AddComponent<game::ButtonExtended>();
        button->onPress.AddListener([self, press = m.press] {
            if (self) (self.get()->*press)();
        });
    }

    level->moveArm = Sound("highschool11_move_arm", 0.4f);
    level->ziplama = Sound("highschool11_ziplama", 0.5f);
    level->cheerleading = Sound("highschool11_cheerleading", 2.0f);
}

}  // namespace

void RegisterHighSchool11(SceneRegistry& registry) {
    registry.Register("HighSchool11", BuildHighSchool11);
    // Each move as the first girl shows it: a raised arm, or both arms down again for a jump.
    std::string dance;
    const char* copies[] = {"Right", "Left", "Jump", "Right", "Left", "Jump", "Right", "Left", "Right"};
    for (const char* copy : copies) {
        const std::string move = copy;
        if (move == "Jump") dance += "waitfor Girl1LeftDown\ntap JumpButton\n";
        else dance += "waitfor Girl1" + move + "Up\ntap " + move + "ArmButton\n";
    }
    content::RegisterSolution("HighSchool11", dance);
}

}  // namespace stories
