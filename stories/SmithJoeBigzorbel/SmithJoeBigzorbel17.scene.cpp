// The arachno's nest. Joe hangs wrapped in web by the arachno, which stands up the screen; Smith
// is at the bottom right with his gun, and the sword lies on the floor. Bullets bounce off the
// arachno; the sword pushed into the gun's barrel and shot cuts its arm.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel17() {
    LevelScreen s = BeginLevel("bigzorbel17_nest");
    GameObject* arachno = Picture(s.root, "Arachno", {-120, 480}, {380, 320}, false);
    auto arms = Looks(arachno->transform(), {"ArachnoArm", "ArachnoArmCut"}, {170, -40}, {160, 60});
    auto faces = Looks(arachno->transform(), {"ArachnoFace", "ArachnoBeaten"}, {0, 70}, {150, 110});
    GameObject* joe = Picture(s.root, "JoeWebbed", {260, 560}, {200, 420}, false);
    GameObject* freed = Group(s.root, "JoePos", {-300, -560});
    GameObject* cutAt = Group(s.root, "SwordPos", {120, 460});

    GameObject* smith = Picture(s.root, "Smith", {320, -560}, {260, 520});
    auto* fire = smith->AddComponent<game::ButtonExtended>();
    GameObject* gun = Picture(s.root, "Gun", {170, -380}, {180, 80}, false);
    auto* barrel = Emitter(gun);
    GameObject* loaded = Picture(gun->transform(), "LoadedSword", {-60, 0}, {220, 40}, false);
    loaded->SetActive(false);
    GameObject* bullet = Picture(s.root, "Bullet", {90, -370}, {40, 24}, false);
    bullet->SetActive(false);
    GameObject* loose = Picture(s.root, "swordDrag", {-240, -820}, {260, 50});
    auto* drag = Draggable(loose);
    Hitbox(loose);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel17>();
    level->smith = fire;
    level->bullet = bullet;
    level->arachno = arachno;
    level->gun = barrel;
    level->sword = loaded;
    level->swordDrag = drag;
    level->swordPos = cutAt;
    level->arachnoArms = arms;
    level->arachnoFaces = faces;
    level->joe = joe;
    level->joePos = freed;
    level->agDolama = Sound("bigzorbel_web_wrap", 1.0f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->kursunCikis = Sound("bigzorbel_shot", 0.5f);
    level->swordSound = Sound("bigzorbel_sword", 0.4f);
    level->crash = Sound("bigzorbel_crash", 1.0f);
    level->monsterNo = Sound("bigzorbel_monster_no", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel17(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel17", BuildSmithJoeBigzorbel17);
    // The sword into the gun, then the shot.
    content::RegisterSolution("SmithJoeBigzorbel17", "drag swordDrag Gun\ntap Smith\n");
}

}  // namespace stories
