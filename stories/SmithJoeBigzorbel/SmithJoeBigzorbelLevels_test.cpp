// What every level of the story relies on, one row per level.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel1.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel10.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel11.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel12.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel13.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel14.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel15.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel16.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel17.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel18.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel19.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel20.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel21.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel22.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel23.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel24.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel25.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel26.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel27.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel28.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel29.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel30.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel2.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel3.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel4.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel5.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel6.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel7.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel8.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel9.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;
using engine::GameObject;
using engine::Ref;

// What a level's scene must have set, gathered as the names of what is missing or wrong.
struct Refs {
    // Faults are collected instead of asserted one by one, so a single run lists everything wrong
    // with a scene. The test passes a level when this list is still empty.
    std::vector<std::string> faults;

    // Adds the field's name when the reference is unset. It returns the same object, which is what
    // lets a row chain its fields as r("a", l.a)("b", l.b) without naming r again.
    template <class T>
    Refs& operator()(const char* field, const Ref<T>& ref) {
        if (!ref) faults.push_back(field);
        return *this;
    }
    // The overload for lists, picked by the third argument. The size must match exactly: a
    // `ladderBones` with two entries where three are expected adds "ladderBones has 2". Unset
    // entries are reported on top of that, one "has a gap" for each, so a list of the right size
    // can still fail.
    template <class T>
    Refs& operator()(const char* field, const std::vector<Ref<T>>& refs, std::size_t count) {
        if (refs.size() != count) faults.push_back(std::string(field) + " has " + std::to_string(refs.size()));
        for (const auto& r : refs)
            if (!r) faults.push_back(std::string(field) + " has a gap");
        return *this;
    }
    // Takes pointers so that the clips are looked at in place. A clip carries no field name here,
    // so a fault gives its position in the row's list, counted from 0: in level 1 "sound 3" is
    // `yereDusme`. Reordering a row's list changes what the numbers mean.
    Refs& Sounds(std::initializer_list<const engine::AudioClip*> clips) {
        int i = 0;
        for (const auto* clip : clips) {
            // A clip without length stands for one that was not set or not found, so a sound that
            // would play as nothing is caught here.
            if (clip->length() <= 0.0f) faults.push_back("sound " + std::to_string(i));
            ++i;
        }
        return *this;
    }
    // The object that meets the level's triggers carries a collider under the name the level
    // compares (exactly, or as a part).
    Refs& Contact(const char* field, const engine::Component* c, const std::string& name, bool contains = false) {
        // An unset component adds nothing here, as the call operator has already listed the unset
        // field; a second fault would only repeat it.
        if (!c) return *this;
        GameObject* go = c->gameObject();
        // With `contains`, "bone3" passes for "bone", as it does in a level that searches the name
        // with find. Without it the names must be equal, so an object called "knife2" would be
        // reported as "knife is no 'knife' collider".
        const bool named = contains ? go->name().find(name) != std::string::npos : go->name() == name;
        if (!named || !go->GetComponent<engine::Collider2D>()) faults.push_back(std::string(field) + " is no '" + name + "' collider");
        return *this;
    }
    // For rules that the other checks cannot put into words. The condition is worked out before
    // the call, so the rows test a reference first and reach through it after the &&; an unset
    // field then makes the condition false and shows up as a fault instead of a crash.
    Refs& Expect(const char* what, bool holds) {
        if (!holds) faults.push_back(what);
        return *this;
    }
};

// An unset reference counts as not hidden, so an expectation built on this fails for a missing
// object as well as for one that shows too early.
bool Hidden(const Ref<GameObject>& go) { return go && !go->activeSelf(); }

struct Row {
    int level;
    // A function and not a list of references, because the level's object exists only after the
    // test has opened that level. The check looks it up through The() at the moment it runs.
    std::function<void(Refs&)> check;
};

// Short form for the rows: gives the level object of type L, so the matching level has to be open
// when this is called.
template <class L>
L& The() {
    return testkit::LevelOf<L>();
}

