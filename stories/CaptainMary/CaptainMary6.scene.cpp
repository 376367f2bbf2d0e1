// A becalmed ship seen from the side, its sails hanging slack, a deck cannon pointing up in the
// middle and four cannonballs on the deck at either side of it. Open water lies to the right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary6() {
    LevelScreen s = BeginLevel("mary6_calm");
    GameObject* sea = Group(s.root, "Sea", {0, -426}, {1080, 100});
    GameObject* ship = Picture(sea->transform(), "Ship", {-100, 426}, {760, 420}, false);
    Picture(ship->transform(), "SlackSails", {0, 420}, {520, 420}, false);
    GameObject* barrel = Hitbox(Picture(ship->transform(), "cannon", {0, 170}, {110, 180}));
    barrel->rectTransform()->SetPivot({0.5f, 0.2f});
    auto* button = barrel->AddComponent<game::ButtonExtended>();
    GameObject* mouth = Group(barrel->transform(), "CannonMouth", {0, 110}, {20, 20});

    auto* level = s.level->AddComponent<game::CaptainMary6>();
    const float xs[] = {-300, -200, 200, 300};
    for (int i = 0; i < 4; ++i) {
        GameObject* ball = Picture(ship->transform(), "Ball" + std::to_string(i + 1), {xs[i], 130}, {70, 70});
        Draggable(ball);
        level->balls.push_back(Emitter(ball));
    }
    level->finalAudio = Sound("mary6_sail_away", 2.0f);
    level->expAudio = Sound("mary6_shot", 0.7f);
    level->cannon = button;
    level->ship = ship->rectTransform();
    level->ballPos = mouth->transform();
    level->expPrefab = PicturePrefab("MuzzleFlash", {140, 140});
}

}  // namespace

void RegisterCaptainMary6(SceneRegistry& registry) {
    registry.Register("CaptainMary6", BuildCaptainMary6);
    // Turned twice (up, right, left: each turn takes half a second), then three shots left.
    content::RegisterSolution("CaptainMary6",
                              "tap cannon\n"
                              "wait 0.6\n"
                              "tap cannon\n"
                              "wait 0.6\n"
                              "drag Ball1 cannon\n"
                              "drag Ball2 cannon\n"
                              "drag Ball3 cannon\n");
}

}  // namespace stories
