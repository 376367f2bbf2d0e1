// A road to the UFO under falling rocks: Smith on the left, four aliens spread over the road, all
// running for the UFO at the top. Smith shoots once, the torch on the left burns one alien, and
// the hammer on the right opens the crack in the right-hand lane, where two aliens run.
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion20_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion20_FallingRockActor.h"
#include "stories/AlienInvasion/AlienInvasion20_FireActor.h"
#include "stories/AlienInvasion/AlienInvasion20_HammerActor.h"
#include "stories/AlienInvasion/AlienInvasion20_HoleActor.h"
#include "stories/AlienInvasion/AlienInvasion20_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion20_UfoActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the level in dependency order. The UFO, the hole and Smith come before the aliens,
// because each alien stores pointers to all three; Smith's target list and the UFO's list of
// competitors are completed afterwards, once the aliens exist.
void BuildAlienInvasion20() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 20, "alien20_road", {"reachedUfo"});
    Transform* root = a.root;

    GameObject* ufoObject = Picture(root, "Ufo", {0, 560}, {360, 200}, false);
    auto* ufo = ufoObject->AddComponent<game::AlienInvasion20_UfoActor>();
    ufo->levelActor = a.level;
    ufo->flyTarget = Point(root, "UfoFlyTarget", {0, 1250});
    ufo->ufoFlySound = Source(a, "alien20_ufo_fly", 2.0f);

    // The crack lies in the right-hand lane, where the third and second aliens run one behind the
    // other.
    GameObject* holeObject = Group(root, "Hole", {225, -160}, {200, 110});
    auto* hole = holeObject->AddComponent<game::AlienInvasion20_HoleActor>();
    hole->smallCrack = Picture(holeObject->transform(), "SmallCrack", {}, {200, 60}, false);
    // Starts hidden, with the small crack showing in the same place; the solution script waits for
    // this picture by name after tapping the hammer.
    hole->bigCrack = Hidden(Picture(holeObject->transform(), "BigCrack", {}, {200, 110}, false));
    hole->holePos = Point(root, "HolePos", {225, -160});
    hole->mask = Group(root, "HoleMask", {225, -200}, {200, 110})->transform();
    hole->fallPos = Point(root, "HoleFallPos", {225, -330});

    GameObject* smithObject = Picture(root, "Smith", {-420, -860}, {150, 220});
    auto* smithTouch = Touchable(smithObject, Kind::Touch);
    auto* smith = smithObject->AddComponent<game::AlienInvasion20_SmithActor>();
    smith->relatedLevelTaskOfficer = a.tasks;
    // Longer than any alien's duration in the table below (11 to 18 s), so by these numbers Smith
    // is the slowest of the five competitors.
    smith->goDuration = 20.0f;
    smith->ufo = ufoObject->transform();
    smith->runSmith = Picture(smithObject->transform(), "SmithRunning", {}, {150, 220}, false);
    smith->standSmith = Hidden(Picture(smithObject->transform(), "SmithStanding", {}, {150, 220}, false));
    smith->shootArm = Picture(smithObject->transform(), "SmithArm", {50, 30}, {90, 24}, false)->transform();
    smith->hitSign = Hidden(Picture(smithObject->transform(), "SmithHitSign", {110, 60}, {60, 60}, false));
    smith->meteorAmbientSound = Source(a, "alien20_meteor_ambient", 20.0f, true);
    smith->gunShotSound = Source(a, "alien20_gun_shot");

    struct Runner {
        const char* name;
        Vector2 at;
        float seconds;
    };
    // Start points and run times. Alien2 and Alien3 stand on one straight line that passes through
    // the hole to the UFO: from (300, -400) to (0, 560), a quarter of the way is (225, -160),
    // exactly the hole's position, and from (435, -832) it is about 48% of the way. At an even
    // pace their centres would get there after about 2.8 s and 8.7 s. Moving a start point, the
    // hole or the UFO alone breaks this alignment.
    const Runner runners[] = {{"Alien1", {-380, -620}, 13.0f},
                              {"Alien2", {435, -832}, 18.0f},
                              {"Alien3", {300, -400}, 11.0f},
                              {"Alien4", {-60, -760}, 14.0f}};
    std::vector<Ref<GameObject>> aliens;
    for (const Runner& r : runners) {
        GameObject* go = Group(root, r.name, r.at, {120, 160});
        auto* alien = go->AddComponent<game::AlienInvasion20_AlienActor>();
        // A std::string is needed here, since two C string literals or pointers cannot be joined
        // with +. The names built from it, such as Alien4Ashes, are also what the solution script
        // looks for.
        const std::string name = r.name;
        alien->levelActor = a.level;
        alien->ufo = ufoObject->transform();
        alien->gotShotRef = Point(root, name + "GotShotRef", r.at, 80.0f);
        alien->alien = Picture(go->transform(), name + "Picture", {}, {120, 160}, false);
        alien->ashes = Hidden(Picture(go->transform(), name + "Ashes", {0, -50}, {120, 60}, false));
        alien->holeRect = holeObject->rectTransform();
        alien->alienRect = go->rectTransform();
        alien->ufoGoDuration = r.seconds;
        // All four aliens share the one hole and the one Smith, including the two that start
        // outside the right-hand lane.
        alien->holeActor = hole;
        alien->smithActor = smith;
        alien->fireSound = Source(a, "alien20_burn");
        alien->fallHoleSound = Source(a, "alien20_fall_hole");
        // Each alien is recorded twice: its object here as a target for the shot and the flame,
        // and its transform below as a competitor of the UFO.
        aliens.push_back(go);
        ufo->competitors.push_back(go->transform());
    }
    // Smith is added after the loop, so he is the fifth and last competitor, behind the aliens in
    // table order.
    ufo->competitors.push_back(smithObject->transform());
    smithTouch->multipleTargetObjects = aliens;

    // Scenery only: the flame is a separate object, so dragging it leaves the torch standing.
    GameObject* torch = Picture(root, "Torch", {-420, 260}, {60, 200}, false);
    (void)torch;
    GameObject* flameObject = Picture(root, "Flame", {-420, 400}, {110, 140});
    auto* flameTouch = Touchable(flameObject, Kind::DragAndDrop);
    // The same four aliens that Smith can shoot, so either means can be spent on any of them.
    flameTouch->multipleTargetObjects = aliens;
    flameTouch->getBackToStartPoint = true;
    auto* flame = flameObject->AddComponent<game::AlienInvasion20_FireActor>();
    flame->fire = flameObject->transform();

    GameObject* hammerObject = Picture(root, "Hammer", {400, 180}, {110, 220});
    Touchable(hammerObject, Kind::Touch);
    auto* hammer = hammerObject->AddComponent<game::AlienInvasion20_HammerActor>();
    hammer->levelActor = a.level;
    hammer->holeActor = hole;
    // The three hit refs share one position and differ only in their last argument, so the hammer
    // stays over one spot between them; the lay ref is the one that takes it elsewhere.
    hammer->hammerHitRef1 = Point(root, "HammerHitRef1", {290, -40}, 40.0f);
    hammer->hammerHitRef2 = Point(root, "HammerHitRef2", {290, -40}, -50.0f);
    hammer->hammerHitRef3 = Point(root, "HammerHitRef3", {290, -40}, 15.0f);
    hammer->hammerLayOnTheGroundRef = Point(root, "HammerLayRef", {420, -260}, 90.0f);
    hammer->hitSound = Source(a, "alien20_hammer_hit");

    // Two rocks come down beside the road, one after the other.
    const Vector2 landings[] = {{-300, 120}, {380, -520}};
    const float delays[] = {2.0f, 5.0f};
    for (int i = 0; i < 2; ++i) {
        const std::string n = "Rock" + std::to_string(i + 1);
        GameObject* holder = Group(root, n + "Fall", {}, {10, 10});
        auto* rock = holder->AddComponent<game::AlienInvasion20_FallingRockActor>();
        rock->levelActor = a.level;
        // Start and landing share the same x, so the two refs lie on a vertical line: the first
        // rock's run from (-300, 1060) to (-300, 120), 940 units, with a fall duration of 1.2 s.
        rock->rockStartPosRef = Point(root, n + "StartRef", {landings[i].x, 1060});
        rock->rockEndPosRef = Point(root, n + "EndRef", landings[i], 120.0f);
        rock->rockShadowRef = Point(root, n + "ShadowRef", landings[i]);
        GameObject* shadow = Picture(root, n + "Shadow", landings[i], {140, 50}, false);
        // Scaled to zero, the shadow is there from the start but cannot be seen until its scale is
        // raised.
        shadow->transform()->SetLocalScale({0, 0, 0});
        rock->rockShadow = shadow->transform();
        // The rock hangs from the root, not from the small holder that carries the actor, so it
        // shares its parent with the refs and the shadow.
        rock->rock = Picture(root, n, {landings[i].x, 1060}, {120, 120}, false)->transform();
        rock->rockLastPos = Hidden(Picture(root, n + "Landed", landings[i], {130, 90}, false));
        rock->fallDuration = 1.2f;
        rock->nextFallDelay = delays[i];
        rock->hitSound = Source(a, "alien20_rock_hit");
    }
}

}  // namespace

// Registers the builder and its solution under the same key, so the two strings must change
// together. The script finds objects by the names given in the builder, so renaming Hammer, Flame
// or an alien there breaks it. Each waitfor names a picture that is built hidden, which makes the
// script hold until the previous step has shown its result.
void RegisterAlienInvasion20(SceneRegistry& registry) {
    registry.Register("AlienInvasion20", BuildAlienInvasion20);
    // The crack first (the right-hand lane comes to it in 8 s), the shot for the alien nearest to
    // Smith, the flame for the one in the middle; Smith's dash follows the last fall.
    content::RegisterSolution("AlienInvasion20",
                              "tap Hammer\nwaitfor BigCrack\ntap Smith\nwaitfor SmithHitSign\ndrag Flame Alien4\n"
                              "waitfor Alien4Ashes\n");
}

}  // namespace stories