const std::vector<Row>& Rows() {
    using namespace game;
    // Built on the first call and kept for later ones. The rows hold no scene objects, so they
    // stay valid while levels are opened and closed.
    static const std::vector<Row> rows = {
        {1, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel1>();
             r("closet", l.closet)("closetRef", l.closetRef)("closetBE", l.closetBE)("clock", l.clock)(
                 "clockLastPos", l.clockLastPos)("smithHead", l.smithHead)("smiths", l.smiths, 2);
             r.Sounds({&l.manSnore, &l.isimlerKayma, &l.shakeMetal, &l.yereDusme, &l.kursunMetaleCarpma, &l.smithAngry});
             // The closet's button has to be present but switched off, so the check wants the
             // reference set and its enabled flag clear.
             r.Expect("the closet's button starts off", l.closetBE && !l.closetBE->enabled());
         }},
        {2, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel2>();
             r("watermelon", l.watermelon)("watermelonHalf", l.watermelonHalf)("knife", l.knife)("letter", l.letter)(
                 "armFront", l.armFront)("armFrontWithLetter", l.armFrontWithLetter)("smiths", l.smiths, 2);
             r.Sounds({&l.jazz, &l.pickup, &l.cutWatermelon, &l.smithWhat});
             r.Contact("knife", l.knife.get(), "knife").Contact("letter", l.letter.get(), "letter");
             r.Expect("the cut melon starts hidden", Hidden(l.watermelonHalf));
         }},
        {3, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel3>();
             r("smith", l.smith)("refPos", l.refPos)("smithRaycastImage", l.smithRaycastImage)("arm", l.arm)("taxi", l.taxi)(
                 "taxiLastPos", l.taxiLastPos);
             r.Sounds({&l.pickup, &l.smithEgilirken, &l.gelenAraba, &l.carHonk});
             r.Expect("the arm turns on a button", l.arm && l.arm->GetComponent<ButtonExtended>());
         }},
        {4, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel4>();
             r("vase", l.vase)("vaseBroken", l.vaseBroken)("secratery", l.secratery)("secFaces", l.secFaces, 3)("card", l.card)(
                 "cardReader", l.cardReader)("doors", l.doors, 2)("smith", l.smith);
             r.Sounds({&l.yereDusme, &l.kapakYereDusme, &l.reginaOh, &l.pickup, &l.kapiAcilma, &l.appearUzun});
             r.Contact("card", l.card.get(), "card");
         }},
        {5, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel5>();
             // `lights3` is a list that holds one entry and `light3` is a separate single
             // reference. They are easy to mix up: the collider rule below is about `light3`.
             r("handle1", l.handle1)("handle2", l.handle2)("handle3", l.handle3)("doorOpen1", l.doorOpen1)("doorOpen2", l.doorOpen2)(
                 "doorOpen3", l.doorOpen3)("light1", l.light1)("lights2", l.lights2, 2)("lights3", l.lights3, 1)(
                 "brokenLight", l.brokenLight)("light3", l.light3)("faces", l.faces, 2);
             r.Sounds({&l.kapiAcilma, &l.pickup});
             r.Contact("light3", l.light3.get(), "light3");
             // The handles are held as components, so their visibility is read through
             // gameObject() and not with Hidden, which takes a reference to an object. The three
             // states are one condition: the first shows, the second and third do not.
             r.Expect("only the first handle shows", l.handle1 && l.handle1->gameObject()->activeSelf() && l.handle2 &&
                                                         !l.handle2->gameObject()->activeSelf() && l.handle3 &&
                                                         !l.handle3->gameObject()->activeSelf());
         }},
        {6, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel6>();
             r("phone", l.phone)("tube", l.tube)("zorbels", l.zorbels)("formul", l.formul)("ticks", l.ticks, 3)("arms", l.arms, 3)(
                 "flashImage", l.flashImage)("lab", l.lab)("bigZorbel", l.bigZorbel)("bigZorbelLastPos", l.bigZorbelLastPos)(
                 "trap", l.trap)("smith", l.smith);
             r.Sounds({&l.fotoCekme, &l.madScientistStop, &l.kapiAcilma});
             r.Contact("phone", l.phone.get(), "phone");
             // Two things must hold: the image is fully transparent, and it is no raycast target.
             // A clear picture that still took raycasts could swallow touches meant for what lies
             // beneath it.
             r.Expect("the flash starts clear", l.flashImage && l.flashImage->color().a == 0.0f && !l.flashImage->raycastTarget);
         }},
        {7, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel7>();
             r("ventilation", l.ventilation)("box", l.box)("zorbel", l.zorbel)("zombi", l.zombi)("smithFaces", l.smithFaces, 2);
             r.Sounds({&l.kostebekIceri, &l.pickup, &l.bulutAppear});
             r.Contact("zorbel", l.zorbel.get(), "zorbel");
             r.Expect("the zombie starts hidden", Hidden(l.zombi));
         }},
        {8, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel8>();
             r("bubbleSmith", l.bubbleSmith)("items", l.items, 3)("zorbel", l.zorbel)("joe", l.joe)("zombi", l.zombi)(
                 "glasses", l.glasses)("glassesZombi", l.glassesZombi)("faces", l.faces, 2);
             r.Sounds({&l.birlesme, &l.pickup, &l.kostebekIceri});
             r.Contact("joe", l.joe.get(), "joe").Contact("glasses", l.glasses.get(), "glasses");
             r.Expect("the bubble has its swipe", l.bubbleSmith && !l.bubbleSmith->swipeOptions.empty());
             r.Expect("the zombie starts without the glasses", Hidden(l.glassesZombi));
         }},
        {9, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel9>();
             r("ladderBones", l.ladderBones, 3)("bone1", l.bone1)("bone2", l.bone2)("bone3", l.bone3)("hand", l.hand)("handPos", l.handPos)(
                 "zombi", l.zombi)("zombiPos1", l.zombiPos1)("zombiPos2_1", l.zombiPos2_1)("zombiPos2_2", l.zombiPos2_2)(
                 "zombiPos2_3", l.zombiPos2_3)("zombiPos2_4", l.zombiPos2_4)("zombiPos2_5", l.zombiPos2_5)("zombiSteps", l.zombiSteps);
             r.Sounds({&l.pickup, &l.yereDusme});
             // Matches by part, as OnRung does when it searches a collider's name for "bone". The
             // loop goes over pointers to the references, so nothing is copied, and the fault text
             // says "bone" for whichever of the three is wrong.
             for (const auto* bone : {&l.bone1, &l.bone2, &l.bone3}) r.Contact("bone", bone->get(), "bone", true);
             // OnRung recolours the rung's Image if there is one and carries on silently if not.
             // Without this check a rung could be filled with nothing to see on screen.
             for (const auto& rung : l.ladderBones) r.Expect("a rung shows a picture", rung && rung->GetComponent<engine::Image>());
             // CheckLadder starts the steps when the climb begins, so hearing them on opening
             // would mean that the scene let the source play on awake.
             r.Expect("the steps are silent at first", l.zombiSteps && !l.zombiSteps->isPlaying());
         }},
        {10, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel10>();
             r("zombi", l.zombi)("zombiPos", l.zombiPos)("zorbel", l.zorbel)("zorbelPI", l.zorbelPI)("poster", l.poster)(
                 "posterZorbel", l.posterZorbel)("faces", l.faces, 2);
             r.Sounds({&l.appear, &l.kaybolmaSesiBlip, &l.bulutAppear, &l.pickup});
             r.Contact("zorbel", l.zorbel.get(), "zorbel");
             // Off refers to the component's enabled flag, not to the object: the zorbel itself
             // can show and keep the collider checked above while its pinch is still disabled.
             r.Expect("the pinch starts off", l.zorbelPI && !l.zorbelPI->enabled());
             // Looks at the local x scale and leaves a margin: a start size of 0.5 passes and 0.6
             // does not.
             r.Expect("the zorbel starts small", l.zorbel && l.zorbel->transform()->localScale().x < 0.6f);
         }},
        {11, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel11>();
             r("man", l.man)("secretary", l.secretary)("manFaces", l.manFaces, 2)("secretaryFaces", l.secretaryFaces, 2)(
                 "flower1", l.flower1)("flower2", l.flower2)("refPos", l.refPos)("refPos2", l.refPos2)("button", l.button)(
                 "doors", l.doors, 2)("joe", l.joe)("refPosJoe", l.refPosJoe)("joeFaces", l.joeFaces, 2);
             r.Sounds({&l.igneBatma, &l.giggle, &l.yesileDonme, &l.kapiAcilma});
             // Both names need only contain "flower", so flower1 and flower2 pass the same test.
             r.Contact("flower1", l.flower1.get(), "flower", true).Contact("flower2", l.flower2.get(), "flower", true);
         }},
        {12, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel12>();
             r("doors", l.doors, 3)("joePlaces", l.joePlaces, 3)("joe", l.joe)("security", l.security)("mouse", l.mouse)(
                 "joeLastPos", l.joeLastPos)("joeFaces", l.joeFaces, 2);
             r.Sounds({&l.doorKnopRattle, &l.fareKayma, &l.disappear});
             r.Contact("joe", l.joe.get(), "joe");
             // Runs once for each of the doors, with the same text, so two such faults mean that
             // two doors have no button.
             for (const auto& door : l.doors) r.Expect("a door is a button", door && door->GetComponent<ButtonExtended>());
         }},
        {13, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel13>();
             r("light3", l.light3)("brokenLight", l.brokenLight)("lightLastPos", l.lightLastPos)("doorOpen", l.doorOpen)(
                 "smith", l.smith)("smithLastPos", l.smithLastPos)("sword", l.sword)("joeFaces", l.joeFaces, 2);
             r.Sounds({&l.shift, &l.swordSound, &l.tahtaKirilma, &l.kapiAcilma, &l.appear});
             r.Contact("sword", l.sword.get(), "sword");
             r.Expect("the lamp is struck through its own trigger", l.light3 && l.light3->GetComponent<TriggerEmitter>());
             // Compares the whole list, so the number of angles and their order matter as well as
             // their values: {0, 135, -90} would fail.
             r.Expect("the lamp's three angles", l.rotations == std::vector<int>{135, 0, -90});
             r.Expect("the open door and Smith start hidden", Hidden(l.doorOpen) && Hidden(l.smith));
         }},
        {14, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel14>();
             r("robot12", l.robot12, 2)("robot3", l.robot3)("pos1", l.pos1, 2)("pos2", l.pos2, 2)("joeArm", l.joeArm)("smith", l.smith)(
                 "bullet", l.bullet)("explosion", l.explosion);
             r.Sounds({&l.robotIntro, &l.sword, &l.robotMove, &l.kursunCikis, &l.crash});
             r.Expect("the bullet starts hidden", Hidden(l.bullet) && Hidden(l.explosion));
             // The blade is found by its name in the scene and not through a field of the level.
             // The first lookup guards the second, so a scene without an object called "sword"
             // gives a fault and no null access.
             r.Expect("a blade named sword on Joe's arm", l.joeArm && engine::GameObject::Find("sword") &&
                                                             engine::GameObject::Find("sword")->GetComponent<engine::Collider2D>());
         }},
        {15, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel15>();
             r("lab", l.lab)("smith", l.smith)("joePos", l.joePos)("smithPos", l.smithPos)("handle", l.handle)(
                 "bigzorbelArm", l.bigzorbelArm)("bigzorbel", l.bigzorbel)("joe", l.joe)("joeShield", l.joeShield)(
                 "joeSword", l.joeSword)("draggableSword", l.draggableSword)("tube", l.tube)("tubeBroken", l.tubeBroken)(
                 "arachno", l.arachno)("web", l.web)("smithWeb", l.smithWeb)("arachnoFaces", l.arachnoFaces, 2)("joeArm", l.joeArm)(
                 "arachnoPos", l.arachnoPos)("joePos2", l.joePos2)("trashLid", l.trashLid);
             r.Sounds({&l.isimlerKayma, &l.labExplode, &l.orumcekAgi, &l.openGarbage, &l.sword, &l.monsterNo});
             // Contact wants a component, while `draggableSword` is held as an object, so its
             // DraggableItem is handed over instead. The conditional keeps an unset field from
             // being dereferenced; the null it yields adds no second fault.
             r.Contact("trashLid", l.trashLid.get(), "trashLid").Contact("draggableSword", l.draggableSword ? l.draggableSword->GetComponent<DraggableItem>() : nullptr, "draggableSword");
             r.Expect("the lab is heard", l.lab && l.lab->isPlaying());
             // Six objects share one expectation. A fault therefore says that at least one of them
             // shows or is unset, but not which; look at each in turn when it appears.
             r.Expect("what comes later starts hidden", Hidden(l.arachno) && Hidden(l.web) && Hidden(l.joeShield) &&
                                                          Hidden(l.draggableSword) && Hidden(l.tubeBroken) && Hidden(l.smithWeb));
         }},
        {16, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel16>();
             r("smithWeb", l.smithWeb)("joeSword", l.joeSword)("arachno", l.arachno)("arachnoPos", l.arachnoPos)("smith", l.smith)(
                 "bullet", l.bullet)("arachnoFaces", l.arachnoFaces, 2)("smithArm", l.smithArm)("smithHead", l.smithHead)(
                 "armBack", l.armBack);
             r.Sounds({&l.pickup, &l.sword, &l.smithEgilirken, &l.kursunCikis, &l.aslaninDusme, &l.dogsFight, &l.monsterNo});
             r.Contact("joeSword", l.joeSword.get(), "joeSword");
             // Three rules in one: the template is hidden, it is a collider with "bullet" in its
             // name, and it hangs under a parent. Hidden comes first because it also proves the
             // reference set before the rest reads through it.
             r.Expect("the bullet template is hidden, a 'bullet' collider in the gun",
                      Hidden(l.bullet) && l.bullet->name().find("bullet") != std::string::npos &&
                          l.bullet->GetComponent<engine::Collider2D>() && l.bullet->transform()->parent() != nullptr);
             r.Expect("the arm turns", l.smithArm && l.smithArm->GetComponent<RotateableItem>());
         }},
        {17, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel17>();
             r("smith", l.smith)("bullet", l.bullet)("arachno", l.arachno)("gun", l.gun)("sword", l.sword)("swordDrag", l.swordDrag)(
                 "swordPos", l.swordPos)("arachnoArms", l.arachnoArms, 2)("arachnoFaces", l.arachnoFaces, 2)("joe", l.joe)(
                 "joePos", l.joePos);
             r.Sounds({&l.agDolama, &l.pickup, &l.kursunCikis, &l.swordSound, &l.crash, &l.monsterNo});
             r.Contact("swordDrag", l.swordDrag.get(), "swordDrag");
             r.Expect("the bullet and the loaded sword start hidden", Hidden(l.bullet) && Hidden(l.sword));
         }},
        {18, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel18>();
             r("lab", l.lab)("joe", l.joe)("smith", l.smith)("joePos", l.joePos)("smithPos", l.smithPos)("handle", l.handle)(
                 "bigzorbelArm", l.bigzorbelArm)("bigzorbel", l.bigzorbel)("tube", l.tube)("tubeBroken", l.tubeBroken)(
                 "monkeman", l.monkeman)("valve1", l.valve1)("valve2", l.valve2)("redPaint", l.redPaint)("yellowPaint", l.yellowPaint)(
                 "gun", l.gun)("gunNormal", l.gunNormal)("gunCovered", l.gunCovered)("monkeman2", l.monkeman2)("bullet", l.bullet)(
                 "bulletPos", l.bulletPos)("monkemanPos", l.monkemanPos);
             r.Sounds({&l.isimlerKayma, &l.labExplode, &l.kostebekCikma, &l.turnOnValve, &l.pickup, &l.birlesme, &l.kursunCikis,
                       &l.ziplama, &l.monkeySound});
             r.Contact("gun", l.gun.get(), "gun");
             // The picture is looked up as a child named "gunImage", so renaming that child in the
             // scene breaks this check even if the gun looks the same.
             r.Expect("the gun shows its picture", l.gun && l.gun->transform()->Find("gunImage"));
             // `monkeman` and `yellowPaint` are held as components and need the longer test
             // through gameObject(); the others are objects and go through Hidden. Together they
             // are one fault, whichever of them is wrong.
             r.Expect("what comes later starts hidden",
                      l.monkeman && !l.monkeman->gameObject()->activeSelf() && Hidden(l.monkeman2) && Hidden(l.tubeBroken) &&
                          Hidden(l.redPaint) && l.yellowPaint && !l.yellowPaint->gameObject()->activeSelf() &&
                          Hidden(l.gunNormal) && Hidden(l.gunCovered) && Hidden(l.bullet));
         }},
        {19, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel19>();
             r("bigzorbelArm", l.bigzorbelArm)("handle1", l.handle1, 2)("handle2", l.handle2, 2)("door1", l.door1)("door2", l.door2)(
                 "doorPos1", l.doorPos1)("doorPos2", l.doorPos2)("bigzorbel", l.bigzorbel)("bigzorbel2", l.bigzorbel2)(
                 "bigzorbel3", l.bigzorbel3)("swordTrig1", l.swordTrig1)("swordTrig2", l.swordTrig2)("doorSword1", l.doorSword1)(
                 "doorSword2", l.doorSword2)("swordLast", l.swordLast)("joe", l.joe)("smith", l.smith)("joePos", l.joePos)(
                 "smithPos", l.smithPos)("bg", l.bg)("bgPos1", l.bgPos1)("bgPos2", l.bgPos2)("bigzorbelHair", l.bigzorbelHair)(
                 "bigzorbelZorbel", l.bigzorbelZorbel)("standHandles", l.standHandles, 2)("bigzorbel3Arm", l.bigzorbel3Arm);
             r.Sounds({&l.shift, &l.isimlerKayma, &l.sword, &l.pickup, &l.swordShake, &l.yildirimCarpma});
             r.Contact("doorSword1", l.doorSword1.get(), "doorSword1");
             // Like the blade of level 14, this sword is found by name. It has to carry both a
             // DraggableItem and a collider under exactly "joeSword".
             auto* sword = engine::GameObject::Find("joeSword");
             r.Expect("Joe's sword is a 'joeSword' draggable", sword && sword->GetComponent<DraggableItem>() &&
                                                                  sword->GetComponent<engine::Collider2D>());
             r.Expect("the swords in the doors start hidden", l.doorSword1 && !l.doorSword1->gameObject()->activeSelf() &&
                                                                  Hidden(l.doorSword2) && Hidden(l.swordLast) &&
                                                                  Hidden(l.bigzorbelZorbel));
         }},
        {20, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel20>();
             r("swish", l.swish)("press", l.press)("pressPos", l.pressPos)("joe", l.joe)("joeRotate", l.joeRotate)(
                 "joeSpinning", l.joeSpinning)("joePos", l.joePos)("hole", l.hole)("smith", l.smith)("smithPos", l.smithPos);
             r.Sounds({&l.smithYereInme, &l.dogsFight, &l.drill});
             r.Expect("Joe has a swipe", l.joe && !l.joe->swipeOptions.empty());
             r.Expect("the drill and the hole start hidden", Hidden(l.joeSpinning) && Hidden(l.hole));
             r.Expect("the spin is silent at first", l.swish && !l.swish->isPlaying());
         }},
        {21, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel21>();
             r("hole", l.hole)("zombis", l.zombis, 3)("lines", l.lines, 3)("human1", l.human1, 2)("human2", l.human2, 2)(
                 "human3", l.human3, 2)("bigzorbel", l.bigzorbel)("magic", l.magic)("lid", l.lid);
             r.Sounds({&l.elektrik, &l.tasiDondurme, &l.kostebekDisari, &l.disappear, &l.cheer});
             for (const auto& z : l.zombis) r.Contact("zombis", z.get(), "zombi", true);
             // `lines` was checked for three entries above, so this asks for three sprites. Adding
             // a line to the scene means adding a sprite too.
             r.Expect("a sprite a line", l.lineSprites.size() == l.lines.size());
             for (const auto& line : l.lines) r.Expect("a line carries an image", line && line->GetComponent<engine::Image>());
             for (const auto& z : l.zombis) r.Expect("the zombies start hidden", z && !z->gameObject()->activeSelf());
         }},
        {22, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel22>();
             r("smith", l.smith)("fireball", l.fireball)("fbs", l.fbs, 3)("bigzorbel", l.bigzorbel)("bigzorbelHeads", l.bigzorbelHeads, 2)(
                 "exp", l.exp);
             r.Sounds({&l.elektrik, &l.alevTopu, &l.dogsFight, &l.birlesme, &l.bombaPatlama, &l.disappear, &l.evilNo});
             // The blobs match by "fb" as a part of the name. "fireball" does not contain "fb", so
             // the two kinds of object stay apart under this test even though both are matched by
             // part.
             for (const auto& fb : l.fbs) r.Contact("fbs", fb.get(), "fb", true);
             r.Expect("a hidden 'fireball' collider", Hidden(l.fireball) && l.fireball->name().find("fireball") != std::string::npos &&
                                                        l.fireball->GetComponent<engine::Collider2D>());
             // Each blob must be set, hidden and draggable at once. The drag component is checked
             // on the hidden object, so it has to be there from the start and not be added when
             // the blob appears.
             for (const auto& fb : l.fbs)
                 r.Expect("the blobs start hidden and can be dragged",
                          fb && !fb->gameObject()->activeSelf() && fb->GetComponent<DraggableItem>());
             r.Expect("Smith can be moved", l.smith && l.smith->GetComponent<DraggableItem>());
             r.Expect("the explosion starts hidden", Hidden(l.exp));
         }},
        {23, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel23>();
             r("pipe", l.pipe)("crack", l.crack)("broken", l.broken)("waterPile", l.waterPile)("arachnos", l.arachnos, 2)("tail", l.tail)(
                 "monkemans", l.monkemans, 2)("joe", l.joe)("platform", l.platform)("fallingLines", l.fallingLines)(
                 "monkemanLastPos", l.monkemanLastPos);
             r.Sounds({&l.basDonme, &l.boruCatlama, &l.suyunDokulme, &l.dogsFight, &l.ziplama, &l.pickup, &l.maymunFallHit});
             r.Contact("waterPile", l.waterPile.get(), "waterPile");
             // The water is not a field of its own, so the check settles for the broken pipe
             // having at least one child.
             r.Expect("the broken pipe has its water", l.broken && l.broken->transform()->childCount() > 0);
             r.Expect("what comes later starts hidden", Hidden(l.crack) && Hidden(l.broken) && Hidden(l.fallingLines) &&
                                                          l.waterPile && !l.waterPile->gameObject()->activeSelf());
         }},
        {24, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel24>();
             r("human1_0", l.human1_0)("human2_0", l.human2_0)("human1_1", l.human1_1)("human2_1", l.human2_1)("dizzy", l.dizzy)(
                 "magic", l.magic)("bigzorbel", l.bigzorbel)("bigzorbelLastPos", l.bigzorbelLastPos)("star1", l.star1)("star2", l.star2)(
                 "star3", l.star3);
             r.Sounds({&l.elektrik, &l.pickup, &l.basDonme, &l.maymunFallHit});
             // One rule for three fields: a star's collider needs "star" somewhere in its name, so
             // star1, star2 and star3 pass.
             for (const auto* star : {&l.star1, &l.star2, &l.star3}) r.Contact("star", star->get(), "star", true);
             r.Expect("the freed humans and the dizzy stars start hidden",
                      Hidden(l.human1_1) && Hidden(l.human2_1) && Hidden(l.dizzy));
         }},
        {25, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel25>();
             r("eyeball1", l.eyeball1)("eyeball2", l.eyeball2)("eyeCenter1", l.eyeCenter1)("eyeCenter2", l.eyeCenter2)("dizzy", l.dizzy)(
                 "normal", l.normal);
             r.Sounds({&l.basDonme, &l.pickup, &l.wakeUp});
             r.Expect("the normal face starts hidden", Hidden(l.normal));
         }},
        {26, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel26>();
             r("remote", l.remote)("remoteDI", l.remoteDI)("robot1", l.robot1, 3)("robot2", l.robot2, 3)("robot3", l.robot3, 3)(
                 "arachno", l.arachno)("arachno1", l.arachno1);
             r.Sounds({&l.robotIntro, &l.robotMove});
             // The field is called `remoteDI` but the object behind it must be named "remote". The
             // fault would read "remoteDI is no 'remote' collider".
             r.Contact("remoteDI", l.remoteDI.get(), "remote");
             r.Expect("the remote's drag starts off", l.remoteDI && !l.remoteDI->enabled());
             r.Expect("the beaten arachno starts hidden", Hidden(l.arachno1));
         }},
        {27, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel27>();
             r("bigzorbel", l.bigzorbel)("lid", l.lid)("hole", l.hole)("lasers", l.lasers, 3)("joeExp", l.joeExp)("joe", l.joe)(
                 "armTrig1", l.armTrig1)("armTrig2", l.armTrig2)("armTrig3", l.armTrig3)("robotExp", l.robotExp)(
                 "robots", l.robots, 3)("robotsOff", l.robotsOff, 3)("arm1", l.arm1)("arm2", l.arm2)("arm3", l.arm3);
             r.Sounds({&l.disappear, &l.tasiDondurme, &l.bettyIsinlanirken, &l.dogsFight, &l.metalDondurme, &l.bombaPatlama});
             r.Contact("arm1", l.arm1.get(), "arm1").Contact("arm2", l.arm2.get(), "arm2").Contact("arm3", l.arm3.get(), "arm3");
             for (const auto* arm : {&l.arm1, &l.arm2, &l.arm3})
                 r.Expect("an arm turns", *arm && (*arm)->GetComponent<RotateableItem>());
             // Gathers the state of eight objects: two blasts, three lasers and three switched-off
             // robots. Once one of them is not hidden the value stays false, and a single fault is
             // added at the end.
             bool hidden = Hidden(l.joeExp) && Hidden(l.robotExp);
             for (const auto& go : l.lasers) hidden = hidden && Hidden(go);
             for (const auto& go : l.robotsOff) hidden = hidden && Hidden(go);
             r.Expect("the lasers, the blasts and the switched-off robots start hidden", hidden);
         }},
        {28, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel28>();
             r("smith", l.smith)("joe", l.joe)("joePos", l.joePos, 4)("smithPos", l.smithPos, 4)("bg", l.bg)("bgPos", l.bgPos)(
                 "land2", l.land2)("wood3", l.wood3);
             r.Sounds({&l.ziplama, &l.isimlerKayma});
             // Smith, Joe and the first mark of each list must share one parent. Local positions
             // of the men and of those marks are then measured in the same space and can be
             // compared or copied.
             for (const auto* man : {&l.smith, &l.joe})
                 r.Expect("a man hops among his marks", *man && (*man)->transform()->parent() == l.joePos[0]->transform()->parent() &&
                                                            l.smithPos[0]->transform()->parent() == (*man)->transform()->parent());
             // Compares the x of the two transforms' positions, so the slab passes as soon as it
             // begins to the right of `wood3`, by however little.
             r.Expect("the slab starts right of the edge",
                      l.land2 && l.wood3 && l.land2->transform()->position().x > l.wood3->transform()->position().x);
         }},
        {29, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel29>();
             r("up", l.up)("left", l.left)("down", l.down)("right", l.right)("x", l.x)("square", l.square)("triangle", l.triangle)(
                 "puzzle", l.puzzle)("door", l.door)("door1", l.door1);
             r.Sounds({&l.isimlerKayma, &l.yesileDonme, &l.kapiAcilma});
             // The cells are children of the puzzle named by their number. 8, 6 and 10 are the
             // start cells compared just below; 20, 18 and 16 are the targets. A missing cell adds
             // the same text whichever number it had.
             for (int cell : {8, 6, 10, 20, 18, 16}) r.Expect("the start and target cells", l.puzzle && l.puzzle->transform()->Find(std::to_string(cell)));
             // Ties the pieces to their cells: x on 8, square on 6, triangle on 10. Moving a cell
             // in the scene without its piece, or the other way round, fails here.
             r.Expect("each piece on its start cell", l.x && l.puzzle &&
                                                          l.x->transform()->position() == l.puzzle->transform()->Find("8")->position() &&
                                                          l.square->transform()->position() == l.puzzle->transform()->Find("6")->position() &&
                                                          l.triangle->transform()->position() == l.puzzle->transform()->Find("10")->position());
             r.Expect("the open door starts hidden", Hidden(l.door1));
         }},
        {30, [](Refs& r) {
             auto& l = The<SmithJoeBigzorbel30>();
             r("pipe1", l.pipe1)("pipe2", l.pipe2)("pipe1broken", l.pipe1broken)("pipe2broken", l.pipe2broken)("magic", l.magic)(
                 "bigzorbel", l.bigzorbel)("biggerHead", l.biggerHead)("biggestHead", l.biggestHead)("fanusFront", l.fanusFront)(
                 "bbPos", l.bbPos)("smith", l.smith)("smithFaces", l.smithFaces, 3)("joeFaces", l.joeFaces, 3)("joeSword", l.joeSword);
             r.Sounds({&l.elektrik, &l.pickup, &l.sword, &l.ziplama, &l.evilLaugh, &l.dogFight, &l.peynirFall, &l.evilOhNo, &l.yereDusme});
             r.Contact("joeSword", l.joeSword.get(), "joeSword");
             r.Expect("Smith is a 'smith' collider", l.smith && l.smith->name() == "smith" && l.smith->GetComponent<engine::Collider2D>());
             // A pinch that could not scale beyond 1.4 would leave the head unable to pass that
             // size, so the maximum has to be strictly greater.
             r.Expect("the head can outgrow the limit", l.biggerHead && l.biggerHead->scaleMax > 1.4f);
             r.Expect("what comes later starts hidden", l.biggerHead && !l.biggerHead->gameObject()->activeSelf() &&
                                                          Hidden(l.biggestHead) && Hidden(l.pipe1broken) && Hidden(l.pipe2broken));
         }},
    };
    return rows;
}

