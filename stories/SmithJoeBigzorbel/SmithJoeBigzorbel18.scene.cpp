// Bigzorbel's lab again. Joe and Smith slide in, the tube bursts and the monkeman jumps out. Two
// paint pipes with valves run down the left wall, red and yellow. Smith holds his gun out; the
// monkeman hops over every bullet, but a gun dipped in yellow paint is a thing it wants.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel18() {
    LevelScreen s = BeginLevel("bigzorbel18_lab");
    auto tube = Looks(s.root, {"Tube", "TubeBroken"}, {80, 560}, {260, 560});
    GameObject* bigzorbel = Picture(s.root, "Bigzorbel", {380, 600}, {240, 460}, false);
    GameObject* arm = Picture(bigzorbel->transform(), "BigzorbelArm", {-90, 40}, {50, 160}, false);
    arm->transform()->SetEulerAngles({0.0f, 0.0f, -40.0f});
    GameObject* handle = Picture(s.root, "Handle", {240, 680}, {40, 120}, false);
    GameObject* monkeman = Picture(s.root, "Monkeman", {150, 180}, {260, 320}, false);
    auto* monkemanContact = Emitter(monkeman);
    monkeman->SetActive(false);
    GameObject* pleased = Picture(s.root, "MonkemanWithGun", {150, 180}, {260, 320}, false);
    pleased->SetActive(false);
    GameObject* jumpTop = Group(s.root, "MonkemanPos", {150, 580});

    // The pipes: a valve at the top, the paint running down under it once it is turned.
    GameObject* valve1 = Picture(s.root, "RedValve", {-420, 380}, {120, 120});
    auto* redTurn = valve1->AddComponent<game::ButtonExtended>();
    GameObject* red = Picture(s.root, "RedPaint", {-420, 120}, {90, 380}, false);
    red->SetActive(false);
    GameObject* valve2 = Picture(s.root, "YellowValve", {-220, 380}, {120, 120});
    auto* yellowTurn = valve2->AddComponent<game::ButtonExtended>();
    GameObject* yellow = Picture(s.root, "YellowPaint", {-220, 120}, {90, 380}, false);
    auto* yellowContact = Emitter(yellow);
    yellow->SetActive(false);

    GameObject* joe = Picture(s.root, "Joe", {-760, -620}, {240, 480}, false);
    GameObject* joeTo = Group(s.root, "JoePos", {-300, -620});
    GameObject* smith = Picture(s.root, "Smith", {760, -600}, {260, 520});
    auto* fire = smith->AddComponent<game::ButtonExtended>();
    GameObject* smithTo = Group(s.root, "SmithPos", {330, -600});
    // The gun in Smith's raised hand; what it looks like once taken sits in it, hidden.
    GameObject* hand = Group(smith->transform(), "SmithHand", {-170, 170}, {60, 60});
    hand->transform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
    GameObject* gun = Picture(hand->transform(), "gun", {0, 0}, {160, 90});
    gun->GetComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* gunDrag = Draggable(gun);
    Hitbox(gun);
    Picture(gun->transform(), "gunImage", {0, 0}, {160, 90}, false);
    GameObject* plain = Picture(gun->transform(), "GunTaken", {0, 0}, {160, 90}, false);
    plain->SetActive(false);
    GameObject* covered = Picture(gun->transform(), "GunYellow", {0, 0}, {170, 100}, false);
    covered->SetActive(false);
    GameObject* bullet = Picture(s.root, "Bullet", {120, -300}, {24, 40}, false);
    bullet->SetActive(false);
    GameObject* bulletTo = Group(s.root, "BulletPos", {160, 1000});

    auto* hum = s.level->AddComponent<AudioSource>();
    hum->clip = Sound("bigzorbel_lab_hum", 6.0f);
    hum->loop = true;

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel18>();
    level->lab = hum;
    level->joe = joe;
    level->smith = fire;
    level->joePos = joeTo;
    level->smithPos = smithTo;
    level->handle = handle;
    level->bigzorbelArm = arm;
    level->bigzorbel = bigzorbel;
    level->tube = tube[0];
    level->tubeBroken = tube[1];
    level->monkeman = monkemanContact;
    level->valve1 = redTurn;
    level->valve2 = yellowTurn;
    level->redPaint = red;
    level->yellowPaint = yellowContact;
    level->gun = gunDrag;
    level->gunNormal = plain;
    level->gunCovered = covered;
    level->monkeman2 = pleased;
    level->bullet = bullet;
    level->bulletPos = bulletTo;
    level->monkemanPos = jumpTop;
    level->isimlerKayma = Sound("bigzorbel_slide_in", 0.8f);
    level->labExplode = Sound("bigzorbel_lab_explode", 1.0f);
    level->kostebekCikma = Sound("bigzorbel_monkeman_out", 0.8f);
    level->turnOnValve = Sound("bigzorbel_valve", 0.5f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->birlesme = Sound("bigzorbel_paint_dip", 0.5f);
    level->kursunCikis = Sound("bigzorbel_shot", 0.5f);
    level->ziplama = Sound("bigzorbel_jump", 0.5f);
    level->monkeySound = Sound("bigzorbel_monkey", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel18(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel18", BuildSmithJoeBigzorbel18);
    // The yellow paint on, the gun dipped in it and handed to the monkeman.
    content::RegisterSolution("SmithJoeBigzorbel18",
                              "waitfor Monkeman\ntap YellowValve\ndrag gun YellowPaint\ndrag gun Monkeman\n");
}

}  // namespace stories
