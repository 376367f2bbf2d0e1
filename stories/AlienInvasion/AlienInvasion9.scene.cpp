// A shoot-out in a cornfield: a four-armed alien behind a glowing shield, Agent Smith on the
// left with the one gun, Mary on the right with empty hands.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion9_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion9_GunActor.h"
#include "stories/AlienInvasion/AlienInvasion9_MaryActor.h"
#include "stories/AlienInvasion/AlienInvasion9_SmithActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// A shooter's figure: the arm looks, faces, muzzle flash, bullet and where the gun sits. `side`
// is -1 on the left, 1 on the right; the bullet flies from the gun to the alien.
void DressShooter(const ActorScreen& a, game::AlienInvasion9_ShooterActor& s, const std::string& who, float side,
                  Vector2 alienAt, Vector2 at, bool holdsGun) {
    Transform* t = s.transform();
    std::vector<Ref<GameObject>> faces = Looks(t, {who + "Face1", who + "Face2"}, {0, 170}, {120, 120});
    s.face1 = faces[0];
    s.face2 = faces[1];
    // Negating side puts the hand towards the middle of the screen: x is 120 for the left shooter
    // and -120 for the right one.
    const Vector2 hand{-side * 120, 40};
    s.arm1 = Picture(t, who + "Arm1", hand, {60, 180}, false);
    // Starts hidden for both shooters; of the other two arm looks, holdsGun picks the one that
    // shows.
    s.armGun1 = Hidden(Picture(t, who + "ArmGun1", hand, {160, 70}, false));
    s.armGun2 = Picture(t, who + "ArmGun2", hand, {160, 70}, false);
    s.arm1->SetActive(!holdsGun);
    s.armGun2->SetActive(holdsGun);
    const Vector2 muzzle{-side * 190, 60};
    GameObject* flash = Picture(t, who + "HitSign", muzzle, {80, 80}, false);
    // Scaled to zero and left active, so the flash stays unseen until something scales it up.
    flash->transform()->SetLocalScale({0, 0, 0});
    s.hitSign = flash->transform();
    // For Smith this is (150, 40), the same offset from him at which the Gun object is placed
    // below.
    s.gunPos = Point(t, who + "GunPos", {-side * 150, 40});
    s.bullet = Hidden(Picture(t, who + "Bullet", muzzle, {30, 16}, false))->transform();
    // The point is a child of the shooter, so the alien's position is made relative by
    // subtraction. For Smith, (0, 300) minus (-300, -520) gives (300, 820).
    s.bulletTargetPoint = Point(t, who + "BulletTarget", alienAt - at);
    s.gunShotSound = Source(a, "alien9_gun_shot");
}