// Opens the levels of the table one after the other and runs the row's check on the fresh scene,
// before a move is played. That is why the rows can speak of how things start.
TEST_F(BigzorbelLevelTest, EverySceneSetsWhatItsLevelReads) {
    for (const Row& row : Rows()) {
        // Adds the level's number to a failure, as the fault texts name fields but not the level
        // they belong to.
        SCOPED_TRACE(row.level);
        Open(row.level);
        // A new collector for each row, so that the faults of one level do not show up under the
        // next.
        Refs refs;
        row.check(refs);
        // Comparing with an empty list prints the faults themselves on failure. EXPECT lets the
        // loop go on, so the remaining levels are still checked.
        EXPECT_EQ(refs.faults, std::vector<std::string>{});
    }
}

// Watches the open level frame by frame and notes when each watched thing first happened: a
// sound started ("bigzorbel_..."), an object shown ("@Name") or gone ("!Name"), the attempt won
// ("#won") or failed ("#failed"), the tick or cross on screen ("#effect").
struct Moments : engine::Behaviour {
    // Filled in by the test after the component is created. It has to hold a callable before the
    // first frame runs, since Update calls it without asking.
    std::function<void()> look;
    void Update() override { look(); }
};

// What follows a level's deciding move, and when: the delays of its win and loss, of its sounds
// played after a while, and of its steps that wait.
TEST_F(BigzorbelLevelTest, EachLevelsDelaysRunFromWhatStartsThem) {
    // One measured delay: open `level`, play `moves`, then compare the time from `from` to `to`
    // with `seconds`. Both names use the notation described at Moments.
    struct Case {
        int level;
        const char* moves;  // null: the solution
        const char* from;
        const char* to;
        float seconds;
    };
    // Moves shared by several steps of level 8. The strings are kept in named variables because
    // the table stores bare pointers from c_str(), which are valid only while the string lives.
    const std::string grow = "swipe BubbleSmith up\nwaitfor Bubble2\nswipe BubbleSmith up\nwaitfor BubbleSeat\n";
    const std::string glassesLast = grow + "drag joe BubbleSeat\nwait 1.5\ndrag glasses Zombie\n";
    // A delay is the sum of the waits between two moments. For level 9, filling the last rung
    // hides bone3 and starts the climb: 3.0 s to the ladder, four waits of 0.7 s between the five
    // jumps and 0.6 s for the last, 3.0 + 2.8 + 0.6 = 6.4 s until the zombie is gone. Change a
    // wait in a level and its row here has to change too. An empty string plays no moves and lets
    // the level run by itself.
    const Case cases[] = {
        {1, nullptr, "#won", "#effect", 2.5f},
        {1, nullptr, "bigzorbel_clock_hit", "bigzorbel_smith_angry", 0.4f},  // the hit's length
        {2, nullptr, "#won", "#effect", 1.5f},
        {2, nullptr, "#won", "bigzorbel_smith_what", 0.5f},
        {3, nullptr, "#won", "#effect", 1.5f},
        {3, nullptr, "bigzorbel_car_arrives", "bigzorbel_car_honk", 1.0f},
        {4, nullptr, "#won", "#effect", 2.0f},
        {4, nullptr, "bigzorbel_vase_break", "bigzorbel_secretary_oh", 0.2f},
        {4, "drag card CardReader\n", "#failed", "#effect", 2.0f},
        {5, nullptr, "#won", "#effect", 1.5f},
        {6, nullptr, "bigzorbel_camera_shutter", "@Tick1", 0.5f},  // the flash's fade
        {6, nullptr, "bigzorbel_scientist_stop", "bigzorbel_trap_door", 1.0f},
        {6, nullptr, "#won", "#effect", 2.5f},
        {7, nullptr, "#won", "#effect", 1.5f},
        {8, nullptr, "#won", "#effect", 1.5f},
        {8, glassesLast.c_str(), "bigzorbel_glasses_on", "#won", 1.0f},  // the glasses' own step
        {9, nullptr, "bigzorbel_pickup", "bigzorbel_hand_drop", 0.3f},
        {9, nullptr, "!bone3", "!Zombie", 6.4f},  // the climb's waits
        {9, nullptr, "#won", "#effect", 1.5f},
        {10, nullptr, "#won", "#effect", 1.5f},
        {11, nullptr, "bigzorbel_button_green", "bigzorbel_door_open", 0.3f},
        {11, nullptr, "#won", "#effect", 1.5f},
        {12, nullptr, "#won", "#effect", 1.5f},
        {12, "drag joe Door2\n", "#failed", "#effect", 0.0f},
        {13, nullptr, "bigzorbel_wood_break", "bigzorbel_door_open", 0.3f},
        {13, nullptr, "#won", "#effect", 1.5f},
        {14, nullptr, "#won", "#effect", 1.5f},
        {14, "tap Smith\n", "bigzorbel_shot", "#failed", 1.0f},
        {14, "tap Smith\n", "#failed", "#effect", 0.0f},
        {15, nullptr, "bigzorbel_lab_explode", "@Arachno", 0.5f},
        {15, nullptr, "bigzorbel_lab_explode", "bigzorbel_web_throw", 1.5f},
        {15, nullptr, "bigzorbel_web_throw", "@SmithWeb", 1.0f},
        {15, nullptr, "bigzorbel_sword_blow", "bigzorbel_monster_no", 0.2f},
        {15, nullptr, "#won", "#effect", 1.5f},
        {15, "waitfor Arachno\n", "#failed", "#effect", 0.0f},
        {16, nullptr, "bigzorbel_monster_no", "bigzorbel_fight", 1.0f},
        {16, nullptr, "#won", "#effect", 1.5f},
        {17, "tap Smith\n", "@Bullet", "!Bullet", 1.0f},
        {17, nullptr, "bigzorbel_sword", "bigzorbel_crash", 1.0f},
        {17, nullptr, "#won", "#effect", 1.5f},
        {18, "waitfor Monkeman\ntap Smith\n", "bigzorbel_shot", "bigzorbel_jump", 0.25f},
        {18, nullptr, "#won", "#effect", 3.0f},
        {19, nullptr, "bigzorbel_sword_shake", "@SwordBent", 0.5f},  // once the shake is over
        {19, nullptr, "bigzorbel_sword_shake", "bigzorbel_lightning", 1.5f},
        {19, nullptr, "#won", "#effect", 2.0f},
        {19, "", "#failed", "#effect", 0.0f},
        {20, nullptr, "bigzorbel_swish", "bigzorbel_drill", 1.2f},
        {20, nullptr, "#won", "#effect", 1.5f},
        {20, "", "#failed", "#effect", 0.0f},
        {21, nullptr, "snap", "!Magic", 0.5f},  // from the third line taken
        {21, nullptr, "bigzorbel_cheer", "bigzorbel_disappear", 0.5f},
        {21, nullptr, "#won", "#effect", 1.5f},
        {22, nullptr, "bigzorbel_electric", "bigzorbel_fireball", 2.0f},
        {22, "waitfor fireball\ndrag Smith 240,360 0.3\n", "bigzorbel_electric", "@fb1", 4.0f},  // a throw's flight
        {22, "", "bigzorbel_fight", "#failed", 0.3f},
        {22, nullptr, "bigzorbel_bomb", "bigzorbel_evil_no", 0.5f},
        {22, nullptr, "#won", "#effect", 1.5f},
        {23, "tap Pipe\ntap Pipe\n", "bigzorbel_pipe_crack", "bigzorbel_water_pour", 0.3f},
        {23, "tap Pipe\ntap Pipe\n", "bigzorbel_pipe_crack", "@waterPile", 0.8f},
        {23, nullptr, "#won", "#effect", 1.5f},
        {24, "drag star1 Human1Spellbound\nwait 1.5\ndrag star3 Human2Spellbound\n", "bigzorbel_dizzy", "@Dizzy", 1.0f},
        {24, nullptr, "@Dizzy", "bigzorbel_fall_hit", 1.0f},
        {24, nullptr, "bigzorbel_fall_hit", "#effect", 2.5f},
        {25, nullptr, "#won", "#effect", 1.5f},
        {26, nullptr, "bigzorbel_robot_step", "@ArachnoBeaten", 0.5f},
        {26, nullptr, "#won", "#effect", 1.5f},
        {27, nullptr, "bigzorbel_lasers_on", "#won", 0.5f},
        {27, nullptr, "bigzorbel_disappear", "bigzorbel_lid_slide", 1.0f},
        {27, "", "bigzorbel_lasers_on", "#failed", 0.5f},
        {27, nullptr, "#won", "#effect", 1.5f},
        {28, nullptr, "#won", "#effect", 1.5f},
        {28, "tap Smith\ntap Joe\ntap Smith\ntap Joe\nwait 1.1\ntap Smith\n", "#failed", "#effect", 0.0f},
        {29, nullptr, "bigzorbel_slide", "@DoorOpen", 0.5f},
        {29, nullptr, "#won", "#effect", 1.5f},
        {30, nullptr, "bigzorbel_jump", "@BiggerHead", 0.5f},
        {30, nullptr, "@BiggestHead", "bigzorbel_evil_oh_no", 0.5f},
        {30, nullptr, "bigzorbel_evil_oh_no", "bigzorbel_fall", 0.8f},
        {30, nullptr, "bigzorbel_fall", "bigzorbel_fight", 1.0f},
        {30, nullptr, "#won", "#effect", 1.5f},
        {30, "drag joeSword Pipe1\ndrag joeSword Pipe2\nwaitfor BiggerHead\nwait 5\n", "#failed", "#effect", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + c.from + " to " + c.to);
        // Opened anew for each case, even when the level is the same as before, so no case starts
        // from what another has left behind.
        Open(c.level);
        std::map<std::string, std::vector<double>> seen;  // each time it began
        // The last known state of each watched condition, used to notice when it turns true. A
        // name not yet seen reads as false, so something already true on the first frame is noted
        // at that frame.
        std::map<std::string, bool> was;
        // The watcher is an object in the open scene, which is how it gets its Update each frame.
        // It can go away together with that scene, hence the test of the reference further down.
        Ref<Moments> moments = GameObject::Create("Moments")->AddComponent<Moments>();
        // Captures the locals of this case by reference, so it must not run after the case has
        // ended.
        moments->look = [&] {
            // Unscaled time since startup, the same kind of time the levels' waits are meant to
            // run on.
            const double now = h.engine().time().realtimeSinceStartup;
            for (const std::string name : {c.from, c.to}) {
                bool now_;
                if (name == "#won") {
                    now_ = AttemptOutcome() == Outcome::Won;
                } else if (name == "#failed") {
                    now_ = AttemptOutcome() == Outcome::Failed;
                } else if (name == "#effect") {
                    now_ = Effect() != nullptr;
                } else if (name[0] == '@' || name[0] == '!') {
                    // One comparison serves both signs. "@Tick1" is true while Tick1 is shown;
                    // "!Zombie" is true while Zombie is not, because false == false.
                    now_ = Shown(name.substr(1)) == (name[0] == '@');
                } else {
                    // A sound counts each time it starts.
                    const int plays = Audio(h).PlayCount(name);
                    // Adds an entry for each start not yet recorded. If the count goes from 1 to 3
                    // within a frame, two entries with the same time are added, so the list stays
                    // as long as the play count.
                    for (int i = static_cast<int>(seen[name].size()); i < plays; ++i) seen[name].push_back(now);
                    // Sounds are counted and not switched on and off, so they skip the edge test
                    // below.
                    continue;
                }
                // Notes the moment of change, not each frame for which the condition holds. If it
                // turns false and later true again, that gives another entry.
                if (now_ && !was[name]) seen[name].push_back(now);
                was[name] = now_;
            }
        };
        // Comes after the level is opened and before the watcher has seen a frame, so the play
        // counts start from nothing and sounds of earlier cases are not taken for this one.
        Audio(h).ClearJournal();
        // A null pointer and an empty string differ: null plays the level's registered solution,
        // while "" plays nothing, as in the rows where level 19 or 20 fails by itself.
        if (c.moves) {
            Play(c.moves);
        } else {
            Solve();
        }
        // Play may return before the awaited moment, so time runs on until it comes. Leaving the
        // level's scene ends the wait early, and 8 s caps it; the longest delay in the table, 6.4
        // s, fits within that.
        h.RunUntil([&] { return !seen[c.to].empty() || h.ActiveSceneName() != scene_; }, 8.0f);
        if (moments) moments->look = [] {};  // it may outlive this case
        // Skips to the next case when the moment did not come, since front() on an empty list
        // would be undefined.
        if (seen[c.to].empty()) {
            ADD_FAILURE() << c.to << " never came";
            continue;
        }
        // The first time counts, so a sound that is repeated later does not stretch the delay.
        const double to = seen[c.to].front();
        // The last start of what sets it off, before it came.
        double from = -1.0;
        // Times were added in order, so the last one kept is the latest not after `to`. Level 9
        // shows why: the pickup sounds for bone1, bone2 and bone3, and the hand drops 0.3 s after
        // the third. Taking the first pickup would measure the two earlier drags as well.
        for (double t : seen[c.from])
            if (t <= to) from = t;
        // Still -1 when no start was recorded up to that time, which means the two moments came in
        // the wrong order or the first one did not come.
        EXPECT_GE(from, 0.0) << c.from << " did not come first";
        // Moments are noted once per frame, so a measured delay can be off by about a frame. The
        // tolerance takes that in: 0.3 s passes from 0.25 to 0.35.
        EXPECT_NEAR(to - from, c.seconds, 0.05);
    }
}

