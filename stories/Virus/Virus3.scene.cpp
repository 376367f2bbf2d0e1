// A bathroom sink seen from above the mirror: two dirty hands either side of it, the tap shut
// and a bar of soap on the shelf. Hands together, water on, soap on: washed.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Virus/Virus3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Sets up the state that the steps in Virus3 start from: the tap cannot be pressed, the soap
// cannot be dragged, and the water and the joined hands are hidden.
void BuildVirus3() {
    LevelScreen s = BeginLevel("virus3_bathroom");
    Picture(s.root, "Mirror", {0, 550}, {600, 600}, false);
    Picture(s.root, "Sink", {0, -300}, {760, 420}, false);
    Picture(s.root, "Shelf", {330, 120}, {300, 40}, false);
    // Virus3 recognises this zone by its exact name, and the solution drags to it by the same
    // name, so a rename has to be made in all three places.
    Zone(s.root, "centerTrig", {0, -260}, {160, 160});
    GameObject* tapObject = Picture(s.root, "Tap", {0, 0}, {180, 140});
    auto* tap = tapObject->AddComponent<game::ButtonExtended>();
    tap->interactable = false;
    GameObject* water = Picture(s.root, "Water", {0, -130}, {60, 200}, false);
    water->SetActive(false);
    // The order is the order of washing: index 0 is shown when the hands meet and again at the
    // end, 1 as the soap touches, 2 a second later.
    auto together = Looks(s.root, {"HandsTogether", "HandsSoapy", "HandsFoaming"}, {0, -260}, {340, 280});
    together[0]->SetActive(false);
    GameObject* hand1 = Picture(s.root, "Hand1", {-380, -420}, {200, 260});
    Draggable(hand1);
    GameObject* hand2 = Picture(s.root, "Hand2", {380, -420}, {200, 260});
    Draggable(hand2);
    GameObject* soap = Picture(s.root, "Soap", {330, 190}, {160, 100});
    Draggable(soap)->SetEnabled(false);
    s.level->AddComponent<AudioSource>()->clip = Sound("virus3_water_running", 3.0f);
    // OpenTap starts this sound itself, looking for the source on the level's own object; playing
    // on awake would let water be heard with the tap shut.
    s.level->GetComponent<AudioSource>()->playOnAwake = false;

    auto* level = s.level->AddComponent<game::Virus3>();
    level->muslukOpenAudio = Sound("virus3_tap_open", 0.4f);
    level->sabunAudio = Sound("virus3_soap", 0.5f);
    level->hand1 = Emitter(hand1);
    level->hand2 = Emitter(hand2);
    level->handsTogether = together[0];
    level->handsTogether2 = together[1];
    level->handsTogether3 = together[2];
    level->soap = Emitter(soap);
    level->musluk = tap;
    level->water = {water};
}

}  // namespace

void RegisterVirus3(SceneRegistry& registry) {
    registry.Register("Virus3", BuildVirus3);
    // The waits follow the gates: the tap answers only after the hands have joined, and the soap
    // can be dragged only after the tap is pressed.
    content::RegisterSolution("Virus3",
                              "drag Hand1 centerTrig\n"
                              "drag Hand2 centerTrig\n"
                              "waitfor HandsTogether\n"
                              "tap Tap\n"
                              "waitfor Water\n"
                              "drag Soap centerTrig\n");
}

}  // namespace stories
