// The arachno's corridor. Smith stands wrapped in web at the right with his gun arm held out;
// Joe, at the left, has his sword. Up the corridor the arachno walks to and fro. The sword cuts
// the web; Smith's arm turns about his shoulder to aim, and a tap on Smith fires.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel16() {
    LevelScreen s = BeginLevel("bigzorbel16_corridor");
    GameObject* arachno = Picture(s.root, "Arachno", {-330, 420}, {300, 260}, false);
    auto* arachnoContact = Emitter(arachno);
    auto faces = Looks(arachno->transform(), {"ArachnoFace", "ArachnoHit"}, {0, 60}, {140, 100});
    GameObject* fallen = Group(s.root, "ArachnoPos", {-380, -120});

    GameObject* smith = Picture(s.root, "Smith", {380, -560}, {260, 520});
    auto* fire = smith->AddComponent<game::ButtonExtended>();
    GameObject* head = Picture(smith->transform(), "SmithHead", {0, 200}, {150, 150}, false);
    // The gun arm turns about the shoulder; the bullet waits in the muzzle at its far end.
    GameObject* arm = Picture(s.root, "SmithArm", {330, -360}, {300, 60});
    arm->rectTransform()->SetPivot({1.0f, 0.5f});
    arm->transform()->SetEulerAngles({0.0f, 0.0f, -10.0f});
    auto* armButton = arm->AddComponent<game::ButtonExtended>();
    arm->AddComponent<game::RotateableItem>();
    GameObject* muzzle = Group(arm->transform(), "Muzzle", {-150, 0}, {20, 20});
    GameObject* bullet = Picture(muzzle->transform(), "bullet", {0, 0}, {40, 24}, false);
    Hitbox(bullet);
    bullet->SetActive(false);
    GameObject* web = Picture(s.root, "SmithWeb", {380, -520}, {300, 600}, false);
    auto* webContact = Emitter(web);

    Picture(s.root, "Joe", {-320, -620}, {240, 480}, false);
    GameObject* blade = Picture(s.root, "joeSword", {-170, -560}, {50, 260});
    auto* swordDrag = Draggable(blade);
    Hitbox(blade);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel16>();
    level->smithWeb = webContact;
    level->joeSword = swordDrag;
    level->arachno = arachnoContact;
    level->arachnoPos = fallen;
    level->smith = fire;
    level->bullet = bullet;
    level->arachnoFaces = faces;
    level->smithArm = arm;
    level->smithHead = head;
    level->armBack = armButton;
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->sword = Sound("bigzorbel_sword", 0.4f);
    level->smithEgilirken = Sound("bigzorbel_smith_bend", 0.5f);
    level->kursunCikis = Sound("bigzorbel_shot", 0.5f);
    level->aslaninDusme = Sound("bigzorbel_fall", 0.8f);
    level->dogsFight = Sound("bigzorbel_fight", 1.5f);
    level->monsterNo = Sound("bigzorbel_monster_no", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel16(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel16", BuildSmithJoeBigzorbel16);
    // The web cut, the arm raised up the corridor (about the shoulder at 870,600), the shot.
    content::RegisterSolution("SmithJoeBigzorbel16",
                              "drag joeSword SmithWeb\ndrag SmithArm 729,741 0.6\ntap Smith\n");
}

}  // namespace stories