// Builds the alien, then the shooters, then the gun, and links them to each other at the end,
// because each refers to actors that are created after it or beside it.
void BuildAlienInvasion9() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 9, "alien9_cornfield", {"AlienIsDisarmed"});
    Transform* root = a.root;

    const Vector2 alienAt{0, 300};
    GameObject* alienObject = Group(root, "Alien", alienAt, {420, 560});
    auto* alien = alienObject->AddComponent<game::AlienInvasion9_AlienActor>();
    Transform* al = alienObject->transform();
    Picture(al, "AlienBody", {}, {260, 480}, false);
    std::vector<Ref<GameObject>> looks = Looks(al, {"AlienAngry", "AlienDisarmed"}, {0, 170}, {180, 140});
    alien->alienAngry = looks[0];
    alien->alienDisarmed = looks[1];
    // Used twice by the alien: shot-off arms are reparented to it, and the task is completed
    // through it.
    alien->levelActor = a.level;
    // Four arms on swinging shoulders; each lands in the corn when shot off.
    const Vector2 shoulders[] = {{-130, 120}, {130, 120}, {-130, -20}, {130, -20}};
    const Vector2 landing[] = {{-420, -220}, {420, -220}, {-300, -300}, {300, -300}};
    Transform* arms[4];
    Transform* loses[4];
    Transform* heights[4];
    Transform* anchors[4];
    Transform* anchorRefs[4];
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // Mirrors the arm by the sign of its shoulder's x, so the picture sits 70 units outwards
        // on either side.
        const float side = shoulders[i].x < 0 ? -1.0f : 1.0f;
        // The arm hangs from an anchor at the shoulder, so turning the anchor swings the arm about
        // its inner end and not about its own centre.
        anchors[i] = Group(al, "Arm" + n + "Anchor", shoulders[i], {30, 30})->transform();
        arms[i] = Picture(anchors[i], "Arm" + n, {side * 70, 0}, {150, 50}, false)->transform();
        anchorRefs[i] = Point(al, "Arm" + n + "AnchorRef", shoulders[i], side * 25.0f);
        // Landing and height points belong to the root, not to the alien, so they stay put when he
        // is mirrored or shaken by a hit.
        loses[i] = Point(root, "Arm" + n + "Ref", landing[i]);
        // Only the y of this point steers the arm: it is the top of the flight, before the arm
        // drops to the landing point.
        heights[i] = Point(root, "Arm" + n + "YRef", {landing[i].x, 700});
    }
    // The order matters, since arms are lost by number: upper left, upper right, lower left, lower
    // right.
    alien->arm1 = arms[0];
    alien->arm2 = arms[1];
    alien->arm3 = arms[2];
    alien->arm4 = arms[3];
    alien->arm1Ref = loses[0];
    alien->arm2Ref = loses[1];
    alien->arm3Ref = loses[2];
    alien->arm4Ref = loses[3];
    alien->arm1YRef = heights[0];
    alien->arm2YRef = heights[1];
    alien->arm3YRef = heights[2];
    alien->arm4YRef = heights[3];
    alien->arm1Anchor = anchors[0];
    alien->arm2Anchor = anchors[1];
    alien->arm3Anchor = anchors[2];
    alien->arm4Anchor = anchors[3];
    alien->arm1AnchorRef = anchorRefs[0];
    alien->arm2AnchorRef = anchorRefs[1];
    alien->arm3AnchorRef = anchorRefs[2];
    alien->arm4AnchorRef = anchorRefs[3];
    GameObject* shield = Picture(al, "Shield", {}, {440, 580}, false);
    // Starts fully transparent; the alien actor brings the shield into view by fading this image's
    // alpha.
    shield->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    alien->shield = shield;
    alien->angryAlienSound = Source(a, "alien9_angry_alien");
    alien->shieldSound = Source(a, "alien9_shield");
    alien->huhSound = Source(a, "alien9_huh");

    const Vector2 smithAt{-300, -520};
    const Vector2 maryAt{300, -520};
    GameObject* smithObject = Picture(root, "Smith", smithAt, {220, 440});
    // Smith holds the gun, so he alone can be tapped at the start. Mary and the gun are set up
    // with input off: the gun is opened after a hit, and Mary when it is handed to her.
    Touchable(smithObject, Kind::Touch);
    auto* smith = smithObject->AddComponent<game::AlienInvasion9_SmithActor>();
    DressShooter(a, *smith, "Smith", -1.0f, alienAt, smithAt, true);
    GameObject* maryObject = Picture(root, "Mary", maryAt, {220, 440});
    Touchable(maryObject, Kind::Touch, false);
    auto* mary = maryObject->AddComponent<game::AlienInvasion9_MaryActor>();
    DressShooter(a, *mary, "Mary", 1.0f, alienAt, maryAt, false);

    // The gun sits in Smith's hand; its picture shows only while it is carried.
    GameObject* gunObject = Picture(root, "Gun", smithAt + Vector2{150, 40}, {170, 110});
    // The gun's own image is transparent but active, so it can be dragged while nothing is seen.
    // The visible gun is the hidden child CarriedGun.
    gunObject->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    auto* gunInput = Touchable(gunObject, Kind::DragAndDrop, false);
    gunInput->getBackToStartPoint = true;
    Hidden(Picture(gunObject->transform(), "CarriedGun", {}, {150, 90}, false));
    auto* gun = gunObject->AddComponent<game::AlienInvasion9_GunActor>();
    gun->smithActor = smith;
    gun->maryActor = mary;
    gun->alienActor = alien;
    // Once the gun is carried past this distance, CarriedGun appears and the giver's arm changes
    // to its ArmGun1 look.
    gun->visibilityDistanceTreshold = 60.0f;

    // The casts give both pointers the shared base type, which the braced list needs to deduce a
    // single element type.
    for (game::AlienInvasion9_ShooterActor* s : {static_cast<game::AlienInvasion9_ShooterActor*>(smith),
                                                 static_cast<game::AlienInvasion9_ShooterActor*>(mary)}) {
        s->gunActor = gun;
        s->alienActor = alien;
    }
    // The alien needs these to switch the input of the shooters and the gun, and to change the
    // faces at the end.
    alien->gunActor = gun;
    alien->smithActor = smith;
    alien->maryActor = mary;
}

}  // namespace

// Registers the builder without calling it, and a solution script. Each pass of its loop makes two
// hits, Smith's and then Mary's, so the fourth falls in the second pass.
void RegisterAlienInvasion9(SceneRegistry& registry) {
    registry.Register("AlienInvasion9", BuildAlienInvasion9);
    // Whoever holds the gun shoots, then hands it over; four hits in all.
    content::RegisterSolution("AlienInvasion9",
                              "while AlienInvasion9\ntap Smith\nwait 0.3\ndrag Gun Mary\nwait 0.1\ntap Mary\nwait 0.3\n"
                              "drag Gun Smith\nwait 0.1\nend\n");
}

}  // namespace stories
