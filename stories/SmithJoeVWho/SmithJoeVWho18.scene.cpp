// A boiler room: Smith behind a crate on the left and Eddie behind one on the right shooting at
// each other under a steam pipe; Joe asleep on the floor between them, a glass of water on the
// shelf above him, a crossbow on the floor at the bottom right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// One gunman behind his crate at `at`; `side` is -1 on the left, 1 on the right. Bullets fly across to
// the wall behind the other one.
void Level18Gunman(game::SmithJoeVWho18_Gunman* g, Transform* root, const std::string& n, Vector2 at, float side) {
    Transform* t = g->transform();
    const float x = at.x, y = at.y;
    Picture(t, n + "Body", {}, {170, 300}, false);
    // Relative to the gunman and pointing at the opponent: side -1 gives x = 90, side 1 gives x =
    // -90.
    const Vector2 armAt{-side * 90, 60};
    g->gunArm = Picture(t, n + "GunArm", armAt, {110, 40}, false)->transform();
    // These points hang on the root, not on the arm, so they stay put while the arm moves between
    // them; that is why x and y are added. For Smith at (-400, 120) the arm rests at (-310, 180),
    // which is RecoilRef2, and kicks back 15 to (-325, 180).
    g->recoilRef1 = Point(root, n + "RecoilRef1", {x + armAt.x + side * 15, y + armAt.y});
    g->recoilRef2 = Point(root, n + "RecoilRef2", {x + armAt.x, y + armAt.y});
    // A child of the arm, so it follows the recoil, and FireBullets picks up its current position
    // for each shot.
    g->muzzle = Point(g->gunArm, n + "Muzzle", {-side * 60, 0});
    g->fireEffect = Hidden(Picture(g->gunArm, n + "Flash", {-side * 80, 0}, {50, 40}, false));
    // Under the root, so the arm's recoil does not drag a bullet in flight.
    g->bullet = Picture(root, n + "Bullet", {x + armAt.x, y + armAt.y}, {24, 12}, false);
    GameObject* targets = Group(root, n + "BulletTargets", {}, {10, 10});
    // Beyond the opponent: Smith's bullets end at x = 500 while Eddie stands at 400, and Eddie's
    // end at -500.
    const float across = -side * 500.0f;
    // The order of creation is the order of fire. For y = 120 the heights are 230, 150 and 290, so
    // successive shots differ.
    Point(targets->transform(), n + "BulletTarget1", {across, y + 110});
    Point(targets->transform(), n + "BulletTarget2", {across, y + 30});
    Point(targets->transform(), n + "BulletTarget3", {across, y + 170});
    g->bulletTargets = targets->transform();
    g->bulletTravelDuration = 0.3f;
    g->recoilDuration = 0.08f;
    Picture(root, n + "Crate", {x - side * 20, y - 100}, {220, 160}, false);
}

