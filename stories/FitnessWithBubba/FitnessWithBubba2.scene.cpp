// The vet's: Bubba and Cindy tussle over a leash on the left, the dog lies on the table, the vet
// stands by his shelf and the needle lies on a tray.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/NeckDeviceActor.h"
#include "stories/FitnessWithBubba/NeedleActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::fitnesswithbubba::Clear;

// Builds the whole level in dependency order: the pictures first, then the needle with its actor,
// then the spare device with its own. The two actors share several of the same objects and point
// at each other, so the needle's last link can only be set once the device exists. Each task name
// in the list is matched by the string given to one of the two Touchable calls.
void BuildFitnessWithBubba2() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 2, "fwb2_vet", {"InjectDog", "CollarBubba"});
    Transform* root = a.root;

    GameObject* bubba = Picture(root, "Bubba", {-300, 230}, {380, 600}, false);
    GameObject* bubbaBackArm = Picture(bubba->transform(), "BubbaBackArm", {150, 80}, {70, 220}, false);
    // The order of the names is a contract: entry 0 is wired below as the hungry mouth and entry 1
    // as the sad one, so swapping them here swaps the expressions.
    std::vector<Ref<GameObject>> bubbaMouths = Looks(bubba->transform(), {"BubbaMouthHungry", "BubbaMouthSad"}, {0, 210}, {90, 40});
    GameObject* tears = Hidden(Picture(bubba->transform(), "BubbaTears", {0, 240}, {140, 60}, false));
    // Both worn halves start hidden, and the same two objects are handed to the needle's actor and
    // to the device's.
    GameObject* bubbaDeviceBack = Hidden(Picture(bubba->transform(), "BubbaNeckDeviceBack", {0, 165}, {200, 40}, false));
    GameObject* bubbaDeviceFront = Hidden(Picture(bubba->transform(), "BubbaNeckDeviceFront", {0, 150}, {240, 70}, false));

    GameObject* cindy = Picture(root, "Cindy", {-40, 180}, {260, 520}, false);
    // Placed relative to Cindy, this arm lands at {-40 - 110, 180 + 60} = {-150, 240} under the
    // root, which is where its double starts. Move Cindy or the arm and the double's position has
    // to change too.
    GameObject* armBottom = Picture(cindy->transform(), "CindyFrontArmBottom", {-110, 60}, {60, 130}, false);
    std::vector<Ref<GameObject>> cindyMouths = Looks(cindy->transform(), {"CindyStruggleMouth", "CindyHappyMouth"}, {0, 170}, {70, 30});
    std::vector<Ref<GameObject>> cindyEyes = Looks(cindy->transform(), {"CindyStruggleEyes", "CindyHappyEyes"}, {0, 200}, {110, 30});
    // Its double is drawn over Bubba, so the grip reads right while they pull.
    GameObject* armFake = Picture(root, "CindyFrontArmBottomFake", {-150, 240}, {60, 130}, false);

    GameObject* table = Picture(root, "VetTable", {40, -420}, {520, 60}, false);
    (void)table;
    GameObject* dog = Picture(root, "Dog", {40, -300}, {380, 200}, false);
    GameObject* dogMark = Hidden(Picture(dog->transform(), "DogNeedlePoint", {60, 40}, {30, 30}, false));
    // The dog's copies start hidden while the vet's copy is visible: one device drawn in several
    // places, with the visit switching which of them shows.
    GameObject* dogDeviceBack = Hidden(Picture(dog->transform(), "NeckDeviceDogBack", {-140, 50}, {110, 30}, false));
    GameObject* dogDeviceFront = Hidden(Picture(dog->transform(), "NeckDeviceDogFront", {-140, 40}, {130, 50}, false));
    // More than scenery: by the end of the vet's visit the needle has become a child of this
    // chair.
    GameObject* chair = Picture(root, "Chair", {-320, -640}, {260, 300}, false);

    GameObject* vet = Picture(root, "Vet", {360, 80}, {300, 620}, false);
    GameObject* leftArm = Picture(vet->transform(), "VetLeftArm", {-120, 60}, {60, 220}, false);
    GameObject* rightArm = Picture(vet->transform(), "VetRightArm", {120, 60}, {60, 220}, false);
    GameObject* deviceVet = Picture(vet->transform(), "NeckDeviceVet", {-40, -60}, {130, 60}, false);

    GameObject* needleObject = Picture(root, "Needle", {330, -700}, {220, 50});
    // Interactable from the start, unlike the spare device, because this drag is what sets the
    // visit going.
    auto* needleInput = Touchable(needleObject, Kind::DragAndDrop, true, "InjectDog");
    needleInput->targetObject = Point(root, "NeedleSpot", {130, -230})->gameObject();
    needleInput->getBackToStartPoint = true;
    auto* needle = needleObject->AddComponent<game::fitnesswithbubba::NeedleActor>();
    needle->relatedLevelTaskOfficer = a.tasks;
    needle->needle = needleObject;
    needle->vet = vet;
    needle->vetLeftArm = leftArm;
    needle->vetRightArm = rightArm;
    needle->dogNeedlePoint = dogMark;
    needle->neckDeviceVet = deviceVet;
    needle->neckDeviceDogFront = dogDeviceFront;
    needle->neckDeviceDogBack = dogDeviceBack;
    needle->neckDeviceBubbaFront = bubbaDeviceFront;
    needle->neckDeviceBubbaBack = bubbaDeviceBack;
    // The same transform is also given to cindyFrontArmBottom below, so whatever moves the one
    // field's target moves the other's.
    needle->cindyFrontArm = armBottom->transform();
    needle->needlePoint1 = Point(root, "NeedlePoint1", {160, -180}, 110);
    needle->needlePoint2 = Point(root, "NeedlePoint2", {120, -220}, 110);
    needle->vetMovePoint = Point(root, "VetMovePoint", {60, 80});
    needle->bubba = bubba->transform();
    needle->cindy = cindy->transform();
    needle->bubbaBackArm = bubbaBackArm->transform();
    needle->chair = chair->transform();
    needle->cindyFrontArmBottom = armBottom->transform();
    needle->cindyFrontArmBottomFake = armFake->transform();
    needle->bubbaGreedyAudio = Source(a, "fwb2_bubba_greedy", 0.6f);
    needle->cindySufferAudio = Source(a, "fwb2_cindy_suffer", 0.6f);
    needle->needleInjectionAudio = Source(a, "fwb2_needle", 0.4f);
    needle->neckDeviceAudio = Source(a, "fwb2_neck_device", 0.4f);

    // The spare device lies on the shelf in two pieces; carried, they hang together.
    GameObject* shelf = Picture(root, "Shelf", {360, -470}, {300, 40}, false);
    // The dragged object carries input and actor, and its visible picture is a child, so the
    // picture can be hidden without switching off the object itself.
    GameObject* deviceObject = Clear(Picture(root, "NeckDevice", {330, -410}, {170, 90}));
    // Starts locked; the needle's actor gets this input below and it becomes interactable only
    // when the visit ends.
    auto* deviceInput = Touchable(deviceObject, Kind::DragAndDrop, false, "CollarBubba");
    // The target hangs on the root, not on Bubba, so it must be shifted by hand if he is placed
    // elsewhere. Its height of 390 lies between the worn halves, at 230 + 150 = 380 and 230 + 165
    // = 395.
    deviceInput->targetObject = Point(root, "BubbaNeck", {-300, 390})->gameObject();
    deviceInput->getBackToStartPoint = true;
    GameObject* devicePicture = Picture(deviceObject->transform(), "NeckDevicePicture", {}, {170, 70}, false);
    Transform* frontAnchor = Point(deviceObject->transform(), "NeckDeviceFrontAnchor", {0, -30});
    // The second piece belongs to the shelf at rest, moves under the front anchor while the device
    // is carried, and returns to the shelf after a drop that misses.
    GameObject* addition = Picture(shelf->transform(), "NeckDeviceAddition", {110, 40}, {110, 40}, false);
    auto* device = deviceObject->AddComponent<game::fitnesswithbubba::NeckDeviceActor>();
    device->neckDevice = devicePicture;
    device->neckDeviceAddition = addition;
    device->bubbaNeckDeviceFront = bubbaDeviceFront;
    device->bubbaNectDeviceBack = bubbaDeviceBack;
    device->cindyStruggleMouth = cindyMouths[0];
    device->cindyHappyMouth = cindyMouths[1];
    device->cindyStruggleEyes = cindyEyes[0];
    device->cindyHappyEyes = cindyEyes[1];
    device->bubbaTears = tears;
    device->bubbaMouthHungry = bubbaMouths[0];
    device->bubbaMouthSad = bubbaMouths[1];
    device->neckDeviceFrontDeviceAnchor = frontAnchor;
    device->neckDeviceRef = Point(deviceObject->transform(), "NeckDeviceRef", {0, 20});
    // The tussle's sequences live in the needle's actor, yet they must end when the device lands
    // on Bubba, hence this link.
    device->relatedNeedleActor = needle;
    needle->neckDeviceInteractible = deviceInput;
    device->neckDeviceAudio = Source(a, "fwb2_neck_device_bubba", 0.4f);
    device->bubbaSadAudio = Source(a, "fwb2_bubba_sad", 0.8f);
}

}  // namespace

void RegisterFitnessWithBubba2(SceneRegistry& registry) {
    // The solution below has to use this same scene name. It repeats the device's drag in a loop
    // because the visit takes seconds, and a try made too early just leaves the device where it
    // lay.
    registry.Register("FitnessWithBubba2", BuildFitnessWithBubba2);
    // The spare device can be taken once the vet is back from the dog.
    content::RegisterSolution("FitnessWithBubba2",
                              "drag Needle NeedleSpot\nwhile FitnessWithBubba2\ndrag NeckDevice BubbaNeck\nwait 0.3\nend\n");
}

}  // namespace stories
