// Tom flies a toy plane over the city in a storm. The clock counts down the seconds to hold
// on; the plane drops unless the phone is turned upside down, and climbs too far if it stays so.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "stories/Tom/Tom12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom12() {
    LevelScreen s = BeginLevel("tom12_sky");
    Picture(s.root, "Ceiling", {0, 470}, {1080, 40}, false);
    Picture(s.root, "Roofs", {0, -200}, {1080, 700}, false);
    GameObject* clock = Label(s.root, "Timer", {0, 800}, {400, 140}, "10.0");
    GameObject* plane = Picture(s.root, "Plane", {0, 320}, {300, 140}, false);
    auto landing = std::make_shared<AnimatorController>("Tom12Plane");
    landing->AddState("land", {"tom12_plane_land", 1.0f});
    auto* animator = plane->AddComponent<Animator>();
    animator->SetController(landing);
    animator->SetEnabled(false);

    auto* level = s.level->AddComponent<game::Tom12>();
    level->ses = Sound("tom12_landing", 1.0f);
    level->timerTextField = clock->GetComponent<Text>();
    level->plane = plane->rectTransform();
    // Fast enough that the plane leaves the band within three seconds of doing nothing.
    level->planeMoveSpeed = 40.0f;
}

}  // namespace

void RegisterTom12(SceneRegistry& registry) {
    registry.Register("Tom12", BuildTom12);
    // Turned over and back every second, the plane rocks between 320 and 360.
    content::RegisterSolution("Tom12",
                              "while Tom12\n"
                              "orientation PortraitUpsideDown\nwait 1\norientation Portrait\nwait 1\n"
                              "end\n"
                              "orientation Portrait\n");
}

}  // namespace stories
