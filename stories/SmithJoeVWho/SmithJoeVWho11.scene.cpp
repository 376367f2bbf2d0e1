// A back street: the door Eddie Baddie will come through on the left, four barrels on the right,
// the sewer cover in the middle with the brute beside it, Smith and Joe at the bottom left.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho11.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the objects first and links them as soon as both ends exist: the door is made before the
// brute, so its references to him and to Eddie are filled in later. The order of creation also
// matters for drawing, as Eddie comes before the door that covers him and the sewer hole before
// its cover.
void BuildSmithJoeVWho11() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 11, "vwho11_street", {});
    Transform* root = a.root;

    // Eddie waits behind the door, drawn under it.
    GameObject* eddieObject = Picture(root, "EddieBaddie", {-250, 120}, {170, 300}, false);
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho11_EddieBaddieActor>();
    eddie->levelActor = a.level;
    eddie->appearRef = Point(root, "EddieAppearRef", {-250, -180});
    GameObject* bullet = Picture(eddieObject->transform(), "EddieBullet", {70, 40}, {26, 14}, false);
    game::smithjoevwho::SetPictureOn(bullet, false);
    eddie->bullet = bullet;
    eddie->shootSound = Source(a, "vwho11_shoot");

    GameObject* door = Group(root, "Door", {-250, 100}, {260, 420});
    auto* doorActor = door->AddComponent<game::SmithJoeVWho11_DoorActor>();
    doorActor->doorClosed = Picture(door->transform(), "DoorClosed", {}, {260, 420}, false);
    // The closed door spans -130 to 130 across the group; this strip spans -135 to -95, so it
    // stands at the left edge and leaves the doorway clear.
    doorActor->doorOpen = Hidden(Picture(door->transform(), "DoorOpen", {-115, 0}, {40, 420}, false));
    doorActor->levelActor = a.level;
    // Replaces the default of 5 s and is the time the player has to place three barrels.
    doorActor->openDelay = 9.0f;
    doorActor->horrorSound = Source(a, "vwho11_horror", 2.0f);
    // Slots against the door, bottom first; a fourth beside the stack.
    GameObject* slots = Group(root, "BarrelSlots", {}, {10, 10});
    // The parent sits at the root's origin, so these are root coordinates. The stacked slots are
    // 135 apart, which leaves a gap of 5 between barrels 130 high. Array order becomes child
    // order, and so the order of filling.
    const Vector2 slotAt[] = {{-250, -40}, {-250, 95}, {-250, 230}, {-100, -40}};
    for (int i = 0; i < 4; ++i) Point(slots->transform(), "BarrelSlot" + std::to_string(i + 1), slotAt[i]);
    doorActor->barrelPosContainer = slots->transform();

    GameObject* sewer = Picture(root, "SewerHole", {120, -420}, {240, 90}, false);
    // It spans y -480 to -400 and x 10 to 230, which takes in both heroes' jumpRef2 points.
    GameObject* holeMask = Group(root, "HoleMask", {120, -440}, {220, 80});
    // Larger than the hole by 5 on each side, so it hides the hole until the brute lifts it.
    GameObject* cover = Picture(root, "SewerCover", {120, -420}, {250, 100}, false);
    (void)sewer;

    GameObject* bruteObject = Group(root, "Brute", {400, -230}, {200, 330});
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho11_BruteActor>();
    brute->brute1 = Picture(bruteObject->transform(), "BruteStanding", {}, {200, 330}, false);
    brute->brute2 = Hidden(Picture(bruteObject->transform(), "BruteLifting", {}, {200, 330}, false));
    brute->sewerOpenRef = Point(root, "SewerOpenRef", {260, -300});
    brute->sewerCower = cover;
    brute->changeLayerOrderDelay = 0.2f;
    brute->levelActor = a.level;
    brute->sewerCoverSound = Source(a, "vwho11_sewer_cover");
    doorActor->bruteActor = brute;
    doorActor->eddieBaddieActor = eddie;

    const char* heroes[] = {"Smith", "Joe"};
    const Vector2 heroAt[] = {{-330, -650}, {-150, -650}};
    game::SmithJoeVWho11_SmithAndJoeActor* hero[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::string n = heroes[i];
        GameObject* go = Group(root, n, heroAt[i], {150, 260});
        auto* h = go->AddComponent<game::SmithJoeVWho11_SmithAndJoeActor>();
        h->pos1 = Picture(go->transform(), n + "Standing", {}, {150, 260}, false);
        h->pos2 = Hidden(Picture(go->transform(), n + "Fallen", {0, -80}, {260, 100}, false));
        h->jumpRef1 = Point(root, n + "JumpRef1", {60.0f + 80.0f * i, -150});
        h->jumpRef2 = Point(root, n + "JumpRef2", {80.0f + 80.0f * i, -470});
        h->holeMask = holeMask->transform();
        h->setLayerOrderDelay = 0.5f;
        h->levelActor = a.level;
        h->fallSound = Source(a, "vwho11_fall");
        h->jumpFlySound = Source(a, "vwho11_jump");
        // Pushed in the order of the heroes array, so entry 0 is Smith and entry 1 is Joe, as
        // ShootThem expects.
        eddie->bulletTargets.push_back(Point(root, n + "HitPoint", {heroAt[i].x, heroAt[i].y + 40}));
        hero[i] = h;
    }
    // Both actors get the same pair in the same order: Smith is first to jump and first to be
    // shot.
    brute->smithAndJoeActor1 = eddie->smithAndJoeActor1 = hero[0];
    brute->smithAndJoeActor2 = eddie->smithAndJoeActor2 = hero[1];

    // All the barrels share this one target at the door's centre; the slot is chosen only
    // afterwards, in GetInformedBarrelPlaced.
    GameObject* doorTarget = Point(root, "DoorTarget", {-250, 100})->gameObject();
    const Vector2 barrelAt[] = {{260, -560}, {410, -560}, {260, -710}, {410, -710}};
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Picture(root, "Barrel" + std::to_string(i + 1), barrelAt[i], {130, 130});
        auto* object = Touchable(go, Kind::DragAndDrop);
        object->targetObject = doorTarget;
        object->targetPointAcceptableDistance = 220.0f;
        object->getBackToStartPoint = true;
        go->AddComponent<game::SmithJoeVWho11_BarrelActor>()->doorActor = doorActor;
    }
}

}  // namespace

void RegisterSmithJoeVWho11(SceneRegistry& registry) {
    // The script finds objects by the names given in the builder, so renaming a barrel, DoorTarget
    // or BruteLifting means changing it too. BruteLifting shows only after the 9 s timer and the
    // brute's 0.3 s move.
    registry.Register("SmithJoeVWho11", BuildSmithJoeVWho11);
    // Three barrels against the door before its timer runs out; the brute then does the rest.
    content::RegisterSolution("SmithJoeVWho11", "drag Barrel1 DoorTarget\ndrag Barrel2 DoorTarget\n"
                                                "drag Barrel3 DoorTarget\nwaitfor BruteLifting\n");
}

}  // namespace stories
