// In front of the school at night: the six friends in pairs at the top, a small car parked
// below them, and the officer waiting at the bottom left.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates17.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

void BuildPromDates17() {
    LevelScreen s = BeginLevel("promdates17_school_night");
    auto* level = s.level->AddComponent<game::PromDates17>();
    GameObject* car = Picture(s.root, "Car", {0, -150}, {400, 240});
    level->car = car->rectTransform();
    // Stretched sideways: a swipe to the right.
    level->carSwipeable = Swipes(car, -45.0f, 45.0f, 150.0f);
    // The drop zone hangs from the root and not from the car, so stretching the car leaves its 300
    // by 200 area as it is.
    level->carEmitter = Emitter(Zone(s.root, "CarSeat", {0, -150}, {300, 200}));
    // Drawn 720 wide, the width OnCarSwiped stretches the car to, so the extras match the long car
    // and not the 400 wide one.
    GameObject* extras = Picture(car->transform(), "CarExtras", {}, {720, 240}, false);
    level->carExtras = Faded(extras);
    level->carOpenDoor = Hidden(Picture(car->transform(), "CarOpenDoor", {120, 0}, {120, 200}, false));
    // Serves both as the destination of the officer's move and as the figure that replaces him
    // there.
    level->officerTarget = Hidden(Picture(s.root, "OfficerAtWheel", {-250, -110}, {120, 160}, false))->transform();
    level->officer = Piece(s.root, "Officer", {-350, -720}, {200, 420})->transform();

    // One index ties name, position, figure and seat together, so this order must match the
    // assignments below: index 3 is Lee, at x 90.
    const char* names[] = {"Jack", "Tiffany", "Megan", "Lee", "Regina", "Derek"};
    const float xs[] = {-430, -260, -90, 90, 260, 430};
    Transform* figures[6];
    Transform* seats[6];
    for (int i = 0; i < 6; ++i) {
        figures[i] = Picture(s.root, names[i], {xs[i], 420}, {160, 460}, false)->transform();
        // Seats run from -200 to 200 in steps of 80; index 3 gives -200 + 240 = 40.
        seats[i] = Mark(s.root, std::string(names[i]) + "Seat", {-200.0f + 80.0f * static_cast<float>(i), -120});
        // MoveAndDisappear reads this scale as the size a friend shrinks to on the way.
        seats[i]->SetLocalScale({0.3f, 0.3f, 1.0f});
    }
    level->jack = figures[0], level->jackTarget = seats[0], level->tiffany = figures[1], level->tiffanyTarget = seats[1];
    level->megan = figures[2], level->meganTarget = seats[2], level->lee = figures[3], level->leeTarget = seats[3];
    level->regina = figures[4], level->reginaTarget = seats[4], level->derek = figures[5], level->derekTarget = seats[5];
}

}  // namespace

void RegisterPromDates17(SceneRegistry& registry) {
    registry.Register("PromDates17", BuildPromDates17);
    // The swipe has to come first, because the officer is ignored while the car can still be
    // swiped.
    content::RegisterSolution("PromDates17",
                              "swipe Car right 300\n"
                              "drag Officer CarSeat\n");
}

}  // namespace stories