// A level's steps that wait real time, left pending by a reload or a return to the start screen:
// none goes on, nothing of them is heard and the next attempt stays undecided.
TEST_F(BigzorbelLevelTest, StepsWaitingWhenTheLevelIsLeftEndSilently) {
    // One chain of waiting steps and the point at which the level is left. A level can have
    // several rows with the same moves, either to leave during a later wait or to follow another
    // step that is waiting at the same time.
    struct Case {
        int level;
        const char* moves;  // they leave steps waiting
        const char* after;  // what a step would play once its wait is over
        float before = 0.0f;  // time on in the level before it is left: a later wait of a chain
        const char* step = nullptr;  // the waiting step, which ends as canceled instead of going on
        bool reloaded = true;  // false: only left, as the fresh run decides on its own before long
    };
    // `before` picks the wait to interrupt. In level 9 the climb's last wait runs from 5.8 s to
    // 6.4 s, so 6.1 s aims between the two, while 0 leaves during the first 3 s. In BreakTheLab's
    // timeline 2.4 s lies between the burst at 2.2 s and the creature at 2.7 s. `step` is the name
    // under which the task was started, such as the "SmithJoeBigzorbel9 climb" that OnRung hands
    // to base::Forget, so the two texts have to stay the same.
    const Case cases[] = {
        {6, "drag phone TestTubes\nwaitfor Tick1\ndrag phone ZorbelJar\nwaitfor Tick2\ndrag phone Formula\nwaitfor Tick3\n",
         "bigzorbel_trap_door", 0.0f, "SmithJoeBigzorbel6 win check"},
        {8, "swipe BubbleSmith up\nwaitfor Bubble2\nswipe BubbleSmith up\nwaitfor BubbleSeat\ndrag joe BubbleSeat 0.2\n"
            "drag glasses Zombie 0.2\n",
         nullptr, 0.0f, "SmithJoeBigzorbel8 Joe"},
        {8, "swipe BubbleSmith up\nwaitfor Bubble2\nswipe BubbleSmith up\nwaitfor BubbleSeat\ndrag joe BubbleSeat 0.2\n"
            "drag glasses Zombie 0.2\n",
         nullptr, 0.0f, "SmithJoeBigzorbel8 glasses"},
        {9, "drag bone1 RungSlot5\ndrag bone2 RungSlot4\ndrag bone3 RungSlot2\n", nullptr, 0.0f, "SmithJoeBigzorbel9 climb"},
        {9, "drag bone1 RungSlot5\ndrag bone2 RungSlot4\ndrag bone3 RungSlot2\n", nullptr, 6.1f, "SmithJoeBigzorbel9 climb"},
        {11, "drag flower1 Man 0.2\ndrag flower2 Secretary 0.2\n", "bigzorbel_giggle", 0.0f, "SmithJoeBigzorbel11 man"},
        {11, "drag flower1 Man 0.2\ndrag flower2 Secretary 0.2\n", "bigzorbel_giggle", 0.0f, "SmithJoeBigzorbel11 secretary"},
        {11, "drag flower1 Man 0.2\ndrag flower2 Secretary 0.2\n", "bigzorbel_giggle", 1.3f, "SmithJoeBigzorbel11 man"},
        {12, "drag joe Door1\ntap Door2\n", "bigzorbel_disappear", 0.0f, "SmithJoeBigzorbel12 door"},
        {13, "tap Lamp\ntap Lamp\ndrag sword 690,1200 0.2\n", "bigzorbel_appear", 0.0f, "SmithJoeBigzorbel13 lamp"},
        {14, "drag Joe SmallRobot1 0.2\n", "bigzorbel_robot_step", 0.0f, "SmithJoeBigzorbel14 robot"},
        {14, "tap Smith\n", "bigzorbel_crash", 0.0f, "SmithJoeBigzorbel14 shot"},
        {15, "waitfor Arachno\ndrag trashLid Joe\nwaitfor ArachnoResting\ndrag draggableSword Joe 0.2\n", "bigzorbel_monster_no",
         0.0f, "SmithJoeBigzorbel15 Joe"},
        {15, "", nullptr, 2.4f, "SmithJoeBigzorbel15 lab"},  // the arachno's wait
        {16, "drag joeSword SmithWeb 0.2\n", nullptr, 0.0f, "SmithJoeBigzorbel16 web"},
        {17, "drag swordDrag Gun\ntap Smith\n", "bigzorbel_crash", 0.0f, "SmithJoeBigzorbel17 shot"},
        {17, "tap Smith\n", nullptr, 0.0f, "SmithJoeBigzorbel17 shot"},
        {18, "waitfor Monkeman\ntap Smith\n", "bigzorbel_jump", 0.0f, "SmithJoeBigzorbel18 shot"},
        {18, "", nullptr, 2.4f, "SmithJoeBigzorbel18 intro"},
        {19, "", "bigzorbel_lever", 0.0f, "SmithJoeBigzorbel19 doors", false},
        {20, "swipe Joe right\nswipe Joe right\nswipe Joe right\n", "bigzorbel_drill", 0.0f, "SmithJoeBigzorbel20 drill", false},
        {21, "drag Lid 900,120\ntap Hole\ntap Hole\ntap Hole\ndrag zombi1 Line1\ndrag zombi2 Line2\ndrag zombi3 Line3 0.2\n",
         "bigzorbel_cheer", 0.0f, "SmithJoeBigzorbel21 spell"},
        {22, "", "bigzorbel_fireball", 0.0f, "SmithJoeBigzorbel22 throws", false},
        {22, "waitfor Explosion\n", "bigzorbel_fight", 0.0f, "SmithJoeBigzorbel22 burn", false},
        {23, "tap Pipe\ntap Pipe\n", "bigzorbel_water_pour", 0.0f, "SmithJoeBigzorbel23 pipe"},
        {23, "tap Pipe\ntap Pipe\nwaitfor waterPile\ndrag waterPile Platform 0.2\n", "bigzorbel_fall_hit", 1.0f,
         "SmithJoeBigzorbel23 pipe"},
        {24, "drag star1 Human1Spellbound\ndrag star3 Human2Spellbound 0.2\n", "bigzorbel_fall_hit", 0.0f, "SmithJoeBigzorbel24 star"},
        {24, "drag star1 Human1Spellbound\ndrag star3 Human2Spellbound 0.2\n", "bigzorbel_fall_hit", 1.5f, "SmithJoeBigzorbel24 star"},
        {26, "tap remote\ndrag remote Arachno 0.2\n", nullptr, 0.0f, "SmithJoeBigzorbel26 attack"},
        {28, "tap Smith\ntap Joe\ntap Smith\ntap Joe\ndrag land2 SmithPos2\ntap Smith\n", nullptr, 0.0f, "SmithJoeBigzorbel28 Smith"},
        {29, "tap Down\ntap Right\ntap Down\ntap Left\ntap Left\ntap Left\ntap Left\ntap Down\ntap Right\n", "bigzorbel_door_open",
         0.0f, "SmithJoeBigzorbel29 door"},
        {30, "drag joeSword Pipe1\ndrag joeSword Pipe2 0.2\n", "bigzorbel_evil_laugh", 0.0f, "SmithJoeBigzorbel30 out"},
        {30, "drag joeSword Pipe1\ndrag joeSword Pipe2\nwaitfor BiggerHead\npinch BiggerHead 60 240 0.2\n", "bigzorbel_fall", 0.0f,
         "SmithJoeBigzorbel30 finale"},
    };
    // The whole table is run twice: first with the level opened again, then with a return to the
    // start screen.
    for (bool reload : {true, false}) {
        for (const Case& c : cases) {
            // Levels 19, 20 and 22 fail by themselves when nothing is played, as the delay table
            // above shows. After a reload their new attempt could be decided within the 8 s below,
            // which would break the check for an open outcome.
            if (reload && !c.reloaded) continue;
            SCOPED_TRACE(std::to_string(c.level) + (reload ? " reloaded" : " left for the start screen") + " after " +
                         std::to_string(c.before));
            Open(c.level);
            Play(c.moves);
            // Carries the level on to the wait that the row is about; with 0 it is left as soon as
            // the moves are done.
            h.Advance(c.before);
            if (reload) {
                // Opening the same level replaces the scene, so the old step's objects are gone
                // while new ones with the same names exist. A step that went on could then disturb
                // the fresh attempt.
                Open(c.level);
            } else {
                h.game().OpenLevel(0, "Test");
                // ASSERT leaves the test at once, since the checks below mean nothing if the start
                // screen has not come up.
                ASSERT_TRUE(h.WaitForScene("StartScreen"));
            }
            // Sounds and log are emptied after the level has been left, so that what it did while
            // still open is not counted. The order matters: cleared earlier, a sound from the
            // moves themselves could look like a step that went on.
            Audio(h).ClearJournal();
            h.log().Clear();
            // Long enough for the interrupted wait to run out and for what follows to show itself
            // if the step did go on; even the climb's 6.4 s would be over by then.
            h.Advance(8.0f);
            // A step that resumes after its level has gone would reach for objects that no longer
            // exist, and the failure would be logged as an exception with the story's name in it.
            EXPECT_FALSE(h.log().Contains(base::LogLevel::Exception, "SmithJoeBigzorbel")) << "a step went on and failed";
            // Rows without a telling sound leave `after` null and rest on the log, outcome and
            // scene checks.
            if (c.after) {
                EXPECT_EQ(Audio(h).PlayCount(c.after), 0) << c.after;
            }
            // The task's end is logged when its wait is over, not when the level goes. The entry
            // therefore falls within the 8 s just run and is still found although the log was
            // cleared before them.
            EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, c.step)) << c.step << " did not end when its wait did";
            // A chain such as level 9's climb ends in Win. Had it gone on, the win would be booked
            // on the attempt that is open now, so the outcome must still be undecided.
            EXPECT_EQ(AttemptOutcome(), Outcome::Open);
            // A late win or loss could also move the game to another scene. After a reload the
            // level must still be the active one, and after leaving it the start screen.
            EXPECT_EQ(h.ActiveSceneName(), reload ? scene_ : std::string("StartScreen"));
        }
    }
}

}  // namespace
