// Bigzorbel's lab. Joe and Smith slide in, Bigzorbel pulls the lever, the tube bursts and the
// arachno comes out. It webs Smith, then throws webs at Joe three at a time with a rest between
// rounds. The trash lid by the bin is Joe's shield; the sword in Joe's hand is put down while he
// holds the lid, and taking it back while the arachno rests beats it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel15() {
    LevelScreen s = BeginLevel("bigzorbel15_lab");
    auto tube = Looks(s.root, {"Tube", "TubeBroken"}, {-150, 520}, {260, 560});
    GameObject* bigzorbel = Picture(s.root, "Bigzorbel", {-390, 560}, {240, 460}, false);
    GameObject* arm = Picture(bigzorbel->transform(), "BigzorbelArm", {90, 40}, {50, 160}, false);
    arm->transform()->SetEulerAngles({0.0f, 0.0f, 40.0f});
    GameObject* handle = Picture(s.root, "Handle", {-250, 640}, {40, 120}, false);
    GameObject* arachno = Picture(s.root, "Arachno", {200, 300}, {360, 300}, false);
    arachno->SetActive(false);
    auto faces = Looks(arachno->transform(), {"ArachnoAttacking", "ArachnoResting"}, {0, 60}, {160, 120});
    GameObject* web = Picture(s.root, "Web", {200, 300}, {140, 140}, false);
    web->SetActive(false);
    GameObject* beaten = Group(s.root, "ArachnoPos", {480, 1100});

    // Joe and Smith come in from either side.
    GameObject* smith = Picture(s.root, "Smith", {760, -380}, {240, 480}, false);
    GameObject* smithWeb = Picture(smith->transform(), "SmithWeb", {0, 0}, {280, 500}, false);
    smithWeb->SetActive(false);
    GameObject* smithTo = Group(s.root, "SmithPos", {330, -380});
    GameObject* joe = Picture(s.root, "Joe", {-760, -420}, {240, 480}, false);
    auto* joeContact = Emitter(joe);
    GameObject* joeTo = Group(s.root, "JoePos", {-300, -420});
    GameObject* strikeAt = Group(s.root, "JoePos2", {20, 0});
    GameObject* joeArm = Picture(joe->transform(), "JoeArm", {80, 30}, {40, 140}, false);
    joeArm->rectTransform()->SetPivot({0.5f, 0.0f});
    GameObject* joeSword = Picture(joeArm->transform(), "JoeSword", {0, 60}, {50, 240}, false);
    GameObject* shield = Picture(joe->transform(), "JoeShield", {90, 40}, {200, 200}, false);
    shield->SetActive(false);
    // The sword put down lies on the floor, clear of Joe.
    GameObject* looseSword = Picture(s.root, "draggableSword", {-60, -860}, {240, 50});
    Draggable(looseSword);
    Hitbox(looseSword);
    looseSword->SetActive(false);
    Picture(s.root, "TrashBin", {420, -800}, {200, 240}, false);
    GameObject* lid = Picture(s.root, "trashLid", {420, -660}, {220, 60});
    auto* lidDrag = Draggable(lid);
    Hitbox(lid);

    auto* hum = s.level->AddComponent<AudioSource>();
    hum->clip = Sound("bigzorbel_lab_hum", 6.0f);
    hum->loop = true;

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel15>();
    level->lab = hum;
    level->smith = smith;
    level->joePos = joeTo;
    level->smithPos = smithTo;
    level->handle = handle;
    level->bigzorbelArm = arm;
    level->bigzorbel = bigzorbel;
    level->joe = joeContact;
    level->joeShield = shield;
    level->joeSword = joeSword;
    level->draggableSword = looseSword;
    level->tube = tube[0];
    level->tubeBroken = tube[1];
    level->arachno = arachno;
    level->web = web;
    level->smithWeb = smithWeb;
    level->arachnoFaces = faces;
    level->joeArm = joeArm;
    level->arachnoPos = beaten;
    level->joePos2 = strikeAt;
    level->trashLid = lidDrag;
    level->isimlerKayma = Sound("bigzorbel_slide_in", 0.8f);
    level->labExplode = Sound("bigzorbel_lab_explode", 1.0f);
    level->orumcekAgi = Sound("bigzorbel_web_throw", 0.6f);
    level->openGarbage = Sound("bigzorbel_trash_lid", 0.4f);
    level->sword = Sound("bigzorbel_sword_blow", 0.4f);
    level->monsterNo = Sound("bigzorbel_monster_no", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel15(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel15", BuildSmithJoeBigzorbel15);
    // The lid as a shield once the arachno is out; the sword back when it rests.
    content::RegisterSolution("SmithJoeBigzorbel15",
                              "waitfor Arachno\ndrag trashLid Joe\nwaitfor ArachnoResting\ndrag draggableSword Joe\n");
}

}  // namespace stories
