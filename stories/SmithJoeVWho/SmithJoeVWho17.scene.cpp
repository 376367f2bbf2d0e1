// An alley: Smith and Joe walk in on the left, Eddie comes down the alley from the top right with
// his lamp and crossbow, the brute waits at the bottom right. A chalk outline in front of Smith
// shows where a shield could stand.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho17.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The actors point at each other, so no build order can fill every reference at once. Eddie comes
// first, and his links to Smith and the brute, like the brute's link to Joe, are set further down
// as soon as those actors exist.
void BuildSmithJoeVWho17() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 17, "vwho17_alley", {});
    Transform* root = a.root;

    // The outline and the drop spot are two objects at one place: Eddie turns the outline's
    // picture off at the first arrow, while the spot stays as the brute's drop target. Move them
    // together.
    GameObject* spotMark = Picture(root, "BruteSpotMark", {-80, -430}, {220, 340}, false);
    GameObject* spot = Point(root, "BruteSpot", {-80, -430})->gameObject();
    GameObject* lampParent = Group(root, "ThrownLamps", {}, {10, 10});

    // Eddie, small in the distance; he grows as he comes.
    GameObject* eddieObject = Group(root, "Eddie", {430, 330}, {180, 320});
    // He grows from this 0.6 to the scale of each point he walks to: 1 at the attack point, which
    // keeps its default, then 1.1 at the stand point.
    eddieObject->transform()->SetLocalScale({0.6f, 0.6f, 1});
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho17_EddieActor>();
    Transform* e = eddieObject->transform();
    Picture(e, "EddieBody", {}, {170, 300}, false);
    // The head with the lamp is `head2` although it is seen first; the throw swaps it for `head1`.
    eddie->head2 = Picture(e, "EddieHeadLamp", {0, 190}, {110, 100}, false);
    eddie->head1 = Hidden(Picture(e, "EddieHead", {0, 190}, {100, 90}, false));
    eddie->face1 = Picture(e, "EddieFaceCalm", {0, 185}, {70, 50}, false);
    eddie->face2 = Hidden(Picture(e, "EddieFaceHit", {0, 185}, {70, 50}, false));
    eddie->arm = Picture(e, "EddieThrowArm", {70, 120}, {40, 130}, false)->transform();
    // Stays hidden on the throwing arm until the throw, when it takes over from the lamp drawn
    // with the head.
    eddie->lamp = Hidden(Picture(eddie->arm, "EddieLamp", {0, 80}, {60, 60}, false));
    eddie->lampToThrowParent = lampParent->transform();
    eddie->lampThrowRef = Point(root, "LampThrowRef", {520, 640});
    GameObject* gunArm = Group(e, "EddieGunArm", {-60, 40}, {40, 140});
    eddie->arm1 = gunArm;
    Picture(gunArm->transform(), "EddieGunArmPicture", {}, {40, 140}, false);
    eddie->arm2 = Hidden(Picture(e, "EddieArmHit", {-60, -10}, {40, 140}, false));
    GameObject* crossBowObject = Picture(e, "EddieCrossbow", {-110, 60}, {120, 60}, false);
    eddie->crossBow = crossBowObject->transform();
    // Muzzle and arrow are children of the crossbow and turn with it, so the second arrow starts
    // from wherever the crossbow points after the second aim.
    eddie->muzzle = Point(eddie->crossBow, "EddieMuzzle", {-60, 0}, 0.0f);
    eddie->arrow = Picture(eddie->crossBow, "EddieArrow", {-40, 0}, {90, 12}, false);
    eddie->crossBowRef = Point(root, "CrossbowDropRef", {290, -560}, 80.0f);
    // The second-aim points belong to the root, not to Eddie, so his walking and growing don't
    // shift them. For the gun arm only the angle of -10 degrees is used.
    eddie->crossbowSecondShootRef = Point(root, "CrossbowSecondShootRef", {80, -240}, -10.0f);
    eddie->gunArmSecondShootRef = Point(root, "GunArmSecondShootRef", {}, -10.0f);
    eddie->attackRef = Point(root, "EddieAttackRef", {260, -200});
    eddie->standRef = Point(root, "EddieStandRef", {220, -280});
    eddie->standRef->SetLocalScale({1.1f, 1.1f, 1});
    // Matches the stuck arrow drawn on the brute: the spot at -80, -430 plus that picture's offset
    // of 20, 50 gives -60, -380. If one of the three moves, the flying arrow and the stuck one no
    // longer meet.
    eddie->arrowTargetBrute = Point(root, "ArrowTargetBrute", {-60, -380});
    eddie->throwLampDelay = 0.5f;
    // This sets the pace of the whole level: a longer walk delays both arrow checks by the same
    // amount and also slows the growth on the second walk.
    eddie->travelDuration = 4.0f;
    eddie->bruteImage = spotMark;
    eddie->levelActor = a.level;
    eddie->startSound = Source(a, "vwho17_start", 2.0f);
    eddie->shootSound1 = Source(a, "vwho17_crossbow");
    eddie->shootSound2 = Source(a, "vwho17_arrow_fly");

    // Smith and Joe walk in together.
    GameObject* group = Group(root, "SmithAndJoe", {-560, -450}, {320, 300});
    GameObject* smithObject = Group(group->transform(), "Smith", {0, 0}, {170, 300});
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho17_SmithActor>();
    Transform* s = smithObject->transform();
    // Heads and arms are children of this body, so they turn round with it when Smith shoots and
    // vanish with it when he falls.
    smith->body1 = Picture(s, "SmithStanding", {}, {170, 300}, false);
    smith->body2 = Hidden(Picture(s, "SmithFallen", {0, -110}, {300, 90}, false));
    smith->head1 = Picture(smith->body1->transform(), "SmithHead", {0, 190}, {100, 90}, false);
    smith->head2 = Hidden(Picture(smith->body1->transform(), "SmithHeadAiming", {0, 190}, {100, 90}, false));
    smith->arm1 = Picture(smith->body1->transform(), "SmithArm", {70, 30}, {40, 130}, false);
    smith->arm2 = Hidden(Picture(smith->body1->transform(), "SmithArmShooting", {100, 60}, {130, 40}, false));
    // A child of Smith himself, not of his standing body, so the turn that mirrors the body leaves
    // the bullet where it is.
    GameObject* bullet = Picture(s, "SmithBullet", {160, 60}, {24, 14}, false);
    game::smithjoevwho::SetPictureOn(bullet, false);
    smith->bullet = bullet;
    smith->bulletTarget = Point(root, "SmithBulletTarget", {210, -230});
    smith->smithAndJoe = group->transform();
    // The group walks 260 to the right in 1.5 s, so Smith stands still well before the first arrow
    // at 5 s.
    smith->goRef = Point(root, "SmithAndJoeGoRef", {-300, -450});
    smith->eddieActor = eddie;
    smith->levelActor = a.level;
    smith->fallSound = Source(a, "vwho17_fall");
    smith->shootSound = Source(a, "vwho17_gun");
    eddie->smithActor = smith;
    // Hung on Smith so that it walks in with him; once he has stopped it lies at -300 + 10 = -290,
    // -450 + 50 = -400.
    eddie->arrowTargetSmith = Point(s, "ArrowTargetSmith", {10, 50});

    GameObject* bruteObject = Picture(root, "Brute", {380, -760}, {210, 330});
    auto* bruteTouch = Touchable(bruteObject, Kind::DragAndDrop);
    bruteTouch->targetObject = spot;
    bruteTouch->targetPointAcceptableDistance = 150.0f;
    bruteTouch->getBackToStartPoint = true;
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho17_BruteActor>();
    Transform* b = bruteObject->transform();
    brute->arm1 = Picture(b, "BruteArmLeft", {-110, 20}, {40, 150}, false);
    brute->arm11 = Hidden(Picture(b, "BruteArmLeftHurt", {-110, 40}, {40, 150}, false));
    brute->arm2 = Picture(b, "BruteArmRight", {110, 20}, {40, 150}, false);
    brute->arm22 = Hidden(Picture(b, "BruteArmRightHurt", {110, 40}, {40, 150}, false));
    // The order of the names matters: the hit shows the second head and Eddie's defeat the third.
    const auto heads = Looks(b, {"BruteHeadCalm", "BruteHeadHurt", "BruteHeadHappy"}, {0, 130}, {110, 100});
    brute->head1 = heads[0];
    brute->head2 = heads[1];
    brute->head3 = heads[2];
    brute->arrow = Hidden(Picture(b, "BruteArrowStuck", {20, 50}, {90, 12}, false));
    brute->eddieActor = eddie;
    brute->levelActor = a.level;
    brute->painSound = Source(a, "vwho17_pain");
    eddie->bruteActor = brute;

    GameObject* joeObject = Picture(group->transform(), "Joe", {-150, -20}, {140, 250});
    // The `false` makes Joe start out untouchable; the brute's `FreeJoe` turns him on after the
    // hit.
    auto* joeTouch = Touchable(joeObject, Kind::DragAndDrop, false);
    // The seat is a child of the brute, so it comes along when he is dragged and Joe's drop point
    // is then above him at the outline.
    GameObject* seat = Point(b, "JoeSeat", {0, 200})->gameObject();
    joeTouch->targetObject = seat;
    joeTouch->targetPointAcceptableDistance = 150.0f;
    joeTouch->getBackToStartPoint = true;
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho17_JoeActor>();
    joe->bruteRef = seat->transform();
    // Belongs to Smith, not to Joe, so it doesn't follow when Joe is dragged off; Joe's drop has
    // to hide it.
    joe->armOnSmith = Picture(s, "JoeArmOnSmith", {-60, 80}, {90, 30}, false);
    joe->eddieActor = eddie;
    brute->joeActor = joe;
}

}  // namespace

void RegisterSmithJoeVWho17(SceneRegistry& registry) {
    // In the solution the wait of 0.3 s covers the 0.2 s before Joe can be handled. He is then
    // dragged from about 5.5 s, well ahead of the check at 8.2 s, and Eddie's hit face appears at
    // about 8.5 s, when the bullet lands.
    registry.Register("SmithJoeVWho17", BuildSmithJoeVWho17);
    // The brute on the outline before the first arrow, Joe on the brute once it has hit him.
    content::RegisterSolution("SmithJoeVWho17", "drag Brute BruteSpot\nwaitfor BruteArrowStuck\nwait 0.3\n"
                                                "drag Joe JoeSeat\nwaitfor EddieFaceHit\n");
}

}  // namespace stories
