// A country road across the middle of the screen: a car keeps racing past from left to right.
// Smith stands on the verge above it; his own car, out of fuel, is parked below the road with its
// trunk to the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion11_CarActor.h"
#include "stories/AlienInvasion/AlienInvasion11_OilDrumActor.h"
#include "stories/AlienInvasion/AlienInvasion11_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion11_SmithsCarActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The passing car comes first, then Smith, his car and the drum, which links to all three. The
// links back to the drum are set at the very end, when it exists.
void BuildAlienInvasion11() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 11, "alien11_road", {"FuelGiven"});
    Transform* root = a.root;
    Picture(root, "Road", {0, -200}, {1080, 260}, false);

    // The car is 300 wide and starts at x -760, so it spans -910 to -610, beyond the road's left
    // end at -540. PassingCarGoneRef at 760 mirrors this on the right, so the jump back isn't seen
    // on the road.
    GameObject* carObject = Picture(root, "PassingCar", {-760, -200}, {300, 140});
    // Starts without taking input; it becomes touchable when the called car has stopped.
    Touchable(carObject, Kind::Touch, false);
    auto* car = carObject->AddComponent<game::AlienInvasion11_CarActor>();
    car->relatedLevelTaskOfficer = a.tasks;
    car->stopPosRef = Point(root, "PassingCarStopRef", {-200, -200});
    car->gonePosRef = Point(root, "PassingCarGoneRef", {760, -200});
    car->fuelLidOff = Picture(carObject->transform(), "PassingCarFuelLid", {110, 30}, {30, 30}, false);
    car->fuelLidOn = Hidden(Picture(carObject->transform(), "PassingCarFuelLidOpen", {110, 30}, {30, 30}, false));
    car->carLoopSound = Source(a, "alien11_car_pass");
    car->stopTheCarSound = Source(a, "alien11_car_brake", 1.5f);
    // A child of the car, so the drum's target travels with it. With the car at its stop (-200,
    // -200) it lies at (-50, -110).
    Transform* fuelTakeRef = Point(carObject->transform(), "FuelTakeRef", {150, 90});

    GameObject* smithObject = Picture(root, "Smith", {-300, 200}, {160, 260});
    Touchable(smithObject, Kind::Slide);
    auto* smith = smithObject->AddComponent<game::AlienInvasion11_SmithActor>();
    // Smith starts at y 200 and can be pulled down to -40. The mark at 40 lies 160 below his
    // start: a pull of 159 doesn't call the car, one of 170 does. Both points hang from the root,
    // since as his children they would move along with him.
    smith->smithBottomRef = Point(root, "SmithBottomRef", {-300, -40});
    smith->smithSlideTresholdRef = Point(root, "SmithSlideTresholdRef", {-300, 40});
    Transform* s = smithObject->transform();
    // Hands and faces are separate pictures, and the hidden ones take over as his mood changes.
    // One hand and one face are visible at the start.
    smith->hand1 = Picture(s, "SmithHandDown", {70, 0}, {40, 90}, false);
    smith->hand2 = Hidden(Picture(s, "SmithHandWaving", {70, 60}, {40, 90}, false));
    smith->hand3 = Hidden(Picture(s, "SmithHandThumbUp", {70, 30}, {40, 60}, false));
    smith->face1 = Picture(s, "SmithFaceWorried", {0, 90}, {80, 80}, false);
    smith->face2 = Hidden(Picture(s, "SmithFaceGlad", {0, 90}, {80, 80}, false));
    smith->car1Actor = car;

    GameObject* smithsCarObject = Picture(root, "SmithsCar", {250, -560}, {340, 160});
    Touchable(smithsCarObject, Kind::Touch);
    auto* smithsCar = smithsCarObject->AddComponent<game::AlienInvasion11_SmithsCarActor>();
    Transform* sc = smithsCarObject->transform();
    smithsCar->fuelLid = Picture(sc, "SmithsCarFuelLid", {140, 40}, {30, 30}, false)->transform();
    smithsCar->fuelLidOpen = Hidden(Picture(sc, "SmithsCarFuelLidOpen", {140, 40}, {30, 30}, false))->transform();
    smithsCar->trunkLid = Picture(sc, "SmithsCarTrunkLid", {-150, 50}, {70, 30}, false)->transform();
    // The lid's own place, car (250, -560) plus (-150, 50), turned by 70 degrees: the lid opens
    // without shifting.
    smithsCar->trunkLidOpenRef = Point(root, "TrunkLidOpenRef", {100, -510}, 70.0f);
    // 3 right of and 4 above the car's place, so the running engine shakes it by 5 units.
    smithsCar->vibrateRef = Point(root, "SmithsCarVibrateRef", {253, -556});
    GameObject* smoke = stories::alien::SeeThrough(Picture(sc, "SmithsCarSmoke", {-200, -40}, {80, 60}, false));
    smithsCar->smoke = smoke->transform();
    smithsCar->trunkOpenSound = Source(a, "alien11_trunk_open");
    smithsCar->carStartSound = Source(a, "alien11_car_start", 2.0f);

    // The drum waits in the trunk; out of it, it is carried to the stopped car and back.
    GameObject* drumObject = Hidden(Picture(root, "OilDrum", {100, -540}, {90, 120}));
    Transform* appearRef = Point(root, "OilDrumAppearRef", {20, -400});
    // Not draggable at first, even when it is out of the trunk: the drum is enabled once the
    // called car stands.
    auto* drumTouch = Touchable(drumObject, Kind::DragAndDrop, false);
    drumTouch->targetObject = fuelTakeRef->gameObject();
    drumTouch->getBackToStartPoint = true;
    // A missed drop returns the drum to the place where it came out, and not into the trunk where
    // it was made.
    drumTouch->getBackPosObject = appearRef->gameObject();
    // Has to equal the entry in the level's task list. The picture named FuelGiven below is a
    // separate thing that happens to share the word.
    drumTouch->taskCode = "FuelGiven";
    auto* drum = drumObject->AddComponent<game::AlienInvasion11_OilDrumActor>();
    // Hidden until the trunk opens, so its own start comes late: the car that stops first
    // still finds its touchable.
    drum->relatedInteractableActor = drumTouch;
    drum->appearRef = appearRef;
    drum->fuelTakeRef = fuelTakeRef;
    // The second target, used after the drum has been filled. It lies 10 right of and 80 above the
    // lid of Smith's car at (390, -520), with the drum tipped by -30 degrees.
    drum->fuelGiveRef = Point(root, "FuelGiveRef", {400, -440}, -30.0f);
    // Each fuel picture belongs to the car it is drawn on, so it moves and shakes with that car.
    drum->fuelTakeImage = Hidden(Picture(carObject->transform(), "FuelTaken", {150, 40}, {30, 60}, false));
    drum->fuelGiveImage = Hidden(Picture(sc, "FuelGiven", {140, 70}, {30, 60}, false));
    drum->carActor = car;
    drum->smithCarActor = smithsCar;
    drum->smithActor = smith;
    drum->fuelSound = Source(a, "alien11_fuel", 1.5f);
    car->oilDrumActor = drum;
    smithsCar->oilDrum = drum;
}

}  // namespace

// The script pulls Smith from y 200 to -120, well past the mark at 40, and he stops at the road by
// himself. In the loop, the leg that doesn't match the drum's present target is just a missed
// drop, and the drum returns for the next try.
void RegisterAlienInvasion11(SceneRegistry& registry) {
    registry.Register("AlienInvasion11", BuildAlienInvasion11);
    // The drum takes fuel only once the waved-down car stands; the loop tries both legs until
    // the car runs.
    content::RegisterSolution("AlienInvasion11", "tap SmithsCar\nwaitfor OilDrum\ndrag Smith " +
                                                     ScreenPoint({-300, -120}) +
                                                     "\nwhile AlienInvasion11\ndrag OilDrum FuelTakeRef\nwait 0.3\n"
                                                     "drag OilDrum FuelGiveRef\nwait 0.3\nend\n");
}

}  // namespace stories
