// The laundry yard: the laundry van at the bottom with its basket under a lid and full of
// towels, Andy by the wall at the top left, the driver at the right edge. The lid swipes up,
// each towel swipes out of the basket, Andy is carried into it; the driver walks to the van
// and drives it out at the right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison10.h"
#include "stories/Prison/PrisonKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison10() {
    LevelScreen s = BeginLevel("prison10_laundry");
    GameObject* andy = Picture(s.root, "Andy", {-330, 420}, {240, 480});
    Draggable(andy);
    GameObject* guy = Picture(s.root, "Guy", {620, -60}, {240, 480}, false);
    GameObject* guyEnd = Group(s.root, "GuyTarget", {300, -60});
    GameObject* van = Group(s.root, "Van", {-60, -500}, {760, 520});
    Picture(van->transform(), "Basket", {0, 0}, {560, 380}, false);
    Zone(van->transform(), "andyTrig", {0, 0}, {300, 220});
    auto* level = s.level->AddComponent<game::Prison10>();
    const Vector2 towels[] = {{-170, 60}, {0, 60}, {170, 60}, {0, -80}};
    for (int i = 0; i < 4; ++i) {
        GameObject* towel = Picture(van->transform(), "Towel" + std::to_string(i + 1), towels[i], {200, 140});
        // A towel goes whichever way it is swiped.
        game::SwipeableItem* swipe = game::prison::SwipesBothWays(towel, 100.0f, 80.0f);
        swipe->SetEnabled(false);
        level->pillows.emplace_back(swipe);
    }
    GameObject* lid = Picture(van->transform(), "Kapak", {0, 230}, {600, 90});
    GameObject* gate = Group(s.root, "CarTarget", {1000, -500});

    level->closeKapakAudio = Sound("prison10_lid_close", 0.5f);
    level->goInAudio = Sound("prison10_go_in", 0.8f);
    level->havluAudio = Sound("prison10_towel", 0.4f);
    level->openKapakAudio = Sound("prison10_lid_open", 0.5f);
    level->guy = guy->rectTransform();
    level->guyTarget = guyEnd->rectTransform();
    level->andy = Emitter(andy);
    level->kapak = Swipes(lid, 45.0f, 135.0f, 80.0f);
    level->car = van->rectTransform();
    level->carTarget = gate->rectTransform();
}

}  // namespace

void RegisterPrison10(SceneRegistry& registry) {
    registry.Register("Prison10", BuildPrison10);
    // The lid up (the towels can be taken once it has risen, 1 s), the four towels swiped out
    // of the basket, then Andy carried in.
    content::RegisterSolution("Prison10",
                              "swipe Kapak up\n"
                              "wait 1.1\n"
                              "swipe Towel1 left\n"
                              "swipe Towel2 up\n"
                              "swipe Towel3 right\n"
                              "swipe Towel4 down\n"
                              "drag Andy andyTrig\n");
}

}  // namespace stories