// Built roughly from the end of the chain to its start, so that most references can be set as soon
// as an actor exists. Two point forward and are filled in later: the smoke's eddieActor and Joe's
// crossbowActor.
void BuildSmithJoeVWho18() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 18, "vwho18_boiler", {});
    Transform* root = a.root;

    Picture(root, "SteamPipe", {0, 560}, {1000, 60}, false);
    GameObject* smokeObject = Group(root, "Smoke", {-100, 520}, {200, 200});
    auto* smoke = smokeObject->AddComponent<game::SmithJoeVWho18_SmokeActor>();
    // The clouds sit in a hidden inner group, which must remain the first child of Smoke because
    // Smoked shows child 0. Anything added to Smoke before it would be shown instead.
    GameObject* steam = Hidden(Group(smokeObject->transform(), "Steam", {}, {200, 200}));
    smoke->smoke1 = Picture(steam->transform(), "SteamPuff1", {-60, -40}, {140, 120}, false)->transform();
    smoke->smoke2 = Picture(steam->transform(), "SteamPuff2", {40, -90}, {160, 140}, false)->transform();
    smoke->smoke3 = Picture(steam->transform(), "SteamPuff3", {0, -170}, {200, 160}, false)->transform();
    // The shortest of the three sets the wait for the win: 16 steps of 0.2 s, or 3.2 s after the
    // arrow lands.
    smoke->frequency1 = 0.2f;
    smoke->frequency2 = 0.25f;
    smoke->frequency3 = 0.3f;
    smoke->levelActor = a.level;
    smoke->steamSound = Source(a, "vwho18_steam", 3.0f);

    GameObject* smithObject = Group(root, "Smith", {-400, 120}, {170, 300});
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho18_SmithActor>();
    // The position has to repeat the one given to the group above, since the helper works out the
    // root-level points from it. Changing just one of them would separate the arm from its recoil
    // points.
    Level18Gunman(smith, root, "Smith", {-400, 120}, -1.0f);
    GameObject* eddieObject = Group(root, "Eddie", {400, 120}, {170, 300});
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho18_EddieActor>();
    Level18Gunman(eddie, root, "Eddie", {400, 120}, 1.0f);
    // The order counts: Cry replaces the first face with the second.
    const auto faces = Looks(eddieObject->transform(), {"EddieFaceAngry", "EddieFaceCrying"}, {0, 110}, {80, 60});
    eddie->face1 = faces[0];
    eddie->face2 = faces[1];
    eddie->levelActor = a.level;
    eddie->gunShootsSound = Source(a, "vwho18_gunfight", 1.0f, true);
    eddie->crySound = Source(a, "vwho18_cry");
    smoke->eddieActor = eddie;

    GameObject* joeObject = Group(root, "Joe", {0, -560}, {300, 260});
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho18_JoeActor>();
    Transform* j = joeObject->transform();
    // Listed in the order the story uses them: WakeUp swaps the first for the second, ShootThePipe
    // the second for the third.
    const auto bodies = Looks(j, {"JoeAsleep", "JoeAwake", "JoeShooting"}, {}, {280, 240});
    joe->body1 = bodies[0];
    joe->body2 = bodies[1];
    joe->body3 = bodies[2];
    joe->crossBow2 = Hidden(Picture(j, "JoeCrossbow", {40, 80}, {120, 60}, false));
    // Inside the hidden crossbow, so it comes into view together with it when Joe starts to move.
    joe->arrow = Picture(joe->crossBow2->transform(), "JoeArrow", {0, 20}, {14, 90}, false);
    joe->arrowTarget = Point(root, "PipeTarget", {-100, 560});
    // Same x as PipeTarget, which puts Joe under the spot he hits; the steam group is centred
    // there too, 40 below the target.
    joe->shootPos = Point(root, "JoeShootPos", {-100, -470});
    joe->smokeActor = smoke;
    joe->smithActor = smith;
    joe->eddieActor = eddie;
    joe->levelActor = a.level;
    joe->shootSound = Source(a, "vwho18_crossbow");

    Picture(root, "Shelf", {-150, -330}, {260, 24}, false);
    GameObject* glassObject = Picture(root, "Glass", {-150, -270}, {80, 110});
    Touchable(glassObject, Kind::Touch);
    auto* glass = glassObject->AddComponent<game::SmithJoeVWho18_GlassActor>();
    // Equal to the glass's starting position, so the pour ends exactly where it began.
    glass->normalRef = Point(root, "GlassNormalRef", {-150, -270});
    glass->dropWaterRef = Point(root, "GlassPourRef", {-40, -360}, -110.0f);
    // Placed under the root, so it does not turn with the tilted glass; it shares Joe's x and lies
    // above him.
    glass->waterDrop = Hidden(Picture(root, "WaterDrop", {0, -440}, {60, 120}, false));
    glass->joeActor = joe;
    glass->levelActor = a.level;
    glass->waterPourSound = Source(a, "vwho18_pour");

    GameObject* crossbowObject = Picture(root, "Crossbow", {380, -760}, {170, 90});
    // Starts locked; WakeUp is what makes it interactable.
    auto* crossbowTouch = Touchable(crossbowObject, Kind::DragAndDrop, false);
    // The drop target, and also the place the crossbow glides to before its picture goes off. It
    // is fixed on the root, which works because Joe leaves his spot only after that glide.
    crossbowTouch->targetObject = Point(root, "JoeHands", {20, -500})->gameObject();
    // The crossbow starts about 444 away from the hands, far outside this distance, so it has to
    // be really carried to Joe.
    crossbowTouch->targetPointAcceptableDistance = 160.0f;
    crossbowTouch->getBackToStartPoint = true;
    auto* crossbow = crossbowObject->AddComponent<game::SmithJoeVWho18_CrossbowActor>();
    crossbow->joeActor = joe;
    joe->crossbowActor = crossbow;
}

}  // namespace

// Scene and solution are registered under the same name. The solution has to wait for JoeAwake
// before the drag because the crossbow is locked until then, and it ends on the crying face, which
// Cry shows just before it triggers the win.
void RegisterSmithJoeVWho18(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho18", BuildSmithJoeVWho18);
    // The water wakes Joe; the crossbow in his hands, he shoots the pipe.
    content::RegisterSolution("SmithJoeVWho18",
                              "tap Glass\nwaitfor JoeAwake\ndrag Crossbow JoeHands\nwaitfor EddieFaceCrying\n");
}

}  // namespace stories
