// A photo studio: Bubba slumps on a stool in front of an empty frame on the wall, Cindy waits
// beside him looking glum, and the photo machine stands in the corner.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/PhotoMachineActor.h"
#include "stories/FitnessWithBubba/PrinterOutputActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the studio and ties its two tasks to two draggable things: the photo machine carries
// TakePhoto, and the photo, a child of the machine, carries HangPhoto. PhotoMachineActor sits on
// the machine and holds the flash and the photo, while PrinterOutputActor sits on the photo and
// holds the looks of Bubba and Cindy. Both actors get the same task officer and their own sounds.
// The register function below files the builder under the scene's name, together with a script
// that plays it through.
void BuildFitnessWithBubba1() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 1, "fwb1_studio", {"TakePhoto", "HangPhoto"});
    Transform* root = a.root;

    GameObject* frame = Picture(root, "PictureFrame", {-250, 380}, {320, 380}, false);

    // Bubba sits, then stands and walks over to the picture.
    GameObject* sitting = Picture(root, "BubbaSitting", {170, -120}, {400, 560}, false);
    // The order of the names fixes the indexes used further down: heads[0] is the grumpy head and
    // heads[1] the smile. Reordering a list here swaps the looks without any compile error, and
    // the same goes for Cindy's three lists.
    std::vector<Ref<GameObject>> heads = Looks(sitting->transform(), {"BubbaHeadGrumpy", "BubbaHeadSmile"}, {0, 250}, {220, 220});
    GameObject* standing = Hidden(Picture(root, "BubbaStanding", {230, -60}, {700, 1100}, false));
    // Scaled to 0.55, the 700 by 1100 picture measures 385 by 605, close to the 400 by 560 of the
    // sitting figure it takes over from.
    standing->transform()->SetLocalScale({0.55f, 0.55f, 1});
    Transform* standingTarget = Point(root, "BubbaStandingTargetPos", {-40, -40});

    GameObject* cindy = Picture(root, "Cindy", {-360, -260}, {280, 560}, false);
    std::vector<Ref<GameObject>> mouths = Looks(cindy->transform(), {"CindySadMouth", "CindyHappyMouth"}, {0, 180}, {80, 40});
    std::vector<Ref<GameObject>> arms = Looks(cindy->transform(), {"CindyArm1", "CindyArm2"}, {90, 40}, {80, 220});
    std::vector<Ref<GameObject>> cindyHeads = Looks(cindy->transform(), {"CindyHead1", "CindyHead2"}, {0, 220}, {180, 120});

    // The machine prints out of its top slot; the photo grows out of it.
    GameObject* machine = Picture(root, "PhotoMachine", {300, -700}, {260, 230});
    auto* machineInput = Touchable(machine, Kind::DragAndDrop, true, "TakePhoto");
    machineInput->targetObject = Point(root, "PhotoSpot", {-60, -560})->gameObject();
    machineInput->getBackToStartPoint = true;
    GameObject* photo = Picture(machine->transform(), "Photo", {0, 70}, {200, 240});
    // A tenth of the size makes the 200 by 240 photo start at 20 by 24. As a child of the machine
    // it also travels along when the machine is dragged.
    photo->transform()->SetLocalScale({0.1f, 0.1f, 1});
    auto* photoInput = Touchable(photo, Kind::DragAndDrop, false, "HangPhoto");
    photoInput->targetObject = frame;
    photoInput->getBackToStartPoint = true;
    GameObject* photoHead = Hidden(Picture(photo->transform(), "PictureBubbaHead", {0, 10}, {150, 150}, false));

    GameObject* flash = Picture(root, "Flash", {}, {kWidth, kHeight}, false);
    // White with alpha 0 keeps this screen-sized picture invisible until something raises its
    // alpha.
    flash->GetComponent<Image>()->SetColor({1, 1, 1, 0});

    auto* camera = machine->AddComponent<game::fitnesswithbubba::PhotoMachineActor>();
    camera->flashImage = flash->GetComponent<Image>();
    camera->fadeDuration = 0.5f;
    camera->photoMachineGetBackDuration = 0.5f;
    camera->printerOutput = photo;
    camera->printerOutputDuration = 0.6f;
    camera->relatedLevelTaskOfficer = a.tasks;
    camera->audioSource = Source(a, "fwb1_shutter", 0.4f);
    camera->printerAudio = Source(a, "fwb1_printer", 0.6f);

    auto* print = photo->AddComponent<game::fitnesswithbubba::PrinterOutputActor>();
    print->pictureBubbaHead = photoHead;
    print->printerOutputImage = photo->GetComponent<Image>();
    print->bubbaGoPictureDelay = 0.5f;
    print->bubbaWalkDuration = 1.0f;
    print->bubbaSitting = sitting;
    print->bubbaStanding = standing;
    print->bubbaHeadScene1_2 = heads[0];
    print->bubbaHeadScene3 = heads[1];
    print->bubbaStandingTargetPos = standingTarget->gameObject();
    print->cindySadMouth = mouths[0];
    print->cindyHappyMouth = mouths[1];
    print->cindyArm1 = arms[0];
    print->cindyArm2 = arms[1];
    print->cindyHead1 = cindyHeads[0];
    print->cindyHead2 = cindyHeads[1];
    print->relatedLevelTaskOfficer = a.tasks;
    print->photoStick = Source(a, "fwb1_photo_stick", 0.3f);
    print->bubbaHaah = Source(a, "fwb1_bubba_haah", 0.8f);
    print->bubbaWow = Source(a, "fwb1_bubba_wow", 0.8f);
}

}  // namespace

// The script finds things by the object names given in the builder, so a rename has to be made in
// both places. Its loop repeats the drag with short waits, which spares it from knowing how long
// the printing takes.
void RegisterFitnessWithBubba1(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba1", BuildFitnessWithBubba1);
    // The photo can be taken once it is printed and free of the machine.
    content::RegisterSolution("FitnessWithBubba1",
                              "drag PhotoMachine PhotoSpot\nwhile FitnessWithBubba1\ndrag Photo PictureFrame\nwait 0.3\nend\n");
}

}  // namespace stories
