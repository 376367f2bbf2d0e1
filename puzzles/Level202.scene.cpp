// A rocket on its pad and a console of five numbered buttons; the numbers read upright only
// with the phone on its left side.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level202.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel202() {
    LevelScreen s = BeginLevel("level202_launchpad");
    auto* level = s.level->AddComponent<game::Level202>();
    GameObject* rocket = Picture(s.root, "Rocket", {0, 450}, {260, 600}, false);
    Picture(rocket->transform(), "Flame", {0, -360}, {160, 200}, false)->SetActive(false);
    level->rocket = rocket->rectTransform();
    // Scattered so the order is not read off the layout.
    const Vector2 spots[] = {{250, -500}, {-300, -300}, {0, -700}, {300, -250}, {-250, -650}};
    for (int i = 0; i < 5; ++i) {
        auto* b = puzzles::scene::PressButton(s.root, "Step" + std::to_string(i + 1), spots[i], {200, 200});
        Label(b->transform(), "Step" + std::to_string(i + 1) + "Label", {}, {160, 160}, std::to_string(i + 1));
        level->btns.push_back(b);
    }
    level->rocketSound = Sound("level202_launch", 2.0f);
    level->blinkSound = Sound("level202_blink", 0.3f);
}

}  // namespace

void RegisterLevel202(SceneRegistry& registry) {
    registry.Register("Level202", BuildLevel202);
    content::RegisterSolution("Level202",
                              "orientation LandscapeLeft\nwait 0.1\ntap Step1\ntap Step2\ntap Step3\ntap Step4\n"
                              "tap Step5\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories
