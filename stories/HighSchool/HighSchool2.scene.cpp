// The school washroom: a basin with its faucet at the bottom, the temperature arrow beside it
// (swiped from cold to hot), the mirror above with Regina admiring herself in front of it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/HighSchool/HighSchool2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool2() {
    LevelScreen s = BeginLevel("highschool2_washroom");
    Picture(s.root, "Mirror", {0, 420}, {700, 700}, false);
    GameObject* reflection = Picture(s.root, "MirrorReflection", {0, 440}, {300, 500}, false);
    GameObject* fog = Picture(s.root, "Fog", {0, 420}, {700, 700}, false);
    fog->SetActive(false);
    Picture(s.root, "Basin", {0, -420}, {620, 260}, false);
    GameObject* water = Picture(s.root, "Water", {0, -440}, {480, 120}, false);
    water->SetActive(false);
    GameObject* faucet = Picture(s.root, "Faucet", {0, -200}, {200, 180});
    GameObject* faucetWater = Picture(s.root, "FaucetWater", {0, -320}, {60, 180}, false);
    faucetWater->SetActive(false);
    GameObject* cold = Group(s.root, "ArrowCold", {280, -180}, {10, 10});
    GameObject* hot = Group(s.root, "ArrowHot", {430, -180}, {10, 10});
    GameObject* arrow = Picture(s.root, "Arrow", {280, -180}, {160, 160});
    auto looks = Looks(s.root, {"Regina", "ReginaWalking"}, {-380, 0}, {320, 900});
    GameObject* exit = Group(s.root, "ReginaLastPos", {-1000, 0}, {10, 10});

    auto* level = s.level->AddComponent<game::HighSchool2>();
    level->muslukAcma = Sound("highschool2_faucet", 0.8f);
    level->shift = Sound("highschool2_shift", 0.3f);
    level->buhar = Sound("highschool2_steam", 1.5f);
    level->laugh = Sound("highschool2_laugh", 1.2f);
    level->faucet = faucet->AddComponent<game::ButtonExtended>();
    level->faucetWater = faucetWater;
    level->water = water;
    level->arrow = arrow->transform();
    level->arrowPositions = {cold->transform(), hot->transform()};
    level->fog = fog;
    level->reginas = looks;
    level->reginaLastPos = exit->transform();
    level->mirrorReflection = reflection;
    // The arrow flips either way with a sideways swipe.
    Swipes(arrow, -45.0f, 45.0f, 60.0f);
    game::SwipeableItem* swipe = Swipes(arrow, 135.0f, 225.0f, 60.0f);
    swipe->onSwiped.AddListener([level] { level->ArrowSwiped(); });
}

}  // namespace

void RegisterHighSchool2(SceneRegistry& registry) {
    registry.Register("HighSchool2", BuildHighSchool2);
    // Hot water: the arrow to its second place, then the faucet open.
    content::RegisterSolution("HighSchool2",
                              "swipe Arrow right 150\n"
                              "tap Faucet\n"
                              "waitfor Fog\n");
}

}  // namespace stories
