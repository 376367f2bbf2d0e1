// The Zorbel's lair: the big Zorbel on the right, Bubba in front of it, Smith walled in on the
// left; a barrel and a hammer lie on the floor.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba20_BarrelActor.h"
#include "stories/AgentBubba/AgentBubba20_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba20_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba20_HammerActor.h"
#include "stories/AgentBubba/AgentBubba20_SmithActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// A stretching arm: a picture growing out of its right end (the shoulder), leftwards.
GameObject* Ab20Arm(Transform* parent, const std::string& name, Vector2 shoulder, float width, float thickness,
                    bool shown) {
    GameObject* arm = Picture(parent, name, shoulder, {width, thickness}, false);
    // A resize leaves the pivot where it is, so with the pivot in the middle of the right edge
    // only the left end moves: going from width 120 to 440 pushes the hand 320 units out.
    arm->rectTransform()->SetPivot({1.0f, 0.5f});
    if (!shown) Hidden(arm);
    return arm;
}

// A reference of a rectangle's width only.
Transform* Ab20Width(Transform* parent, const std::string& name, float width) {
    return Group(parent, name, {}, {width, 10})->transform();
}

void BuildAgentBubba20() {
    // The task name has to stay the same string that AgentBubba20_BigZorbelActor::GetDestroyed
    // passes to CompleteTask, or the win would report a different task.
    ActorScreen a = BeginActorLevel(20, "agentbubba20_lair", {"BigZorbelEliminated"});
    Transform* root = a.root;
    Picture(root, "Floor", {0, -800}, {1080, 320}, false);

    // Bubba standing in the middle, his limbs and their two kicking poses.
    GameObject* bubba = Picture(root, "Bubba", {-80, -420}, {240, 400}, false);
    Transform* bt = bubba->transform();
    auto* b = bubba->AddComponent<game::AgentBubba20_BubbaActor>();
    // Limbs and heads are children of the body, so lifting or dropping Bubba's own transform
    // carries them along and the kicking loop only has to turn them.
    b->armFront = Picture(bt, "BubbaArmFront", {80, 40}, {50, 160}, false)->transform();
    b->armBack = Picture(bt, "BubbaArmBack", {-80, 40}, {50, 160}, false)->transform();
    b->legFront = Picture(bt, "BubbaLegFront", {45, -170}, {60, 160}, false)->transform();
    b->legBack = Picture(bt, "BubbaLegBack", {-45, -170}, {60, 160}, false)->transform();
    // Each pose sits at its limb's own position because only its angle is used. The front arm
    // swings between 20 and -40 degrees, the back arm mirrors it between -20 and 40.
    b->armFrontRef1 = Point(bt, "BubbaArmFrontRef1", {80, 40}, 20.0f);
    b->armFrontRef2 = Point(bt, "BubbaArmFrontRef2", {80, 40}, -40.0f);
    b->armBackRef1 = Point(bt, "BubbaArmBackRef1", {-80, 40}, -20.0f);
    b->armBackRef2 = Point(bt, "BubbaArmBackRef2", {-80, 40}, 40.0f);
    b->legFrontRef1 = Point(bt, "BubbaLegFrontRef1", {45, -170}, 15.0f);
    b->legFrontRef2 = Point(bt, "BubbaLegFrontRef2", {45, -170}, -25.0f);
    b->legBackRef1 = Point(bt, "BubbaLegBackRef1", {-45, -170}, -15.0f);
    b->legBackRef2 = Point(bt, "BubbaLegBackRef2", {-45, -170}, 25.0f);
    b->head1 = Picture(bt, "BubbaHeadScared", {0, 150}, {160, 140}, false);
    b->head2 = Hidden(Picture(bt, "BubbaHeadHappy", {0, 150}, {160, 140}, false));
    // The landing points hang on the root so that they stay put while Bubba moves towards them.
    // The first puts his picture's lower edge at -200 - 200 = -400, close to the top of a placed
    // barrel at -520 + 110 = -410.
    b->fallSuccessRef1 = Point(root, "BubbaOnBarrelRef", {-80, -200});
    b->fallSuccessRef2 = Point(root, "BubbaBounceRef", {-200, -440});
    b->fallFailRef = Point(root, "BubbaOnFloorRef", {-80, -600}, 90.0f);
    b->levelActor = a.level;

    // The big Zorbel: whole and beaten, its tears, the laser eye and the burst where things hit it.
    GameObject* zorbel = Group(root, "BigZorbel", {270, 180}, {440, 600});
    Transform* zt = zorbel->transform();
    auto* z = zorbel->AddComponent<game::AgentBubba20_BigZorbelActor>();
    z->bb1 = Picture(zt, "BigZorbelWhole", {}, {440, 600}, false);
    z->bb2 = Hidden(Picture(zt, "BigZorbelBeaten", {}, {440, 600}, false));
    z->tiers = Hidden(Picture(zt, "BigZorbelTears", {0, 150}, {220, 80}, false));
    z->laser = Hidden(Picture(zt, "BigZorbelLaser", {-130, 120}, {240, 20}, false));
    z->laser->transform()->SetLocalEulerAngles({0, 0, 20});
    z->hitEffect = Picture(zt, "BigZorbelHitBurst", {}, {300, 300}, false)->transform();
    // Scale zero keeps the burst invisible while its object stays active; GetDestroyed grows it to
    // the scale of the reference and shrinks it back.
    z->hitEffect->SetLocalScale(Vector3::zero());
    z->hitEffectRef = Point(zt, "BigZorbelHitBurstRef", {});

    // The grabbing arm: at rest, then stretched out to Bubba and turned up to hold him in the air.
    z->firstArm = Picture(zt, "ZorbelArm", {-240, 40}, {60, 220}, false);
    GameObject* grab = Hidden(Group(zt, "ZorbelGrabArm", {-200, 120}, {10, 10}));
    grab->transform()->SetLocalEulerAngles({0, 0, 77.6f});  // pointing at Bubba's middle
    z->armToRotate = grab->transform();
    // Created shown because its parent group is the hidden one: swapping in the group reveals the
    // arm with it.
    z->armToLonger = Ab20Arm(grab->transform(), "ZorbelGrabArmStretch", {}, 150, 60, true)->transform();
    // With the hold width of 250, this angle puts the hand about 220 left of and 120 above the
    // shoulder, which is at (70, 300) on the root. That gives (-150, 420), the place of
    // ZorbelGrip, so angle, width and grip have to be changed together.
    z->armRotateRef2 = Point(zt, "ZorbelGrabArmHoldRef", {-200, 120}, -28.6f);
    z->armLongerRef1 = Ab20Width(zt, "ZorbelGrabArmRestWidth", 150);
    // At 77.6 degrees a width of 690 reaches about 148 left and 674 down from the shoulder at (70,
    // 300). The hand ends near (-78, -374), inside Bubba's picture.
    z->armLongerRef2 = Ab20Width(zt, "ZorbelGrabArmReachWidth", 690);
    z->armLongerRef3 = Ab20Width(zt, "ZorbelGrabArmHoldWidth", 250);
    // Serves both as the point Bubba is lifted to and as the picture of the grip. It appears when
    // the lift ends, which is what the registered solution waits for.
    z->bubbaRef1 = Hidden(Picture(root, "ZorbelGrip", {-150, 420}, {120, 120}, false))->transform();

    // The punching arm, reaching Smith at the wall.
    z->firstArm2 = Picture(zt, "ZorbelArm2", {-200, -100}, {60, 200}, false);
    // This arm has no group around it, so it starts hidden itself and is swapped directly with the
    // resting arm.
    z->arm2ToLonger = Ab20Arm(zt, "ZorbelPunchArm", {-200, -60}, 120, 70, false)->transform();
    z->arm2LongerStartRef = Ab20Width(zt, "ZorbelPunchArmRestWidth", 120);
    // The shoulder is at 270 - 200 = 70 on the root, so the fist reaches x = 70 - 440 = -370, next
    // to the centre of PunchBurst at -360.
    z->arm2LongerHitRef = Ab20Width(zt, "ZorbelPunchArmHitWidth", 440);
    z->hitEffectSecondArm = Hidden(Picture(root, "PunchBurst", {-360, 120}, {160, 160}, false));
    z->levelActor = a.level;
    z->bubbaActor = b;
    z->angrySound = Source(a, "agentbubba20_zorbel_angry", 1.5f);
    z->laserSound = Source(a, "agentbubba20_laser");
    z->punchSound = Source(a, "agentbubba20_punch");
    z->crySound = Source(a, "agentbubba20_zorbel_cry", 2.0f);
    z->crashSound = Source(a, "agentbubba20_grab_crash");
    z->scareSound = Source(a, "agentbubba20_bubba_scared");

    // Smith behind the wall: his touch area, his pictures, the happy Smith of the end and his
    // bullet's way to the Zorbel and off it.
    GameObject* smith = Picture(root, "Smith", {-410, 80}, {200, 380});
    // Alpha zero makes the touch area itself invisible. What the player sees is in the child
    // group, which can be swapped out while this object and its actor stay active.
    smith->GetComponent<Image>()->SetColor(Color{1, 1, 1, 0});
    // Input starts switched off; the hammer's HitWall turns it on once the hole is open.
    Touchable(smith, Kind::Touch, false);
    auto* s = smith->AddComponent<game::AgentBubba20_SmithActor>();
    s->relatedLvlActor = a.level;
    GameObject* visuals = Group(smith->transform(), "SmithPictures", {}, {200, 380});
    s->smithVisuals = visuals;
    s->smith1 = Picture(visuals->transform(), "SmithAiming", {}, {200, 380}, false);
    s->smith2 = Hidden(Picture(visuals->transform(), "SmithShooting", {}, {200, 380}, false));
    // Child of the root, not of Smith, because Fall moves and tips Smith over while this picture
    // has to appear upright where he stood.
    s->smithHappy = Hidden(Picture(root, "SmithHappy", {-410, 80}, {200, 380}, false))->transform();
    s->smithDisplayRef = Point(root, "SmithHappyRef", {-420, -440});
    s->fallRef = Point(root, "SmithDownRef", {-400, -720}, 90.0f);
    s->bullet = Hidden(Picture(root, "SmithBullet", {-300, 120}, {30, 14}, false))->transform();
    s->bulletRef1 = Point(root, "BulletHitRef", {170, 160});
    s->bulletRef2 = Point(root, "BulletRicochetRef", {420, 880}, 60.0f);
    s->fire = Hidden(Picture(root, "SmithGunFlash", {-290, 120}, {60, 60}, false));
    // Same point as BulletHitRef, so the two have to be moved together.
    s->hitEffect = Hidden(Picture(root, "BulletHitFlash", {170, 160}, {100, 100}, false));
    s->bigZorbelActor = z;
    s->gunShoot = Source(a, "agentbubba20_gun_shot");
    z->smithActor = s;

    GameObject* wall = Picture(root, "Wall", {-400, 80}, {260, 460}, false);
    // As a child of the wall the hole lands at (-400 - 10, 80) = (-410, 80), exactly Smith's
    // position.
    GameObject* hole = Hidden(Picture(wall->transform(), "WallHole", {-10, 0}, {180, 300}, false));

    // The barrel and its place where Bubba stood.
    GameObject* place = Group(root, "BarrelPlace", {-80, -520}, {180, 220});
    GameObject* barrel = Picture(root, "Barrel", {380, -680}, {180, 220});
    // Barrel and hammer both start with input off, and the big Zorbel enables them when Bubba has
    // been lifted.
    auto* barrelInput = Touchable(barrel, Kind::DragAndDrop, false);
    barrelInput->targetObject = place;
    barrelInput->targetPointAcceptableDistance = 150.0f;
    barrelInput->getBackToStartPoint = true;
    auto* r = barrel->AddComponent<game::AgentBubba20_BarrelActor>();
    r->relatedLvlActor = a.level;
    r->barrelFlyRef1 = Point(root, "BarrelHitRef", {250, 180}, 180.0f);
    r->barrelFlyRef2 = Point(root, "BarrelGoneRef", {430, -730}, 90.0f);
    r->bigZorbelActor = z;
    r->flySound = Source(a, "agentbubba20_barrel_fly");
    r->hitSound = Source(a, "agentbubba20_barrel_hit");
    z->barrelActor = r;
    b->barrelActor = r;

    // The hammer: onto the wall or onto the Zorbel.
    GameObject* hammer = Picture(root, "Hammer", {-330, -780}, {120, 240});
    hammer->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* hammerInput = Touchable(hammer, Kind::DragAndDrop, false);
    hammerInput->targetObject = wall;
    // The list needs exactly one object with "Zorbel" in its name and one without, as the hammer
    // actor's ReferencesSet checks.
    hammerInput->multipleTargetObjects = {zorbel, wall};
    hammerInput->targetPointAcceptableDistance = 200.0f;
    hammerInput->getBackToStartPoint = true;
    auto* h = hammer->AddComponent<game::AgentBubba20_HammerActor>();
    h->zorbelHitRef = Point(root, "HammerAtZorbelRef", {80, 260}, 30.0f);
    h->destroyRef = Point(root, "HammerLaseredRef", {60, -740}, 120.0f);
    // Lies at the same point as HammerLaseredRef, so the pieces show up where the hammer vanishes.
    // It is a separate object because the hammer deactivates itself.
    h->destroyedHammer = Hidden(Picture(root, "HammerBroken", {60, -740}, {160, 120}, false))->transform();
    // Raised and strike poses share one position, so the blow is a pure turn from -30 to 50
    // degrees.
    h->wallHitref1 = Point(root, "HammerRaisedRef", {-200, 220}, -30.0f);
    h->wallHitRef2 = Point(root, "HammerStrikeRef", {-200, 220}, 50.0f);
    h->hammerLastRef = Point(root, "HammerRestRef", {-200, -780}, 90.0f);
    h->hitEffect = Hidden(Picture(root, "WallHitBurst", {-330, 100}, {180, 180}, false));
    h->hole = hole;
    h->levelActor = a.level;
    h->bigZorbelActor = z;
    h->smithActor = s;
    h->breakWallSound = Source(a, "agentbubba20_wall_break");
    // The actors refer to each other in a circle, so some links can be set only after the later
    // actor exists. The big Zorbel's ReferencesSet can hold only from here on.
    z->hammerActor = h;
}

}  // namespace

void RegisterAgentBubba20(SceneRegistry& registry) {
    // The solution addresses objects by the names given in the builder, so renaming one means
    // changing this text too. The barrel has to be in place before Smith is tapped, since his shot
    // leads to Bubba's fall.
    registry.Register("AgentBubba20", BuildAgentBubba20);
    // Barrel and hammer once Bubba is held up, Smith once the wall is open.
    content::RegisterSolution("AgentBubba20", "waitfor ZorbelGrip\ndrag Barrel BarrelPlace\ndrag Hammer Wall\n"
                                              "waitfor WallHole\ntap Smith\n");
}

}  // namespace stories
