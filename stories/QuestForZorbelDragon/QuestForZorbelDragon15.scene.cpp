// A lava lake fills the cave's floor. Arya and Ned stand on a ledge on the left; Ned's helmet lies
// on a rock above the lava. Knocked down it becomes a little boat at the lava's edge, and two
// spreading fingers make it big enough to carry them across.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/kit/PinchOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_HelmetActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_HelmetBoatActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_NedActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// A figure on the ledge with its calm and glad face.
template <class Actor>
Actor* Quest15Figure(const ActorScreen& a, const std::string& name, Vector2 at, Transform* seat) {
    GameObject* body = Picture(a.root, name, at, {200, 420}, false);
    auto* actor = body->AddComponent<Actor>();
    Transform* t = body->transform();
    actor->levelActor = a.level;
    // The seat belongs to the boat's picture, so a figure parented to it moves and scales with the
    // boat.
    actor->inBoatRef = seat;
    actor->goBoatDuration = 0.6f;
    actor->getInDuration = 0.5f;
    actor->eyeBrow1 = Picture(t, name + "EyeBrow1", {0, 190}, {100, 20}, false);
    // Sits 6 units above the first eyebrow, so swapping the two lifts the brow; the mouths share
    // one spot.
    actor->eyeBrow2 = Hidden(Picture(t, name + "EyeBrow2", {0, 196}, {100, 20}, false));
    actor->mouth1 = Picture(t, name + "Mouth1", {0, 130}, {60, 24}, false);
    actor->mouth2 = Hidden(Picture(t, name + "Mouth2", {0, 130}, {60, 24}, false));
    return actor;
}

// Builds from the lava up to the figures, and the order matters: the boat needs the pinch officer
// and the lava piece, and the figures need the seats made inside the boat.
void BuildQuestForZorbelDragon15() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 15, "quest15_lava", {"getInBoat"});
    Transform* root = a.root;
    Picture(root, "Lava", {0, -620}, {1080, 680}, false);
    Picture(root, "Ledge", {-380, -300}, {320, 120}, false);
    Picture(root, "Rock", {260, 200}, {300, 200}, false);
    GameObject* lavaPiece = Hidden(Picture(root, "LavaPiece", {60, -600}, {560, 100}, false));

    auto* pinch = Group(root, "PinchOfficer")->AddComponent<game::PinchOfficer>();
    // The registered solution spreads the fingers from 100 to 600, which is exactly this distance.
    pinch->pinchMaxDistance = 500.0f;

    GameObject* helmetObject = Picture(root, "Helmet", {260, 380}, {220, 160});
    Touchable(helmetObject, Kind::Touch);
    auto* helmet = helmetObject->AddComponent<game::QuestForZorbelDragon15_HelmetActor>();
    helmet->helmet = Picture(helmetObject->transform(), "HelmetPicture", {}, {220, 160}, false);
    // From its rock at (260, 380) the helmet travels 340 left and 740 down in the 0.6 s below.
    helmet->fallRef = Point(root, "HelmetFallRef", {-80, -360});
    helmet->fallDuration = 0.6f;
    helmet->firstSound = Source(a, "quest15_lava_bubbles", 3.0f);
    helmet->hitGroundSound = Source(a, "quest15_helmet_land");

    // The boat lies upside down in the helmet's place; the pinch grows its picture.
    GameObject* boatObject = Hidden(Picture(helmetObject->transform(), "HelmetBoat", {}, {500, 260}, false));
    // The boat is a child of the helmet object, so it comes down with it while hidden and is
    // already in place when the landing shows it.
    auto* boat = boatObject->AddComponent<game::QuestForZorbelDragon15_HelmetBoatActor>();
    Transform* visual = Group(boatObject->transform(), "HelmetBoatVisual", {}, {500, 260})->transform();
    // At this scale the 500 by 260 picture measures 170 by about 83, close to the helmet's size. A
    // pinch that ends too small brings the boat back to these values, and a big enough one takes
    // it to 1.
    visual->SetLocalScale({0.34f, 0.32f, 1});
    Picture(visual, "HelmetBoatPicture", {}, {500, 260}, false);
    // Placed in the visual's own space, the seats spread as it grows: 110 from the middle at full
    // size, but about 37 at the starting width.
    Transform* aryaSeat = Point(visual, "AryaSeat", {-110, 90});
    Transform* nedSeat = Point(visual, "NedSeat", {110, 90});
    // With the visual grown to 1, a seated figure of 200 by 420 shows at 120 by 252.
    aryaSeat->SetLocalScale({0.6f, 0.6f, 1});
    nedSeat->SetLocalScale({0.6f, 0.6f, 1});
    boat->visualContainer = visual;
    boat->levelActor = a.level;
    boat->lavaPiece = lavaPiece;
    // Once big enough, the boat sails here and becomes a child of this point, so it floats along
    // with it.
    boat->helmetBoatRef = Point(root, "HelmetBoatRef", {60, -560});
    boat->helmetBoatRef2 = Point(root, "HelmetBoatRef2", {100, -580}, 4);
    boat->pinchOfficer = pinch;
    boat->enlargeSound = Source(a, "quest15_enlarge", 2.0f, true);
    boat->placementSound = Source(a, "quest15_boat_place");
    // The helmet needs this link to swap its own picture for the boat on landing; until then the
    // boat stays hidden.
    helmet->helmetBoat = boatObject;

    boat->aryaActor = Quest15Figure<game::QuestForZorbelDragon15_AryaActor>(a, "Arya", {-450, -90}, aryaSeat);
    // Kept in a variable of its own type because the wow sound is set on Ned but not on Arya.
    auto* ned = Quest15Figure<game::QuestForZorbelDragon15_NedActor>(a, "Ned", {-300, -90}, nedSeat);
    ned->wowSound = Source(a, "quest15_ned_wow");
    boat->nedActor = ned;
}

}  // namespace

void RegisterQuestForZorbelDragon15(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon15", BuildQuestForZorbelDragon15);
    // The scene and its solution share one name. The first wait lets the helmet land, as there is
    // no boat to pinch before that; the last one ends on Arya's smile, which comes 0.3 s before
    // "getInBoat" is completed.
    content::RegisterSolution("QuestForZorbelDragon15",
                              "tap Helmet\nwaitfor HelmetBoat\npinch HelmetBoat 100 600 0.5\nwaitfor AryaMouth2\n");
}

}  // namespace stories
