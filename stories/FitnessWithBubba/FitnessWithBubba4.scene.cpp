// A bakery counter: Bubba leans on it licking his lips, a small donut sits on a stand in the
// middle, and three pieces of donut lie along the front of the counter.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/DonutActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds a level in which three donut pieces are dragged onto one big donut, in whatever order the
// player likes. Nothing is locked: each piece has its own input and actor, and all of them share
// the donut, Bubba's heads, arms and mouth. Any piece can turn out to be the last, so each actor
// needs the full set of references for the ending.
void BuildFitnessWithBubba4() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 4, "fwb4_bakery", {"DonutPiece", "DonutPiece", "DonutPiece"});
    Transform* root = a.root;

    GameObject* bubba = Picture(root, "Bubba", {-250, 250}, {440, 680}, false);
    auto heads = Looks(bubba->transform(), {"BubbaHead1", "BubbaHead2"}, {0, 260}, {250, 250});
    GameObject* mouth = Picture(bubba->transform(), "BubbaMouth", {0, 200}, {100, 50}, false);
    auto arms = Looks(bubba->transform(), {"ArmFrontAnchor", "ArmFrontAnchorFake"}, {170, 20}, {90, 300});
    GameObject* armRef = Point(root, "ArmFrontAnchorRef", {-140, 340}, 120)->gameObject();
    // The mouth is at (-250, 250 + 200), that is (-250, 450), so this point lies 50 to the right
    // of it and 30 above.
    Transform* eatingRef = Point(root, "DonutEatingReference", {-200, 480});

    Picture(root, "Counter", {0, -380}, {1060, 120}, false);
    Picture(root, "DonutStand", {140, -270}, {240, 40}, false);
    // Made before the pieces, so that a piece dragged onto it is drawn on top.
    GameObject* bigDonut = Picture(root, "BigDonut", {140, -160}, {200, 200}, false);

    const Vector2 places[] = {{-360, -560}, {-60, -600}, {320, -580}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* piece = Picture(root, "DonutPiece" + n, places[i], {130, 110});
        auto* input = Touchable(piece, Kind::DragAndDrop, true, "DonutPiece");
        // The donut is handed over twice: here as the drop target for the input, and below as the
        // transform the piece's actor works on.
        input->targetObject = bigDonut;
        input->getBackToStartPoint = true;
        auto* donut = piece->AddComponent<game::fitnesswithbubba::DonutActor>();
        donut->targetDonut = bigDonut->transform();
        // The piece's own picture, unlike the shared objects below, so each actor affects just its
        // own piece.
        donut->donutImage = piece->GetComponent<Image>();
        donut->bubbaHead1 = heads[0];
        donut->bubbaHead2 = heads[1];
        donut->armFrontAnchor = arms[0];
        donut->armFrontAnchorFake = arms[1];
        donut->armFrontAnchorRef = armRef;
        donut->donutEatingReference = eatingRef;
        donut->bubbaMouth = mouth->transform();
        // Separate sources per piece, numbered like the pieces: the second one uses fwb4_rise_up_2
        // and fwb4_bubba_yummy_2.
        donut->riseUpAudio = Source(a, "fwb4_rise_up_" + n, 0.4f);
        donut->bubbaYummyAudio = Source(a, "fwb4_bubba_yummy_" + n, 0.8f);
    }
}

}  // namespace

void RegisterFitnessWithBubba4(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba4", BuildFitnessWithBubba4);
    // Each piece first, once the donut has grown from the last: the last piece is known by the list.
    content::RegisterSolution("FitnessWithBubba4",
                              "drag DonutPiece1 BigDonut\nwait 0.5\ndrag DonutPiece2 BigDonut\nwait 0.5\n"
                              "drag DonutPiece3 BigDonut\n");
}

}  // namespace stories
