// A field at night: a UFO hovers at the top charging a laser bomb aimed at Smith, who stands at
// the bottom left. A young tree grows in the middle, below the UFO; far off, another UFO burns
// the ground.
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion14_FlyOfficer.h"
#include "stories/AlienInvasion/AlienInvasion14_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion14_TreeActor.h"
#include "stories/AlienInvasion/AlienInvasion14_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion14_UfoLevelProcessOfficer.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The UFO, Smith and the tree refer to one another in a ring, so each is created first and the
// links back, ufo->smithActor and smith->treeActor, are set once the other side exists.
void BuildAlienInvasion14() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 14, "alien14_field", {"UfoIsCaptured"});
    Transform* root = a.root;

    GameObject* farUfo = Picture(root, "FarUfo", {380, 760}, {200, 80}, false);
    // The far UFO and the bird are handed no reference to the level or its main actors.
    auto* farUfoActor = farUfo->AddComponent<game::AlienInvasion14_UfoActor>();
    farUfoActor->laser = Hidden(Picture(farUfo->transform(), "FarUfoLaser", {0, -160}, {20, 240}, false));
    farUfoActor->laserHit = Hidden(Picture(farUfo->transform(), "FarUfoLaserHit", {0, -290}, {80, 40}, false));
    GameObject* bird = Picture(root, "Bird", {-480, 820}, {60, 40}, false);
    auto* flight = bird->AddComponent<game::AlienInvasion14_FlyOfficer>();
    flight->flyRef = Point(root, "BirdFlyRef", {-100, 860});
    flight->flySequenceTime = 3.0f;
    flight->flyDelay = 0.5f;

    GameObject* ufoObject = Picture(root, "Ufo", {0, 520}, {500, 200}, false);
    Transform* u = ufoObject->transform();
    auto* ufo = ufoObject->AddComponent<game::AlienInvasion14_UfoLevelProcessOfficer>();
    ufo->levelActor = a.level;
    Picture(u, "UfoGlass", {0, 80}, {220, 140}, false);
    ufo->brokenGlass = Hidden(Picture(u, "UfoGlassBroken", {0, 80}, {220, 140}, false));
    ufo->alien1 = Picture(u, "UfoAlien", {0, 80}, {100, 110}, false);
    ufo->alien2 = Hidden(Picture(u, "UfoAlienStunned", {0, 80}, {100, 110}, false));
    ufo->smithAndAlien3 = Hidden(Picture(u, "SmithHoldingAlien", {0, 90}, {200, 160}, false));
    ufo->laserHitSign = Hidden(Picture(root, "LaserHitSign", {-350, -600}, {200, 200}, false));
    GameObject* bomb = Picture(root, "LaserBomb", {0, 380}, {120, 120}, false);
    // At zero scale the bomb is out of sight although it is not hidden, and it can grow on the
    // spot, as LaserBombRef lies at the same point.
    bomb->transform()->SetLocalScale({0, 0, 0});
    ufo->laserBomb = bomb->transform();
    ufo->laserBombRef = Point(root, "LaserBombRef", {0, 380});
    ufo->laser = Hidden(Picture(root, "Laser", {-175, -110}, {40, 1100}, false))->transform();
    ufo->laser->SetLocalEulerAngles({0, 0, 18});
    // The charge sound below is created with the same 6 s, so change the two together.
    ufo->laserBombLifeTime = 6.0f;
    ufo->glassBreakSound = Source(a, "alien14_glass_break");
    ufo->laserSound = Source(a, "alien14_laser_charge", 6.0f);

    GameObject* smithObject = Group(root, "Smith", {-350, -650}, {160, 300});
    // The group has no picture of its own, and those inside it are made with touch off; this image
    // gives Smith an area that catches the touch.
    smithObject->AddComponent<Image>()->raycastTarget = true;
    auto* smithTouch = Touchable(smithObject, Kind::Touch);
    smithTouch->relatedLevelTaskOfficer = a.tasks;
    auto* smith = smithObject->AddComponent<game::AlienInvasion14_SmithActor>();
    Transform* s = smithObject->transform();
    smith->smith1 = Picture(s, "SmithAiming", {}, {160, 300}, false);
    smith->smithRun = Hidden(Picture(s, "SmithClimbing", {}, {160, 300}, false));
    smith->smithDead = Hidden(Picture(s, "SmithDead", {0, -100}, {300, 100}, false));
    GameObject* flash = stories::alien::SeeThrough(Picture(s, "SmithHitSign", {110, 80}, {60, 60}, false));
    smith->hitSign = flash->transform();
    smith->bullet = Hidden(Picture(root, "Bullet", {-250, -560}, {30, 30}, false))->transform();
    // Hung on the UFO at the same local point as the glass, which is (0, 600) on the root.
    smith->bulletTarget = Point(u, "BulletTarget", {0, 80});
    smith->ufoActorLevelProcess = ufo;
    smith->gunShotSound = Source(a, "alien14_gun_shot");
    // The 1.5 s match the five climbing legs of 0.3 s each.
    smith->climbSound = Source(a, "alien14_climb", 1.5f);
    // Up the trunk, turning from side to side, then the jump into the UFO.
    struct Waypoint {
        Vector2 at;
        float facing;
    };
    // The order is the route. Points 0 to 4 are the legs up the trunk. The jump takes its height
    // from point 5 and its x from point 6, so he glides from (170, 320) to (0, 720), not through
    // (170, 720), and then drops into the UFO.
    const Waypoint climb[] = {{{60, -880}, 1},  {{110, -520}, -1}, {{190, -200}, 1}, {{110, 100}, -1},
                              {{170, 320}, 1}, {{170, 720}, 1},   {{0, 560}, 1}};
    for (int i = 0; i < 7; ++i) {
        Transform* p = Point(root, "SmithClimbRef" + std::to_string(i), climb[i].at);
        // The side he faces is stored as the x scale, where -1 mirrors the figure.
        p->SetLocalScale({climb[i].facing, 1, 1});
        smith->smithRefList.push_back(p);
    }
    ufo->smithActor = smith;

    // The tree grows from its foot.
    GameObject* treeObject = Picture(root, "Tree", {150, -900}, {160, 508});
    // With the pivot at the bottom, y = -900 is the foot and added height goes upwards only. The
    // top starts at -900 + 508 = -392.
    treeObject->rectTransform()->SetPivot({0.5f, 0.0f});
    // Starts switched off: the tree takes a slide only after the shot has broken the glass.
    Touchable(treeObject, Kind::Slide, false);
    auto* tree = treeObject->AddComponent<game::AlienInvasion14_TreeActor>();
    tree->levelActor = a.level;
    tree->tree = treeObject->transform();
    // Each unit of slide adds 1.2 units of height, so a slide of 300 adds 360.
    tree->stretchCoefficent = 1.2f;
    // Smith is called at 95 % of this height, 1235. From 508 that takes 727 more, or a slide of
    // about 606, and puts the top at 335, just above climb point 4 at 320. Moving the climb points
    // or changing this height affects that match.
    tree->targetScale = 1300.0f;
    tree->smithActor = smith;
    tree->treeStretchSound = Source(a, "alien14_tree_stretch");
    smith->treeActor = tree;
}

}  // namespace

void RegisterAlienInvasion14(SceneRegistry& registry) {
    registry.Register("AlienInvasion14", BuildAlienInvasion14);
    // The drag starts at the tree's middle, y = -646, and covers up to 996 units, more than the
    // 606 or so that are needed. The tree must not be dragged before the glass breaks, hence the
    // first wait.
    content::RegisterSolution("AlienInvasion14", "tap Smith\nwaitfor UfoGlassBroken\ndrag Tree " +
                                                     ScreenPoint({150, 350}) + " 1.0\nwaitfor SmithHoldingAlien\n");
}

}  // namespace stories
