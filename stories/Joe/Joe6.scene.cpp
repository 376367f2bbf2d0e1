// Three zombies shamble across the graveyard. Joe's crossbow fires with the button; the cursor
// runs along the aiming bar, and a shot while it is in the green zone hits the next zombie. Each
// zombie makes the cursor faster and the zone narrower.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/core/RectTransform.h"
#include "stories/Joe/Joe6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

constexpr float kCursorSpeed[] = {300.0f, 420.0f, 540.0f};
constexpr float kGreenHalfWidth[] = {120.0f, 95.0f, 80.0f};
constexpr Vector2 kZombieAt[] = {{-250, 420}, {50, 500}, {330, 400}};

void BuildJoe6() {
    LevelScreen s = BeginLevel("joe6_graveyard");
    auto* level = s.level->AddComponent<game::Joe6>();
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        GameObject* zombie = Picture(s.root, "Zombie" + n, kZombieAt[i], {200, 340}, false);
        // The breathing scales from the feet.
        zombie->rectTransform()->SetPivot({0.5f, 0.0f});
        zombie->rectTransform()->SetAnchoredPosition(kZombieAt[i] - Vector2(0, 170));
        level->zombies.push_back(zombie->transform());
        level->arrowTarget.push_back(Group(s.root, "ArrowTarget" + n, kZombieAt[i] + Vector2(0, 40))->rectTransform());
        level->cursorSpeed.push_back(kCursorSpeed[i]);
        level->greenBarMax.push_back(kGreenHalfWidth[i]);
    }
    level->arrowWrongTarget = Group(s.root, "ArrowMissTarget", {470, 80})->rectTransform();

    GameObject* right = Picture(s.root, "JoeAimRight", {-300, -380}, {280, 460}, false);
    right->SetActive(false);
    GameObject* wrong = Picture(s.root, "JoeAimWrong", {-300, -380}, {280, 460}, false);
    GameObject* arrowRight = Picture(s.root, "ArrowRight", {-240, -240}, {50, 140}, false);
    arrowRight->SetActive(false);
    GameObject* arrowWrong = Picture(s.root, "ArrowWrong", {-190, -290}, {140, 50}, false);

    GameObject* bar = Picture(s.root, "AimBar", {0, -680}, {600, 60}, false);
    for (int i = 0; i < 3; ++i) {
        GameObject* green = Picture(bar->transform(), "GreenBar" + std::to_string(i + 1), {}, {2 * kGreenHalfWidth[i], 60}, false);
        green->SetActive(i == 0);
        level->greenBars.push_back(green);
    }
    GameObject* cursor = Picture(bar->transform(), "Cursor", {-277, 0}, {30, 100}, false);

    // The shoot button is its picture (a crosshair), above the level bar.
    GameObject* shoot = Picture(s.root, "Shoot", {0, -760}, {320, 100});
    auto* button = shoot->AddComponent<Button>();

    level->cursor = cursor->rectTransform();
    level->btn = button;
    level->joeCorr = right;
    level->joeWrong = wrong;
    level->arrowCorrect = arrowRight->rectTransform();
    level->arrowWrong = arrowWrong->rectTransform();
    level->arrowSpeed = 1200.0f;
    level->arrowReleaseAudio = Sound("joe6_arrow_release", 0.4f);
    level->arrowHitAudio = Sound("joe6_arrow_hit", 0.5f);
}

}  // namespace

void RegisterJoe6(SceneRegistry& registry) {
    registry.Register("Joe6", BuildJoe6);
    // Each shot: the aim has gone wrong once in this stage (the state shown is fresh), then comes
    // right again; the button is ready once the stage's green zone shows.
    content::RegisterSolution("Joe6",
                     "waitfor JoeAimWrong\nwaitfor JoeAimRight\ntap Shoot\n"
                     "waitfor GreenBar2\nwaitfor JoeAimWrong\nwaitfor JoeAimRight\ntap Shoot\n"
                     "waitfor GreenBar3\nwaitfor JoeAimWrong\nwaitfor JoeAimRight\ntap Shoot\n");
}

}  // namespace stories
