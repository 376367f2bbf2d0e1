// The bathroom scales: Bubba stands on them fully dressed with the display showing 96, Cindy
// waits beside him with her arms crossed, and a laundry basket stands in the corner.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BubbaWeightCutActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::fitnesswithbubba::Clear;

// One row of the garment table. The position is in root space, because the draggable piece hangs
// from the root, while the worn copy hangs from Bubba and needs it converted.
struct Cloth {
    const char* name;
    Vector2 at;
    Vector2 size;
};

// Builds the static figures first, then one draggable piece per garment, and last the link between
// jacket and belt. The heads, arms, basket point and throw points are created once and shared by
// all four pieces, so they have to exist before the loop that hands them out.
void BuildFitnessWithBubba7() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 7, "fwb7_bathroom", {"Cap", "Jacket", "Belt", "Boots"});
    Transform* root = a.root;

    Picture(root, "Scales", {-80, -520}, {460, 120}, false);
    GameObject* display = Label(root, "ScaleDisplay", {-80, -520}, {200, 80}, "96");
    GameObject* bubba = Picture(root, "Bubba", {-80, -60}, {420, 760}, false);
    auto bubbaHeads = Looks(bubba->transform(), {"BubbaHead1", "BubbaHead2"}, {0, 290}, {240, 240});
    GameObject* cindy = Picture(root, "Cindy", {360, -100}, {260, 560}, false);
    auto cindyHeads = Looks(cindy->transform(), {"CindyHead1", "CindyHead2"}, {0, 220}, {170, 150});
    auto leftArms = Looks(cindy->transform(), {"CindyLeftArm1", "CindyLeftArm2"}, {-100, 40}, {70, 220});
    auto rightArms = Looks(cindy->transform(), {"CindyRightArm1", "CindyRightArm2"}, {100, 40}, {70, 220});

    Picture(root, "LaundryBasket", {-380, -700}, {240, 200}, false);
    // Drops are aimed at this point, not at the basket picture; it sits 60 units above the
    // picture's position, at -640 against -700.
    GameObject* basket = Point(root, "LaundrySpot", {-380, -640})->gameObject();
    Transform* pile = Group(root, "ClothThrowPoints")->transform();
    const Vector2 landings[] = {{-420, -620}, {-340, -640}, {-400, -670}, {-350, -600}};
    for (int i = 0; i < 4; ++i) Point(pile, "ClothThrowPoint" + std::to_string(i + 1), landings[i], 10.0f * i);

    // Order matters: the code after the loop picks the jacket as index 1 and the belt as index 2.
    // The names are spelled as in the list given to BeginActorLevel, since each is also passed to
    // Touchable.
    const Cloth cloths[] = {{"Cap", {-80, 360}, {220, 100}},
                            {"Jacket", {-80, 30}, {400, 320}},
                            {"Belt", {-80, -120}, {300, 60}},
                            {"Boots", {-80, -400}, {320, 110}}};
    game::fitnesswithbubba::BubbaWeightCutActor* pieces[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Cloth& c = cloths[i];
        const std::string name = c.name;
        // Worn on Bubba, carried under the finger, flat in the basket.
        GameObject* worn = Picture(bubba->transform(), name + "Worn", {c.at.x + 80, c.at.y + 60}, c.size, false);
        // The worn copy's offset is the root position minus Bubba's own {-80, -60}, hence the +80
        // and +60: the cap at {-80, 360} becomes {0, 420}. Moving Bubba means changing both
        // numbers.
        GameObject* piece = Clear(Picture(root, name, c.at, c.size));
        auto* input = Touchable(piece, Kind::DragAndDrop, true, name);
        input->targetObject = basket;
        input->getBackToStartPoint = true;
        GameObject* carried = Picture(piece->transform(), name + "Carried", {}, c.size, false);
        // Starts hidden at 60 percent of the garment's size, so the 400 by 320 jacket is thrown as
        // 240 by 192.
        GameObject* thrown = Hidden(Picture(piece->transform(), name + "Thrown", {}, {c.size.x * 0.6f, c.size.y * 0.6f}, false));
        auto* cut = piece->AddComponent<game::fitnesswithbubba::BubbaWeightCutActor>();
        cut->bubbaHead1 = bubbaHeads[0];
        cut->bubbaHead2 = bubbaHeads[1];
        cut->cindyHead1 = cindyHeads[0];
        cut->cindyHead2 = cindyHeads[1];
        cut->cindyLeftArm1 = leftArms[0];
        cut->cindyLeftArm2 = leftArms[1];
        cut->cindyRightArm1 = rightArms[0];
        cut->cindyRightArm2 = rightArms[1];
        cut->clothThrowPointContainer = pile;
        cut->clothToThrow = thrown;
        cut->displayText = display->GetComponent<Text>();
        // The carried copy is a child of the piece and follows it, whereas the worn copy belongs
        // to Bubba and stays with him during a drag.
        cut->clothsToDisable = {carried};
        cut->hideWhileMoving = {worn};
        // Clip names are built per garment, such as fwb7_dress_off_Cap, so a new row needs its own
        // pair of sounds.
        cut->dressOffAudio = Source(a, "fwb7_dress_off_" + name, 0.4f);
        cut->bubbaHappyAudio = Source(a, "fwb7_bubba_happy_" + name, 0.8f);
        pieces[i] = cut;
    }
    // The belt is under the jacket.
    pieces[1]->triggerInteractable = pieces[2]->GetComponent<game::InteractibleObjectActor>();
    // Done after the loop because the belt's piece does not exist yet when the jacket is built.
    // Deactivating the belt's piece leaves its worn picture showing, as that is not its child.
    pieces[2]->GetComponent<game::InteractibleObjectActor>()->interactable = false;
    pieces[2]->gameObject()->SetActive(false);
}

}  // namespace

void RegisterFitnessWithBubba7(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba7", BuildFitnessWithBubba7);
    // The belt is inactive at the start, so the script waits for it after the jacket drag before
    // moving it.
    content::RegisterSolution("FitnessWithBubba7",
                              "drag Cap LaundrySpot\ndrag Jacket LaundrySpot\nwaitfor Belt\ndrag Belt LaundrySpot\n"
                              "drag Boots LaundrySpot\n");
}

}  // namespace stories
