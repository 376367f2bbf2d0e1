// The classroom: the window at the upper left (pushed up to open), a standing fan with its switch
// at the right, Jack at his desk at the bottom with a paper plane, Regina at the front desk up
// at the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/HighSchool/HighSchool8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool8() {
    LevelScreen s = BeginLevel("highschool8_classroom");
    GameObject* window = Picture(s.root, "Window", {-300, 650}, {380, 420});
    GameObject* windowOpen = Picture(s.root, "WindowOpen", {-300, 650}, {380, 420}, false);
    windowOpen->SetActive(false);
    Picture(s.root, "FanStand", {380, -50}, {120, 600}, false);
    GameObject* fan = Picture(s.root, "FanBlades", {380, 250}, {260, 260}, false);
    GameObject* wind = Picture(s.root, "FanWind", {150, 250}, {360, 200}, false);
    wind->SetActive(false);
    GameObject* fanSwitch = Picture(s.root, "FanSwitch", {380, -300}, {120, 120});
    GameObject* jack = Picture(s.root, "Jack", {-300, -600}, {300, 500}, false);
    auto jackFaces = Looks(jack->transform(), {"JackFace", "JackFaceSurprised"}, {0, 160}, {150, 150});
    GameObject* regina = Picture(s.root, "Regina", {250, 450}, {260, 420}, false);
    auto reginaFaces = Looks(regina->transform(), {"ReginaFace", "ReginaFaceSurprised"}, {0, 130}, {140, 140});
    GameObject* plane = Picture(s.root, "Plane", {-150, -420}, {160, 90});
    GameObject* floor = Group(s.root, "PlaneFloor", {-20, -800}, {10, 10});
    GameObject* mid = Group(s.root, "PlaneWaypoint", {-250, 250}, {10, 10});
    GameObject* end = Group(s.root, "PlaneAtRegina", {200, 470}, {10, 10});

    auto* level = s.level->AddComponent<game::HighSchool8>();
    level->pencere = Sound("highschool8_window", 0.8f);
    level->pushButton = Sound("highschool8_switch", 0.3f);
    level->kayma = Sound("highschool8_fall", 0.6f);
    level->appear = Sound("highschool8_fly", 0.8f);
    level->sasirma = Sound("highschool8_surprise", 0.8f);
    level->laugh = Sound("highschool8_laugh", 1.2f);
    level->fanWind = wind;
    level->fan = fan->transform();
    // Right, left and down do nothing; up opens the window.
    Swipes(window, -45.0f, 45.0f, 100.0f);
    Swipes(window, 135.0f, 225.0f, 100.0f);
    Swipes(window, 225.0f, 315.0f, 100.0f);
    level->window = Swipes(window, 45.0f, 135.0f, 100.0f);
    level->windowOpen = windowOpen;
    level->plane = Swipes(plane, 0.0f, 100.0f, 120.0f);
    level->planeTargets = {floor->transform(), mid->transform(), end->transform()};
    level->jackFaces = jackFaces;
    level->reginaFaces = reginaFaces;
    auto* button = fanSwitch->AddComponent<game::ButtonExtended>();
    button->onPress.AddListener([level] { level->FanPressed(); });
}

}  // namespace

void RegisterHighSchool8(SceneRegistry& registry) {
    registry.Register("HighSchool8", BuildHighSchool8);
    // Window up, fan on, then the plane thrown up into the draught.
    content::RegisterSolution("HighSchool8",
                              "swipe Window up 200\n"
                              "tap FanSwitch\n"
                              "swipe Plane up 200\n"
                              "waitfor ReginaFaceSurprised\n");
}

}  // namespace stories
