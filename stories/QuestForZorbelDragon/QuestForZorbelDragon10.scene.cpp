// A bay seen from the shore: a boat is moored out on the water to a cleat on the right, Arya and
// Ned wait on the sand, and the wind dragon sits on a cliff top on the left. Brant's army marches
// in from the left; the boat must be off before it can do anything.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_ArmyActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_BoatActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_CleatActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_WindDragon.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// A marked spot with a size, for the scale its marker gives.
Transform* ScaledPoint(Transform* parent, const std::string& name, Vector2 at, float scale) {
    Transform* t = Point(parent, name, at);
    t->SetLocalScale({scale, scale, 1.0f});
    return t;
}

void BuildQuestForZorbelDragon10() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 10, "quest10_bay", {"boatGone"});
    Transform* root = a.root;
    Picture(root, "Sea", {0, 200}, {1080, 900}, false);
    Picture(root, "Shore", {0, -640}, {1080, 640}, false);

    // The boat out on the water, small with the distance; its two seats.
    GameObject* boatObject = Picture(root, "Boat", {330, 160}, {420, 200}, false);
    Transform* bt = boatObject->transform();
    bt->SetLocalScale({0.6f, 0.6f, 1.0f});
    auto* boat = boatObject->AddComponent<game::QuestForZorbelDragon10_BoatActor>();
    boat->levelActor = a.level;
    boat->frontLandRef = ScaledPoint(root, "BoatFrontLandRef", {180, -280}, 1.0f);
    boat->midRef = ScaledPoint(root, "BoatMidRef", {0, 260}, 0.8f);
    boat->midRef2 = Point(root, "BoatMidRef2", {80, 280});
    boat->outsiteTargetRef = Point(root, "BoatOutsideRef", {0, 1300});
    boat->goFrontLandDuration = 1.0f;
    boat->goMidDuration = 1.0f;
    boat->goOutsideDuration = 2.0f;
    boat->boatSound = Source(a, "quest10_boat");
    Transform* aryaSeat = Point(bt, "AryaSeat", {-90, 60});
    Transform* nedSeat = Point(bt, "NedSeat", {90, 60});

    GameObject* cleatObject = Picture(root, "Cleat", {420, -420}, {140, 110});
    Touchable(cleatObject, Kind::Touch, false);
    auto* cleat = cleatObject->AddComponent<game::QuestForZorbelDragon10_CleatActor>();
    cleat->levelActor = a.level;
    cleat->cleatON = Picture(cleatObject->transform(), "CleatRope", {0, 40}, {60, 160}, false);
    cleat->cleatOFF = Hidden(Picture(cleatObject->transform(), "CleatRopeCut", {0, 20}, {60, 60}, false));
    cleat->boatActor = boat;
    cleat->cutSound = Source(a, "quest10_cut");

    GameObject* aryaObject = Picture(root, "Arya", {-20, -560}, {180, 380}, false);
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon10_AryaActor>();
    arya->levelActor = a.level;
    arya->insideBoatRef = aryaSeat;
    arya->mouth1 = Picture(aryaObject->transform(), "AryaMouth1", {0, 120}, {60, 24}, false);
    arya->mouth2 = Hidden(Picture(aryaObject->transform(), "AryaMouth2", {0, 120}, {60, 30}, false));
    arya->getInBoatDuration = 0.5f;
    arya->inBoatParentingDelay = 0.6f;
    arya->boatActor = boat;
    arya->placementSound = Source(a, "quest10_get_in");
    GameObject* nedObject = Picture(root, "Ned", {180, -580}, {180, 360}, false);
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon10_NedActor>();
    ned->levelActor = a.level;
    ned->insideBoatRef = nedSeat;
    ned->mouth1 = Picture(nedObject->transform(), "NedMouth1", {0, 110}, {60, 24}, false);
    ned->mouth2 = Hidden(Picture(nedObject->transform(), "NedMouth2", {0, 110}, {60, 30}, false));
    ned->getInBoatDuration = 0.5f;
    ned->inBoatParentingDelay = 0.6f;
    ned->placementSound = Source(a, "quest10_get_in");
    boat->aryaActor = arya;
    boat->nedActor = ned;

    // The wind dragon on the cliff; its place is on the sand behind the waiting boat.
    Picture(root, "Cliff", {-420, 150}, {240, 560}, false);
    GameObject* dragonObject = Picture(root, "WindDragon", {-420, 480}, {260, 220});
    Transform* d = dragonObject->transform();
    Transform* place = Point(root, "WindDragonPlace", {0, -180});
    auto* dragonTouch = Touchable(dragonObject, Kind::Touch);
    dragonTouch->targetObject = place->gameObject();
    dragonTouch->targetPointAcceptableDistance = 150.0f;
    dragonTouch->getBackToStartPoint = true;
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon10_WindDragon>();
    dragon->levelActor = a.level;
    dragon->touchProcess = true;
    dragon->placementPosRef = place;
    dragon->head = Picture(d, "WindDragonHead", {0, 90}, {140, 120}, false)->transform();
    dragon->headWindingRef1 = Point(d, "WindDragonHeadRef1", {0, 90}, -20);
    dragon->headWindingRef2 = Point(d, "WindDragonHeadRef2", {0, 90}, 10);
    dragon->mouth1 = Picture(dragon->head.get(), "WindDragonMouth1", {0, 30}, {50, 20}, false);
    dragon->mouth2 = Hidden(Picture(dragon->head.get(), "WindDragonMouth2", {0, 30}, {50, 40}, false));
    dragon->wind = Picture(d, "Wind", {0, 170}, {160, 140}, false)->transform();
    dragon->boatActor = boat;
    dragon->windingSound = Source(a, "quest10_wind");
    arya->windDragon = dragon;

    // The army on the left, off screen, and where each marcher stops.
    GameObject* armyObject = Group(root, "Army");
    auto* army = armyObject->AddComponent<game::QuestForZorbelDragon10_ArmyActor>();
    army->levelActor = a.level;
    struct March {
        const char* name;
        float fromX, toX;
        Ref<Transform>* marcher;
        Ref<Transform>* ref;
    } marches[] = {{"Viking1", -700, -460, &army->viking1, &army->viking1Ref},
                   {"Viking2", -820, -340, &army->viking2, &army->viking2Ref},
                   {"Viking3", -940, -220, &army->viking3, &army->viking3Ref},
                   {"Brant", -1080, -400, &army->brant, &army->brantRef}};
    for (const March& m : marches) {
        const float y = std::string(m.name) == "Brant" ? -700.0f : -620.0f;
        *m.marcher = Picture(root, m.name, {m.fromX, y}, {150, 300}, false)->transform();
        *m.ref = Point(root, std::string(m.name) + "Ref", {m.toX, y});
    }
    army->travelDuration = 2.5f;
    army->gotOnLandDelayViking1 = 1.0f;
    army->gotOnLandDelayViking2 = 1.4f;
    army->gotOnLandDelayViking3 = 1.8f;
    army->gotOnLandDelayBrant = 2.2f;
    army->cleatActor = cleat;
    army->armySound = Source(a, "quest10_army", 2.5f);
}

}  // namespace

void RegisterQuestForZorbelDragon10(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon10", BuildQuestForZorbelDragon10);
    // The cleat answers once the army stands; the dragon is carried once Arya sits in the boat,
    // and then blows it away.
    content::RegisterSolution("QuestForZorbelDragon10",
                              "while QuestForZorbelDragon10\ntap Cleat\ndrag WindDragon WindDragonPlace\n"
                              "tap WindDragon\nwait 0.3\nend\n");
}

}  // namespace stories
