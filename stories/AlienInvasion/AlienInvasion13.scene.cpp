// A street: Smith on the left aims his gun to the right, an innocent human stands in the middle,
// right in the line of fire, and the four-armed alien waves behind him. A banknote lies at the
// bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion13_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion13_InnocentHumanActor.h"
#include "stories/AlienInvasion/AlienInvasion13_MoneyActor.h"
#include "stories/AlienInvasion/AlienInvasion13_SmithActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Smith comes first, since his bullet is shared with the alien and the human, and his two faces
// with the human. The task name AlienIsShot must match the one the alien's actor completes.
void BuildAlienInvasion13() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 13, "alien13_street", {"AlienIsShot"});
    Transform* root = a.root;

    GameObject* smithObject = Picture(root, "Smith", {-420, -200}, {180, 380});
    Touchable(smithObject, Kind::Touch);
    auto* smith = smithObject->AddComponent<game::AlienInvasion13_SmithActor>();
    smith->hitSign = Hidden(Picture(smithObject->transform(), "SmithHitSign", {130, 80}, {60, 60}, false));
    // One bullet serves three actors: Smith's moves it, and the human's and the alien's each
    // compare its rectangle with their own. It hangs on the root, so its coordinates are not
    // relative to Smith.
    GameObject* bullet = Hidden(Picture(root, "Bullet", {-300, -120}, {40, 20}, false));
    smith->bullet = bullet->transform();
    // The path runs level at y = -120 and ends inside the alien. With centred rectangles the
    // bullet touches the human's left edge, x = 150, when its own centre is at 130, and the
    // alien's, x = 340, when it is at 320. Of the 770 units flown in 0.6 s, that is about 0.34 s
    // and 0.48 s into the flight.
    smith->bulletTarget = Point(root, "BulletTarget", {470, -120});
    smith->gunShotSound = Source(a, "alien13_gun_shot");
    GameObject* smithFace1 = Picture(smithObject->transform(), "SmithFace", {0, 140}, {80, 80}, false);
    GameObject* smithFace2 = Hidden(Picture(smithObject->transform(), "SmithFaceShocked", {0, 140}, {80, 80}, false));

    GameObject* alienObject = Group(root, "Alien", {420, -200}, {160, 300});
    auto* alien = alienObject->AddComponent<game::AlienInvasion13_AlienActor>();
    alien->levelActor = a.level;
    alien->bulletRect = bullet->rectTransform();
    alien->alienRect = alienObject->rectTransform();
    alien->alien = Picture(alienObject->transform(), "AlienBody", {}, {160, 300}, false);
    alien->ashes = Hidden(Picture(alienObject->transform(), "AlienAshes", {0, -120}, {160, 60}, false));
    // The arms hang on the body picture, so hiding it when the alien burns hides them too.
    Transform* body = alien->alien->transform();
    const Vector2 shoulders[] = {{-70, 80}, {70, 80}, {-70, 20}, {70, 20}};
    const float raised[] = {40.0f, -40.0f, 25.0f, -25.0f};
    const float seconds[] = {0.4f, 0.5f, 0.45f, 0.55f};
    // Tables of addresses let one loop fill the numbered fields. For i = 0, arm1 sits at (-70, 80)
    // on the body, while arm1Ref hangs on the root and needs the alien's position added: (350,
    // -120), turned to 40 degrees, with 0.4 s for the swing.
    Ref<Transform>* arms[] = {&alien->arm1, &alien->arm2, &alien->arm3, &alien->arm4};
    Ref<Transform>* refs[] = {&alien->arm1Ref, &alien->arm2Ref, &alien->arm3Ref, &alien->arm4Ref};
    float* frequencies[] = {&alien->arm1Frequency, &alien->arm2Frequency, &alien->arm3Frequency, &alien->arm4Frequency};
    for (int i = 0; i < 4; ++i) {
        const std::string n = "AlienArm" + std::to_string(i + 1);
        *arms[i] = Picture(body, n, shoulders[i], {30, 110}, false)->transform();
        *refs[i] = Point(root, n + "Ref", {420 + shoulders[i].x, -200 + shoulders[i].y}, raised[i]);
        *frequencies[i] = seconds[i];
    }

    GameObject* humanObject = Group(root, "Human", {220, -200}, {140, 360});
    auto* human = humanObject->AddComponent<game::AlienInvasion13_InnocentHumanActor>();
    human->levelActor = a.level;
    human->standHuman = Picture(humanObject->transform(), "HumanStanding", {}, {140, 360}, false);
    // Bend destroys the standing picture, so the bent one must not be its child.
    human->bent = Hidden(Picture(root, "HumanBent", {220, -310}, {220, 140}, false));
    human->face1 = Picture(human->standHuman->transform(), "HumanFace", {0, 140}, {70, 70}, false);
    human->face2 = Hidden(Picture(human->standHuman->transform(), "HumanFaceHit", {0, 140}, {70, 70}, false));
    human->smithFace1 = smithFace1;
    human->smithFace2 = smithFace2;
    human->bulletRect = bullet->rectTransform();
    human->humanRect = humanObject->rectTransform();
    human->humanDeadRef = Point(root, "HumanDeadRef", {220, -200}, -90.0f);
    human->happyWooSound = Source(a, "alien13_happy_woo");

    GameObject* moneyObject = Picture(root, "Money", {-250, -720}, {140, 70});
    auto* moneyTouch = Touchable(moneyObject, Kind::DragAndDrop);
    moneyTouch->targetObject = humanObject;
    moneyTouch->getBackToStartPoint = true;
    auto* money = moneyObject->AddComponent<game::AlienInvasion13_MoneyActor>();
    money->moneyRef = Point(root, "MoneyRef", {260, -340});
    money->humanActor = human;
    // Both links are needed: the money makes the human bend, and a human who is hit switches the
    // money off.
    human->moneyActor = money;
}

}  // namespace

void RegisterAlienInvasion13(SceneRegistry& registry) {
    registry.Register("AlienInvasion13", BuildAlienInvasion13);
    // Waiting for HumanBent ensures that the human's hit test is off before the shot.
    content::RegisterSolution("AlienInvasion13", "drag Money Human\nwaitfor HumanBent\ntap Smith\nwaitfor AlienAshes\n");
}

}  // namespace stories
