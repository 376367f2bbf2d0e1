// A sunny beach: four numbered ice-cream tubs on a cart in the middle, an empty cone for each
// hero below them, Smith and Joe at the bottom, a folded beach umbrella lying at the top right
// that slides to its stand in the middle.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Shared by the builder and the registered solution, so the stand, UmbrellaRef and the end of the
// solution's drag keep the same x.
constexpr Vector2 kUmbrellaStand{-40, 330};

// Builds in order of need: the tubs and the umbrella come first because every cone refers to them,
// and the umbrella's own links to the cones are filled in at the end of each hero's pass.
void BuildSmithJoeVWho20() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 20, "vwho20_beach", {});
    Transform* root = a.root;

    Picture(root, "IceCreamCart", {0, -60}, {960, 200}, false);
    std::vector<Ref<GameObject>> tubs;
    // The tubs sit 230 apart around the middle, at x -345, -115, 115 and 345.
    for (int flavour = 0; flavour < 4; ++flavour) {
        // Fill parses this name back into a number, so renaming a tub changes its flavour.
        const std::string n = std::to_string(flavour);
        // Named by its flavour; its picture carries the number.
        tubs.push_back(Picture(root, n, {-345.0f + 230.0f * flavour, -20}, {170, 130}, false));
    }
    // The position in this list is the flavour, so its order has to match the tub names, and
    // ReferencesSet asks for at least four entries.
    const std::vector<Color> colours = {{1.0f, 0.95f, 0.85f, 1}, {0.55f, 0.3f, 0.15f, 1}, {1.0f, 0.6f, 0.75f, 1},
                                        {0.6f, 0.9f, 0.5f, 1}};

    // Starts out empty; Open moves the shade and the umbrella top here.
    GameObject* shadeLayer = Group(root, "ShadeLayer", {}, {10, 10});
    GameObject* umbrellaStand = Picture(root, "UmbrellaStand", {kUmbrellaStand.x, kUmbrellaStand.y - 200}, {20, 300}, false);
    (void)umbrellaStand;

    GameObject* umbrellaObject = Picture(root, "Umbrella", {380, 560}, {300, 80});
    Touchable(umbrellaObject, Kind::Slide);
    auto* umbrella = umbrellaObject->AddComponent<game::SmithJoeVWho20_UmbrellaActor>();
    // At the umbrella's own height of 560, because a slide changes only x. The way from 380 to -40
    // is 420 layout units, and the umbrella opens shortly before the end of it.
    umbrella->umbrellaRef = Point(root, "UmbrellaRef", {kUmbrellaStand.x, 560});
    umbrella->shadowParent = shadeLayer->transform();
    // The top and the shade are children of the umbrella, so they travel with it until Open gives
    // them their new parent.
    umbrella->top = Picture(umbrellaObject->transform(), "UmbrellaTop", {-150, 0}, {40, 40}, false)->transform();
    umbrella->shadow = Hidden(Picture(umbrellaObject->transform(), "UmbrellaShade", {0, -40}, {900, 260}, false));
    umbrella->slideCoefficient = 1.0f;
    umbrella->distanceTreshold = 30.0f;
    umbrella->levelActor = a.level;
    umbrella->processSound = Source(a, "vwho20_umbrella_open");

    const char* heroes[] = {"Smith", "Joe"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = heroes[i];
        // Mirrors the layout: Smith stands at x -360 and Joe at 360, while the minus sign on the
        // arm offsets turns both arms towards the middle, at 80 for Smith and -80 for Joe.
        const float side = i == 0 ? -1.0f : 1.0f;
        GameObject* heroObject = Group(root, n, {side * 360, -640}, {200, 320});
        auto* hero = heroObject->AddComponent<game::SmithJoeVWho20_SmithAndJoeActor>();
        Transform* h = heroObject->transform();
        Picture(h, n + "Body", {}, {170, 300}, false);
        const auto faces = Looks(h, {n + "FaceHappy", n + "FaceSad"}, {0, 110}, {80, 60});
        hero->arm = Picture(h, n + "Arm", {-side * 80, 0}, {40, 120}, false);
        // A group rather than a picture, since it also carries the eating scoops added below;
        // showing or hiding it takes arm and scoops together.
        hero->armEat = Hidden(Group(h, n + "ArmEating", {-side * 60, 90}, {40, 120}));
        Picture(hero->armEat->transform(), n + "ArmEatingPicture", {}, {40, 120}, false);
        hero->eatFrequency = 0.3f;
        hero->umbrellaActor = umbrella;
        hero->levelActor = a.level;
        hero->eatSound = Source(a, "vwho20_eat");
        Transform* hand = Point(h, n + "Hand", {-side * 80, 70});

        GameObject* coneObject = Picture(root, n + "Cone", {side * 200, -420}, {80, 140});
        auto* coneTouch = Touchable(coneObject, Kind::DragAndDrop);
        // Every tub is accepted for both cones; whether Joe got the right one is decided later, in
        // Fill.
        coneTouch->multipleTargetObjects = tubs;
        coneTouch->targetPointAcceptableDistance = 120.0f;
        coneTouch->getBackToStartPoint = true;
        // Fill reads this object as the hand and puts the filled cone under it.
        coneTouch->getBackPosObject = hand->gameObject();
        auto* cone = coneObject->AddComponent<game::SmithJoeVWho20_IceCreamActor>();
        Transform* c = coneObject->transform();
        GameObject* balls = Hidden(Group(c, n + "Scoops", {0, 90}, {90, 150}));
        GameObject* eating = Group(hero->armEat->transform(), n + "EatingScoops", {0, 80}, {60, 100});
        // Scoops are stacked upwards, so child 2 is the top one, at 80 on the cone and 56 on the
        // eating arm. EatIceCream starts with child 2 and relies on this order to eat from the top
        // down.
        for (int s = 0; s < 3; ++s) {
            Picture(balls->transform(), n + "Scoop" + std::to_string(s + 1), {0, 40.0f * s}, {90, 70}, false);
            Picture(eating->transform(), n + "EatingScoop" + std::to_string(s + 1), {0, 28.0f * s}, {60, 45}, false);
        }
        cone->iceCreamBalls = balls->transform();
        cone->eatingIceCreamBalls = eating->transform();
        cone->iceCreamMelted = Hidden(Picture(c, n + "Melted", {0, 20}, {120, 60}, false));
        cone->iceCreamColors = colours;
        cone->relatedFace1 = faces[0];
        cone->relatedFace2 = faces[1];
        cone->meltDuration = 4.0f;
        // Only the second hero's cone, Joe's, can lose the level through its flavour.
        cone->joeIceCream = i == 1;
        cone->levelActor = a.level;
        cone->umbrellaActor = umbrella;
        cone->ownerSmithAndJoeActor = hero;
        cone->getIceCreamSound = Source(a, "vwho20_scoop");
        // Hero and cone share the same scoop groups: Fill tints them and shows those on the cone,
        // and EatIceCream hides them one by one.
        hero->iceCreamBalls = cone->iceCreamBalls;
        hero->iceCreamBallsEat = cone->eatingIceCreamBalls;
        (i == 0 ? umbrella->iceCreamActor1 : umbrella->iceCreamActor2) = cone;
    }
}

}  // namespace

// In the solution both cones come before the umbrella. The melt clock starts when the second cone
// is filled, which leaves 4 seconds for the slide to finish.
void RegisterSmithJoeVWho20(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho20", BuildSmithJoeVWho20);
    // Any flavour for Smith, tub 3 for Joe, and the umbrella slid to its stand before they melt.
    content::RegisterSolution("SmithJoeVWho20", "drag SmithCone 1\ndrag JoeCone 3\ndrag Umbrella " +
                                                    ScreenPoint({kUmbrellaStand.x, 560}) + " 0.6\n" +
                                                    "waitfor UmbrellaShade\n");
}

}  // namespace stories
