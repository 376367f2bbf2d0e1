// Every level of the library's first part played in its own scene, in class-name order, by its
// registered solution: each scene carries every reference its level reads, and each level is
// passed exactly once.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ButtonTrigger.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/DraggableTrigger.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level0.h"
#include "puzzles/Level1.h"
#include "puzzles/Level10.h"
#include "puzzles/Level100.h"
#include "puzzles/Level101.h"
#include "puzzles/Level102.h"
#include "puzzles/Level103.h"
#include "puzzles/Level104.h"
#include "puzzles/Level106.h"
#include "puzzles/Level107.h"
#include "puzzles/Level108.h"
#include "puzzles/Level109.h"
#include "puzzles/Level10_Ok.h"
#include "puzzles/Level110.h"
#include "puzzles/Level112.h"
#include "puzzles/Level113.h"
#include "puzzles/Level114.h"
#include "puzzles/Level116.h"
#include "puzzles/Level117.h"
#include "puzzles/Level118.h"
#include "puzzles/Level11_Cookie.h"
#include "puzzles/Level120.h"
#include "puzzles/Level121.h"
#include "puzzles/Level122.h"
#include "puzzles/Level123.h"
#include "puzzles/Level124.h"
#include "puzzles/Level125.h"
#include "puzzles/Level126.h"
#include "puzzles/Level127.h"
#include "puzzles/Level128.h"
#include "puzzles/Level129.h"
#include "puzzles/Level12_BlueBall.h"
#include "puzzles/Level13.h"
#include "puzzles/Level130.h"
#include "puzzles/Level131.h"
#include "puzzles/Level132.h"
#include "puzzles/Level134.h"
#include "puzzles/Level135.h"
#include "puzzles/Level136.h"
#include "puzzles/Level137.h"
#include "puzzles/Level138_76.h"
#include "puzzles/Level139.h"
#include "puzzles/Level140.h"
#include "puzzles/Level141.h"
#include "puzzles/Level142.h"
#include "puzzles/Level144.h"
#include "puzzles/Level146.h"
#include "puzzles/Level147.h"
#include "puzzles/Level148.h"
#include "puzzles/Level14_Curiousity.h"
#include "puzzles/Level15.h"
#include "puzzles/Level155.h"
#include "puzzles/Level156.h"
#include "puzzles/Level157.h"
#include "puzzles/Level158.h"
#include "puzzles/Level159.h"
#include "puzzles/Level160.h"
#include "puzzles/Level162.h"
#include "puzzles/Level163.h"
#include "puzzles/Level164.h"
#include "puzzles/Level166.h"
#include "puzzles/Level167.h"
#include "puzzles/Level169.h"
#include "puzzles/Level16_Buton.h"
#include "puzzles/Level170.h"
#include "puzzles/Level172.h"
#include "puzzles/Level173.h"
#include "puzzles/Level174.h"
#include "puzzles/Level175.h"
#include "puzzles/Level176.h"
#include "puzzles/Level177.h"
#include "puzzles/Level178.h"
#include "puzzles/Level179.h"
#include "puzzles/Level17_100.h"
#include "puzzles/Level18.h"
#include "puzzles/Level180.h"
#include "puzzles/Level181.h"
#include "puzzles/Level182.h"
#include "puzzles/Level183.h"
#include "puzzles/Level184.h"
#include "puzzles/Level185.h"
#include "puzzles/Level187.h"
#include "puzzles/Level188_Hair.h"
#include "puzzles/Level189.h"
#include "puzzles/Level19.h"
#include "puzzles/Level190.h"
#include "puzzles/Level191.h"
#include "puzzles/Level192.h"
#include "puzzles/Level193.h"
#include "puzzles/Level194.h"
#include "puzzles/Level195.h"
#include "puzzles/Level196.h"
#include "puzzles/Level197.h"
#include "puzzles/Level198.h"
#include "puzzles/Level199.h"
#include "puzzles/Level2.h"
#include "puzzles/Level20.h"
#include "puzzles/Level201.h"
#include "puzzles/Level202.h"
#include "puzzles/Level203.h"
#include "puzzles/Level204.h"
#include "puzzles/Level205.h"
#include "puzzles/Level205_cat.h"
#include "puzzles/Level207.h"
#include "puzzles/Level208.h"
#include "puzzles/Level209.h"
#include "puzzles/Level21.h"
#include "puzzles/Level210.h"
#include "puzzles/Level211_fire.h"
#include "puzzles/Level212.h"
#include "puzzles/Level212_yay.h"
#include "puzzles/Level213.h"
#include "puzzles/Level214.h"
#include "puzzles/Level214_bg.h"
#include "puzzles/Level214_cat.h"
#include "puzzles/Level215.h"
#include "puzzles/Level216.h"
#include "puzzles/Level217.h"
#include "puzzles/Level218.h"
#include "puzzles/Level219.h"
#include "puzzles/Level22.h"
#include "puzzles/Level220.h"
#include "puzzles/Level221.h"
#include "puzzles/Level222.h"
#include "puzzles/Level223.h"
#include "puzzles/Level224.h"
#include "puzzles/Level224_1.h"
#include "puzzles/Level225.h"
#include "puzzles/Level227.h"
#include "puzzles/Level228.h"
#include "puzzles/Level229.h"
#include "puzzles/Level230.h"
#include "puzzles/Level231.h"
#include "puzzles/Level233.h"
#include "puzzles/Level234.h"
#include "puzzles/Level235.h"
#include "puzzles/Level236.h"
#include "puzzles/Level237.h"
#include "puzzles/Level238.h"
#include "puzzles/Level239.h"
#include "puzzles/Level23_red.h"
#include "puzzles/Level24.h"
#include "puzzles/Level240.h"
#include "puzzles/Level241.h"
#include "puzzles/Level243.h"
#include "puzzles/Level244.h"
#include "puzzles/Level245.h"
#include "puzzles/Level246.h"
#include "puzzles/Level247.h"
#include "puzzles/Level248.h"
#include "puzzles/Level249.h"
#include "puzzles/Level25.h"
#include "puzzles/Level251.h"
#include "puzzles/Level254.h"
#include "puzzles/Level255.h"
#include "puzzles/Level256.h"
#include "puzzles/Level257.h"
#include "puzzles/Level258.h"
#include "puzzles/Level259.h"
#include "puzzles/Level26.h"
#include "puzzles/Level260.h"
#include "puzzles/Level261.h"
#include "puzzles/Level262.h"
#include "puzzles/Level263.h"
#include "puzzles/Level264.h"
#include "puzzles/Level265.h"
#include "puzzles/Level265_2.h"
#include "puzzles/Level266.h"
#include "puzzles/Level267.h"
#include "puzzles/Level269.h"
#include "puzzles/Level27.h"
#include "puzzles/Level270.h"
#include "puzzles/Level271.h"
#include "puzzles/Level272.h"
#include "puzzles/Level273.h"
#include "puzzles/Level276.h"
#include "puzzles/Level277.h"
#include "puzzles/Level278.h"
#include "puzzles/Level279.h"
#include "puzzles/Level27_lamba3.h"
#include "puzzles/Level280.h"
#include "puzzles/Level281.h"
#include "puzzles/Level282_fix.h"
#include "puzzles/Level284.h"
#include "puzzles/Level285.h"
#include "puzzles/Level286.h"
#include "puzzles/Level287.h"
#include "puzzles/Level288.h"
#include "puzzles/Level289.h"
#include "puzzles/Level290.h"
#include "puzzles/Level291.h"
#include "puzzles/Level292.h"
#include "puzzles/Level293.h"
#include "puzzles/Level294.h"
#include "puzzles/Level295.h"
#include "puzzles/Level296.h"
#include "puzzles/Level297.h"
#include "puzzles/Level29_Sheep.h"
#include "puzzles/Level2_Burner.h"
#include "puzzles/Level2_Mesale.h"
#include "puzzles/Level3.h"
#include "puzzles/Level30_truck.h"
#include "puzzles/Level32.h"
#include "puzzles/Level32_new_cloud.h"
#include "puzzles/Level33.h"
#include "puzzles/Level35.h"
#include "puzzles/Level36.h"
#include "puzzles/Level37_1.h"
#include "puzzles/Level38.h"
#include "puzzles/Level4.h"
#include "puzzles/Level40.h"
#include "puzzles/Level41.h"
#include "puzzles/Level41_L.h"
#include "puzzles/Level42.h"
#include "puzzles/Level42_LevelNum.h"
#include "puzzles/Level43.h"
#include "puzzles/Level43_new.h"
#include "puzzles/Level44.h"
#include "puzzles/Level45_red.h"
#include "puzzles/Level48.h"
#include "puzzles/Level49_50.h"
#include "puzzles/Level49_Equation.h"
#include "puzzles/Level4_Sun.h"
#include "puzzles/Level5.h"
#include "puzzles/Level50.h"
#include "puzzles/Level51.h"
#include "puzzles/Level51_Crack.h"
#include "puzzles/Level51_car.h"
#include "puzzles/Level52_soup.h"
#include "puzzles/Level52_tuz.h"
#include "puzzles/Level53.h"
#include "puzzles/Level53_button.h"
#include "puzzles/Level54.h"
#include "puzzles/Level55_Question.h"
#include "puzzles/Level57.h"
#include "puzzles/Level58.h"
#include "puzzles/Level6.h"
#include "puzzles/Level60.h"
#include "puzzles/Level61.h"
#include "puzzles/Level64.h"
#include "puzzles/Level65_Buton.h"
#include "puzzles/Level66.h"
#include "puzzles/Level68.h"
#include "puzzles/Level69.h"
#include "puzzles/Level69_bone.h"
#include "puzzles/Level69_shovel.h"
#include "puzzles/Level7.h"
#include "puzzles/Level70_9.h"
#include "puzzles/Level73.h"
#include "puzzles/Level74.h"
#include "puzzles/Level75.h"
#include "puzzles/Level76.h"
#include "puzzles/Level77.h"
#include "puzzles/Level79.h"
#include "puzzles/Level79_Items.h"
#include "puzzles/Level7_Apple.h"
#include "puzzles/Level8.h"
#include "puzzles/Level80.h"
#include "puzzles/Level80_new.h"
#include "puzzles/Level81.h"
#include "puzzles/Level81_other.h"
#include "puzzles/Level81_other2.h"
#include "puzzles/Level82.h"
#include "puzzles/Level84.h"
#include "puzzles/Level86.h"
#include "puzzles/Level88.h"
#include "puzzles/Level89.h"
#include "puzzles/Level8_Burun.h"
#include "puzzles/Level8_Goz.h"
#include "puzzles/Level8_Kulak.h"
#include "puzzles/Level9.h"
#include "puzzles/Level90_Akrep.h"
#include "puzzles/Level91.h"
#include "puzzles/Level92.h"
#include "puzzles/Level94.h"
#include "puzzles/Level95.h"
#include "puzzles/Level96.h"
#include "puzzles/Level99.h"
#include "puzzles/Lv26_fil.h"
#include "puzzles/PuzzleTest.h"
#include "puzzles/level40_balon.h"

namespace {

using puzzletest::PuzzleTest;
using testkit::LevelOf;

// A list of references, all set (and at least `least` of them).
template <class List>
bool Set(const List& refs, std::size_t least = 1) {
    // With the default of 1 an empty list fails, so a list that was never filled in the scene
    // can't count as complete. Lists longer than `least` are accepted; a row that needs an exact
    // count compares size() itself.
    if (refs.size() < least) return false;
    for (const auto& r : refs)
        if (!r) return false;
    return true;
}

// One step of the walkthrough: the name OpenScene loads, and the check that runs once that scene
// is open. The check is a stored function because the level it reads exists only while its scene
// is loaded, long after the table was built.
struct Row {
    const char* scene;
    std::function<bool()> referencesSet;
};

// The table is built on the first call and then shared by both tests, which play it from top to
// bottom. The checks are && chains that run left to right, so a reference tested early may be
// dereferenced later in the same chain; keep that order when adding to one. They run one step
// after the scene has opened, so activeSelf() and enabled() tell the state at the start of play,
// before the solution has touched anything.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
    {"Level0", [] {
         auto& l = LevelOf<game::Level0>();
         return l.fil && l.aslan && l.fare && l.slot && l.zebra && l.correctIconPrefab && l.wrongIconPrefab;
     }},
    {"Level1", [] {
         auto& l = LevelOf<game::Level1>();
         // Ten is the number of digits: a keypad made by BuildKeypad has exactly that many
         // buttons, stored at the index of their digit. A pad with a missing key would leave an
         // empty reference or a shorter list, and Set rejects both.
         return l.inputField && Set(l.numpadButtons, 10) && l.clearButton && l.okButton && l.correctIconPrefab && l.wrongIconPrefab;
     }},
    {"Level10", [] {
         auto& l = LevelOf<game::Level10>();
         // It isn't enough that `ok` is set: the object it points to has to carry both the drag
         // component and Level10_Ok. A reference wired to a neighbouring object would fail here.
         return l.ok && l.correctPrefab && l.ok->gameObject()->GetComponent<game::DraggableItem>() && l.ok->gameObject()->GetComponent<game::Level10_Ok>();
     }},
    {"Level100", [] {
         auto& l = LevelOf<game::Level100>();
         // The egg needs at least one child object besides its drag component; an egg built as a
         // bare picture fails.
         return l.chocolateEgg && l.chocolateEgg->GetComponent<game::DraggableItem>() && l.chocolateEgg->transform()->childCount() > 0;
     }},
    {"Level101", [] {
         auto& l = LevelOf<game::Level101>();
         return l.inputField && Set(l.numpadButtons, 10) && l.clearButton && l.okButton && l.correctIconPrefab && l.wrongIconPrefab;
     }},
    {"Level102", [] {
         auto& l = LevelOf<game::Level102>();
         // The cast makes the lambda return a bool. Without it the deduced return type would be
         // the member's own type, while the longer chains get their bool from the && operators.
         return static_cast<bool>(l.b);
     }},
    {"Level103", [] {
         auto& l = LevelOf<game::Level103>();
         // GetComponent called on the level itself asks for a sound source on the level's own
         // object, so a source elsewhere in the scene doesn't satisfy this check.
         return l.rubSound && l.glass1Btn && l.glass2Btn && l.glass3Btn && l.glass1Shines && l.glass3Dirt && l.GetComponent<engine::AudioSource>();
     }},
    {"Level104", [] {
         auto& l = LevelOf<game::Level104>();
         return l.b && l.anim;
     }},
    {"Level106", [] {
         auto& l = LevelOf<game::Level106>();
         // The emitter must sit on the hat's own object. An emitter on the girl or the hair would
         // leave this check false even though every reference is set.
         return l.girl && l.hat && l.hair && l.hatWithHair && l.smileSound && l.cam && l.hat->GetComponent<game::TriggerEmitter>();
     }},
    {"Level107", [] {
         auto& l = LevelOf<game::Level107>();
         // Set comes before the index: it proves that places[0] exists and isn't empty. The tag is
         // looked at on the first place only, which stands for the rest.
         return Set(l.numbers, 5) && Set(l.places, 5) && l.places[0]->gameObject()->CompareTag("Enemy");
     }},
    {"Level108", [] {
         auto& l = LevelOf<game::Level108>();
         return l.bottle && l.mayonezzed && l.fx;
     }},
    {"Level109", [] {
         auto& l = LevelOf<game::Level109>();
         // The trap is the piece that has to be draggable; the box and the rabbit are checked just
         // for being set.
         return l.box && l.rabbitShadow && l.rabbit && l.trap && l.trap->GetComponent<game::DraggableItem>();
     }},
    {"Level110", [] {
         auto& l = LevelOf<game::Level110>();
         return l.glass1Btn && l.bebe && l.gozyasi && l.gaz && l.GetComponent<engine::AudioSource>();
     }},
    {"Level112", [] {
         auto& l = LevelOf<game::Level112>();
         // The three passenger lists use the default minimum, so one sheep, one marul and one wolf
         // are enough here, but none of the lists may be empty.
         return l.boat && l.boatPosLeft && l.boatPosRight && Set(l.sheep) && Set(l.marul) && Set(l.wolf);
     }},
    {"Level113", [] {
         auto& l = LevelOf<game::Level113>();
         return l.apple1 && l.apple2 && l.apple3 && l.hand1 && l.hand2 && l.hand3 && l.plate && l.plateFront && l.btn;
     }},
    {"Level114", [] {
         auto& l = LevelOf<game::Level114>();
         // The groups come in pairs, a plain and a placed one for each of en, tr and de. All six
         // are checked whatever language the test runs in, so a gap in one language shows up in
         // any run.
         return Set(l.buttons, 26) && l.g_en && l.g_tr && l.g_de && l.gPlaced_en && l.gPlaced_tr && l.gPlaced_de;
     }},
    {"Level116", [] {
         auto& l = LevelOf<game::Level116>();
         return l.brid && l.epil && l.ket && l.anvil && l.ketImage && l.ketOnTaht && l.anvilFallPos && l.GetComponent<engine::Animator>();
     }},
    {"Level117", [] {
         auto& l = LevelOf<game::Level117>();
         // The object names are part of the check, so renaming one of these three in the scene
         // breaks this row even when its reference is still wired. The leaf has no such tie to its
         // name.
         return l.cat && l.mouse && l.cekirge && l.leaf && l.cat->gameObject()->name() == "cat" && l.mouse->gameObject()->name() == "mouse" && l.cekirge->gameObject()->name() == "cekirge";
     }},
    {"Level118", [] {
         auto& l = LevelOf<game::Level118>();
         return l.soup && l.btn && l.GetComponent<engine::Animator>();
     }},
    {"Level11_Cookie", [] {
         auto& l = LevelOf<game::Level11_Cookie>();
         // The level component sits on the thing that is dragged, so the drag component is asked
         // of the level's own object rather than of a field.
         return l.correctIcon && l.lv11 && l.rt && l.GetComponent<game::DraggableItem>();
     }},
    {"Level120", [] {
         auto& l = LevelOf<game::Level120>();
         return l.fare1 && l.fare2 && l.fare3 && l.vana1 && l.vana2 && l.vana3 && l.kapak1 && l.kapak2 && l.kapak3;
     }},
    {"Level121", [] {
         auto& l = LevelOf<game::Level121>();
         return l.canvas && l.kesgiColl && l.shape && l.shapeLeft && l.shapeRight;
     }},
    {"Level122", [] {
         auto& l = LevelOf<game::Level122>();
         // Only the scissors are tied to an object name; papers and rocks may be named freely as
         // long as their references are set.
         return l.paper1 && l.paper2 && l.rock1 && l.rock2 && l.scissors && l._as && l.scissors->gameObject()->name() == "scissors";
     }},
    {"Level123", [] {
         auto& l = LevelOf<game::Level123>();
         return l.t && l.fitilBtn && l.kafaBtn && l.top1 && l.top2 && l.top3 && l.GetComponent<engine::Animator>();
     }},
    {"Level124", [] {
         auto& l = LevelOf<game::Level124>();
         // Two tags tell the objects apart: the crocodile carries Enemy and the wallet Player.
         // Swapped or missing tags fail here, before the solution is played.
         return l.hand && l.wallet && l.crocBtn1 && l.crocBtn2 && l.croc && l.handDrag && l.croc->gameObject()->CompareTag("Enemy") && l.wallet->gameObject()->CompareTag("Player");
     }},
    {"Level125", [] {
         auto& l = LevelOf<game::Level125>();
         return l.t && l.vic && l.to && l.ry;
     }},
    {"Level126", [] {
         auto& l = LevelOf<game::Level126>();
         return l.boyHead && l.walletBtn && l.GetComponent<engine::Animator>();
     }},
    {"Level127", [] {
         auto& l = LevelOf<game::Level127>();
         return l.yem && l.fish1 && l.fish2 && l.fish3 && l.fish4 && l.di;
     }},
    {"Level128", [] {
         auto& l = LevelOf<game::Level128>();
         return l.btn && l.GetComponent<engine::Animator>();
     }},
    {"Level129", [] {
         auto& l = LevelOf<game::Level129>();
         return l.flash && l.mirror1 && l.mirror2 && l.GetComponent<engine::Animator>();
     }},
    {"Level12_BlueBall", [] {
         auto& l = LevelOf<game::Level12_BlueBall>();
         return l.corr && l.GetComponent<game::DraggableItem>();
     }},
    {"Level13", [] {
         auto& l = LevelOf<game::Level13>();
         return l.wrong && l.corr && l.march && l.feb && l.may;
     }},
    {"Level130", [] {
         auto& l = LevelOf<game::Level130>();
         return l.shape1 && l.shape2 && l.shape3 && l.shape1Drag && l.shape2Drag && l.shape3Drag;
     }},
    {"Level131", [] {
         auto& l = LevelOf<game::Level131>();
         return l.specialMatch && l.specialMatch2 && l.specialMachPlaced1 && l.specialMachPlaced2 && l.specialMachPlaced3 && Set(l.matches, 1);
     }},
    {"Level132", [] {
         auto& l = LevelOf<game::Level132>();
         return Set(l.numbers, 4) && l.elma && l.kiraz && l.muz && l.uzum && l.submit;
     }},
    {"Level134", [] {
         auto& l = LevelOf<game::Level134>();
         // The button doubles as a trigger: its object has to hold a TriggerEmitter next to what
         // makes it clickable.
         return l.girl && l.btn && l.arrow && l.btn->GetComponent<game::TriggerEmitter>();
     }},
    {"Level135", [] {
         auto& l = LevelOf<game::Level135>();
         // At least 15 points and 9 blocks are expected. These are lower limits, so a scene may
         // hold more without any change here.
         return l.canvas && l.goBtn && l.mouse && Set(l.points, 15) && Set(l.blocks, 9) && l.GetComponent<engine::AudioSource>();
     }},
    {"Level136", [] {
         auto& l = LevelOf<game::Level136>();
         return l.clear && l.submit && Set(l.buttons, 7) && l.inputField;
     }},
    {"Level137", [] {
         auto& l = LevelOf<game::Level137>();
         return l.btn && l.canvas && l.canvasUI && l.car1 && l.car2 && l.car3;
     }},
    {"Level138_76", [] {
         auto& l = LevelOf<game::Level138_76>();
         // The level lives on the dragged object, so a scene that puts the drag component on a
         // separate child would fail.
         return l.canvas && l.rt && l.GetComponent<game::DraggableItem>();
     }},
    {"Level139", [] {
         auto& l = LevelOf<game::Level139>();
         return static_cast<bool>(l.hair);
     }},
    {"Level140", [] {
         auto& l = LevelOf<game::Level140>();
         // One ball is enough for the list. The snowball is told apart from the others by its
         // Player tag, which must be on its own object.
         return l.snowBall && Set(l.balls, 1) && l.snowBall->gameObject()->CompareTag("Player");
     }},
    {"Level141", [] {
         // No reference is tested for this level; it is enough that the component is there and
         // enabled.
         return LevelOf<game::Level141>().enabled();
     }},
    {"Level142", [] {
         auto& l = LevelOf<game::Level142>();
         return l.duduk1 && l.duduk2 && l.duduk3 && l.duduk1Open && l.duduk2Open && l.duduk3Open;
     }},
    {"Level144", [] {
         auto& l = LevelOf<game::Level144>();
         return l.weapon && Set(l.aliens, 1) && Set(l.cats, 1);
     }},
    {"Level146", [] {
         auto& l = LevelOf<game::Level146>();
         auto* anim = l.GetComponent<engine::Animator>();
         // The controller is tested before it is searched, and FindState counts as a hit from
         // index 0 upwards, so the very first state of a controller is accepted too.
         return anim && anim->controller() && anim->controller()->FindState("anim") >= 0;
     }},
    {"Level147", [] {
         auto& l = LevelOf<game::Level147>();
         // The skirt reference must lead to an object that can be dragged; the two boys and the
         // sound only have to be set.
         return l.etek && l.boi && l.boiHappi && l.sevinSes && l.etek->GetComponent<game::DraggableItem>();
     }},
    {"Level148", [] {
         auto& l = LevelOf<game::Level148>();
         // finalBois has to be set yet still hidden when play begins. A scene that shows it from
         // the start would give the ending away and fails the last condition.
         return l.startBois && l.finalBois && l.boiFinal && l.spider && l.spiderGreen && Set(l.otherItems, 2) &&
                l.spiderTurnAudio && l.boyFlyAudio && !l.finalBois->activeSelf();
     }},
    {"Level14_Curiousity", [] {
         auto& l = LevelOf<game::Level14_Curiousity>();
         // The level's own object needs both a box collider and the drag component, and some
         // object in the scene must carry the Player tag. That last one is found by tag because no
         // field refers to it.
         return l.miyav && l.die && l.corr && l.deadCat && l.panel && l.GetComponent<game::DraggableItem>() &&
                l.GetComponent<engine::BoxCollider2D>() && engine::GameObject::FindWithTag("Player");
     }},
    {"Level15", [] {
         auto& l = LevelOf<game::Level15>();
         return l.inputField && l.plusButton && l.minusButton && l.submitButton && l.correctIconPrefab && l.wrongIconPrefab;
     }},
    {"Level155", [] {
         return static_cast<bool>(LevelOf<game::Level155>().diamond);
     }},
    {"Level156", [] {
         auto& l = LevelOf<game::Level156>();
         return l.bardakSound && l.palyacoSound && l.paly && l.paly2 && l.palyacoBtn && Set(l.bardaks, 3) && l.anim;
     }},
    {"Level157", [] {
         auto& l = LevelOf<game::Level157>();
         // The animator is looked up only when the car is set, because an empty reference can't be
         // followed. With no car the pointer stays null and the chain below ends in false.
         auto* anim = l.car ? l.car->GetComponent<engine::Animator>() : nullptr;
         // Both clips are needed, one for the normal run and one with the frozen lake, so a
         // controller with only "anim" fails. The car also has a component of its own, whose
         // carSound is wired separately from the level's field of that name.
         return l.carSound && l.freezeSound && l.cloud && l.cloudDI && l.lakeNormal && l.lakeFrozen && l.carImage && anim &&
                anim->controller()->FindState("anim") >= 0 && anim->controller()->FindState("anim_frozen") >= 0 &&
                l.car->GetComponent<game::Level157_car>() && l.car->GetComponent<game::Level157_car>()->carSound;
     }},
    {"Level158", [] {
         auto& l = LevelOf<game::Level158>();
         // The flag starts true and would stay true for an empty list, which is why the result
         // also asks for Set(l.dots, 4). Each dot is tested before its children are counted.
         bool children = true;
         for (const auto& d : l.dots) children = children && d && d->transform()->childCount() > 0;
         // Dots and lines run in parallel, so their counts must agree. With at least four dots
         // this also means at least four lines, although Set asks for just one line.
         return l.canvas && l.cam && Set(l.items, 4) && Set(l.dots, 4) && l.dots.size() == l.lines.size() && Set(l.lines) && children;
     }},
    {"Level159", [] {
         auto& l = LevelOf<game::Level159>();
         // The same bricks are kept in three lists, so each list needs at least three entries that
         // are set.
         return Set(l.bricks, 3) && Set(l.bricksRB, 3) && Set(l.bricksRT, 3);
     }},
    {"Level160", [] {
         auto& l = LevelOf<game::Level160>();
         // The drop spot isn't held by a field of the level. It is looked up by its Player tag,
         // tested for null at the end of the chain and then asked for its box collider.
         auto* spot = engine::GameObject::FindWithTag("Player");
         return l.crySound && l.smileSound && Set(l.items) && l.circle1Pos && l.circle2Pos && l.circle1 && l.circle2 &&
                l.circle1->GetComponent<game::DraggableItem>() && l.circle2->GetComponent<game::DraggableItem>() && l.bebe &&
                l.gozYasi && l.bebeHappy && l.baba && l.GetComponent<engine::AudioSource>() && spot &&
                spot->GetComponent<engine::BoxCollider2D>();
     }},
    {"Level162", [] {
         auto& l = LevelOf<game::Level162>();
         auto* anim = l.GetComponent<engine::Animator>();
         // Both big pieces carry a drag component that is switched off at the start. A builder
         // that leaves it on would let the player move them too early, and this row catches that.
         return l.outSCreenSound && l.sound1 && l.sound2 && l.sound3 && l.leftBig && l.leftSmall && l.rightBig && l.rightSmall &&
                anim && anim->controller()->FindState("anim") >= 0 && !l.leftBig->GetComponent<game::DraggableItem>()->enabled() &&
                !l.rightBig->GetComponent<game::DraggableItem>()->enabled();
     }},
    {"Level163", [] {
         auto& l = LevelOf<game::Level163>();
         // The happy girl and the bulb exist from the start but stay hidden until the level shows
         // them, so each one is checked for being set and for being inactive.
         return l.kizarSound && l.ampulSound && l.girlWhiteSad && l.girlRedSad && l.girlRedHappy && Set(l.questionsMarks) && l.ampul &&
                !l.girlRedHappy->activeSelf() && !l.ampul->gameObject()->activeSelf();
     }},
    {"Level164", [] {
         auto& l = LevelOf<game::Level164>();
         // Both foods must have the same parent as the mouth position. Local positions are then
         // measured from one origin and can be compared directly; under different parents the same
         // numbers would mean different places on screen.
         return l.yeySound && l.angrySound && l.mouthPos && l.timmy && l.timmyThinking && l.timmyAngry && l.timmyHappy &&
                l.hamburger && l.brokoli && l.hamburger->GetComponent<game::DraggableItem>() &&
                l.brokoli->GetComponent<game::DraggableItem>() && l.hamburger->parent() == l.mouthPos->parent() &&
                l.brokoli->parent() == l.mouthPos->parent();
     }},
    {"Level166", [] {
         auto& l = LevelOf<game::Level166>();
         // The cards and their places need three entries or more, while slots must hold exactly
         // three. Slots are checked by their number only, not by what they contain.
         bool cards = Set(l.cards, 3) && Set(l.cardPlaces, 3) && l.slots.size() == 3;
         // Once the flag has turned false the && stops early, so an empty card is never followed
         // and one bad card fails the whole row.
         for (const auto& c : l.cards) cards = cards && c && c->GetComponent<game::DraggableItem>();
         return l.slideSound && l.battleButton && cards;
     }},
    {"Level167", [] {
         auto& l = LevelOf<game::Level167>();
         bool marks = Set(l.btns, 2);
         // Every button needs a picture and a first child that starts hidden. The child count is
         // tested before GetChild(0), so a button without children makes the flag false instead of
         // reaching for a child that isn't there.
         for (const auto& b : l.btns)
             marks = marks && b && b->GetComponent<engine::Image>() && b->transform()->childCount() > 0 &&
                     !b->transform()->GetChild(0)->gameObject()->activeSelf();
         return marks;
     }},
    {"Level169", [] {
         auto& l = LevelOf<game::Level169>();
         return l.mouthSound && l.simleSound && l.mouthLeft && l.mouthLeftBtn && l.mouthRight && l.mouthRightBtn;
     }},
    {"Level16_Buton", [] {
         auto& l = LevelOf<game::Level16_Buton>();
         // Button and sound source are expected on the level's own object: what is pressed in this
         // scene is the object that holds the level.
         return l.parent && l.cizt && l.corr && l.GetComponent<engine::Button>() && l.GetComponent<engine::AudioSource>();
     }},
    {"Level170", [] {
         auto& l = LevelOf<game::Level170>();
         return l.curtainSound && l.fronBlack && l.curtainLose && l.curtainWinLeft && l.curtainWinRight && l.wamipreLose &&
                l.wampireWin && l.kidLose && l.kidWin && l.mouthLeftBtn;
     }},
    {"Level172", [] {
         auto& l = LevelOf<game::Level172>();
         // Both cats need a trigger emitter, and the three foods must keep the exact names but,
         // cheese and fish. A food that is wired correctly but named differently fails the row.
         return l.eatSound && l.canvas && l.cat1 && l.cat2 && l.cat1DG && l.cat2DG && l.cat1->GetComponent<game::TriggerEmitter>() &&
                l.cat2->GetComponent<game::TriggerEmitter>() && l.but && l.but->name() == "but" && l.cheese &&
                l.cheese->name() == "cheese" && l.fish && l.fish->name() == "fish";
     }},
    {"Level173", [] {
         auto& l = LevelOf<game::Level173>();
         // Only the first and the third top must be draggable. The Player-tagged object has no
         // field in the level, so it is searched for in the scene.
         return l.ses && Set(l.lose) && Set(l.win) && l.top1 && l.top3 && l.top1->GetComponent<game::DraggableItem>() &&
                l.top3->GetComponent<game::DraggableItem>() && engine::GameObject::FindWithTag("Player");
     }},
    {"Level174", [] {
         auto& l = LevelOf<game::Level174>();
         // Speeds are matched to buttons by position, so both lists must have the same length. The
         // emitter is asked of the first button alone; the loop below wants a ButtonExtended on
         // each of them.
         bool buttons = Set(l.btns, 2) && l.speeds.size() == l.btns.size() && l.btns[0]->GetComponent<game::TriggerEmitter>();
         for (const auto& b : l.btns) buttons = buttons && b && b->GetComponent<game::ButtonExtended>();
         return l.green && l.canvas && buttons;
     }},
    {"Level175", [] {
         auto* stone = engine::FindObjectOfType<game::Level175_Stone>();
         LevelOf<game::Level175>();
         // The references of this scene hang on the stone and not on the level component, so the
         // stone is found by its type and tested for null before its fields are read.
         return stone && stone->windowNormal && stone->windowBroke && stone->GetComponent<game::DraggableItem>() &&
                stone->GetComponent<engine::BoxCollider2D>();
     }},
    {"Level176", [] {
         auto& l = LevelOf<game::Level176>();
         // The answer may not be empty, and the phone needs at least twelve buttons, which is the
         // ten digits and two more. The click sounds are a list, so one clip is enough.
         return !l.correctAnswerAll.empty() && l.openPhoneSound && Set(l.phoneButtonClickSound) && l.partySound && l.dialSound &&
                l.noiese && l.girl && l.girlHappy && l.phone && l.phoneBig && Set(l.btns, 12);
     }},
    {"Level177", [] {
         auto& l = LevelOf<game::Level177>();
         bool pieces = Set(l.ones, 2);
         // A piece has to show text, be draggable and have a box collider, all on one object.
         // Missing any of the three would leave it invisible, fixed in place or unable to touch
         // the target.
         for (const auto& o : l.ones)
             pieces = pieces && o && o->GetComponent<engine::Text>() && o->GetComponent<game::DraggableItem>() &&
                      o->GetComponent<engine::BoxCollider2D>();
         return pieces && engine::GameObject::FindWithTag("Player");
     }},
    {"Level178", [] {
         auto& l = LevelOf<game::Level178>();
         // There must be exactly three speeds, one for each of car1, car2 and car3. A shorter list
         // would leave a car without a speed of its own.
         return l.raceSound && l.goBtn && l.yol && l.yolTop && l.yolBot && l.speeds.size() == 3 && l.car1 && l.car2 && l.car3;
     }},
    {"Level179", [] {
         auto& l = LevelOf<game::Level179>();
         // Some of the objects have no field in the level, so they are looked up by name. Find
         // returns active objects only, which means guy2L, guy3L and guy3R must also be visible at
         // the start.
         return l.winSound && l.fallSound && l.snapSound && l.parashuthè && l.solo && l.all && l.guy1R && l.guy2R && l.guy4L &&
                l.guy1 && l.guy2 && l.guy3 && l.guy2Phase2 && l.guy4 && engine::GameObject::Find("guy2L") &&
                engine::GameObject::Find("guy3L") && engine::GameObject::Find("guy3R");
     }},
    {"Level17_100", [] {
         auto& l = LevelOf<game::Level17_100>();
         // The box collider belongs on the level's own object, next to the level component.
         return l.ses && l.stuff && l.corr && l.parent && l.GetComponent<engine::BoxCollider2D>();
     }},
    {"Level18", [] {
         auto& l = LevelOf<game::Level18>();
         // The sick monkey is a sixth object beside the list of at least five. It has to be
         // present but hidden when the scene opens.
         return l.wrong && l.corr && Set(l.monkeys, 5) && l.monkeySick && !l.monkeySick->gameObject()->activeSelf();
     }},
    {"Level180", [] {
         auto& l = LevelOf<game::Level180>();
         return l.ses && l.yelkovan && l.cam;
     }},
    {"Level181", [] {
         auto& l = LevelOf<game::Level181>();
         // kidStages is checked for its length, exactly three. The entries themselves aren't
         // looked at.
         return l.laughSound && l.kid && l.kidStages.size() == 3 && l.glass1Btn && l.GetComponent<engine::AudioSource>();
     }},
    {"Level182", [] {
         auto& l = LevelOf<game::Level182>();
         // The lookup goes through the reference, so it waits until that is known to be set; a
         // missing one leaves a null animator and the row reports false.
         auto* anim = l.wiz ? l.wiz->GetComponent<engine::Animator>() : nullptr;
         return l.wizSound && l.star && l.startSwiped && l.horseSad && l.horseHappy && l.dal && anim &&
                anim->controller()->FindState("anim") >= 0;
     }},
    {"Level183", [] {
         auto& l = LevelOf<game::Level183>();
         bool pictured = true;
         for (const auto& b : l.btns) pictured = pictured && b && b->GetComponent<engine::Image>();
         // The buttons are tested for their pictures in the loop and for their number here. The
         // horse field is already the animator, so its controller can be searched without a
         // component lookup.
         return l.atSound && Set(l.btns, 2) && pictured && l.snake && l.horse && l.horse->controller()->FindState("anim") >= 0;
     }},
    {"Level184", [] {
         auto& l = LevelOf<game::Level184>();
         int springs = 0;
         // A target that is set adds 1 and an empty one adds 0. Three springs of which one has no
         // target give 2, and four complete springs give 4; both fail against the 3 asked for
         // below.
         for (auto* y : engine::FindObjectsOfType<game::Level184_yay>()) springs += static_cast<bool>(y->target);
         // The lower limit must be smaller than the upper one, so that the items have a real
         // stretch to move along. Equal or swapped limits fail.
         return l.yayPressSound && l.yayReleaseSound && l.doorOpenSound && l.key && Set(l.items, 2) && springs == 3 &&
                l.itemsMiny < l.itemsMaxy;
     }},
    {"Level185", [] {
         auto& l = LevelOf<game::Level185>();
         // The shell is asked for an Image because its reference alone doesn't prove that it can
         // change its look. The two moving parts, rabbit and kap, each come with a target.
         return l.slideSound && l.rocketSound && l.shell && l.shell->GetComponent<engine::Image>() && l.rabbit && l.rabbitShock &&
                l.rabbitTarget && l.kap && l.kapTarget && l.rocketBtn && Set(l.fires);
     }},
    {"Level187", [] {
         auto& l = LevelOf<game::Level187>();
         // The level component shares its object with a text and a box collider, so the writing
         // itself is the thing that can be touched.
         return Set(l.btns, 2) && l.jason && l.GetComponent<engine::Text>() && l.GetComponent<engine::BoxCollider2D>();
     }},
    {"Level188_Hair", [] {
         auto& l = LevelOf<game::Level188_Hair>();
         // Dragging happens on the level's own object, and sprite2 must be set so that there is a
         // second picture to change to.
         return l.outSound && l.blinkSound && l.sprite2 && l.bebeCry && l.bebeHappy && l.canvas && l.rt && l.img &&
                l.GetComponent<game::DraggableItem>();
     }},
    {"Level189", [] {
         auto& l = LevelOf<game::Level189>();
         // Each apple brings its own sound source, so one apple's sound doesn't depend on
         // another's. An apple without one turns the flag false for good.
         bool sounding = true;
         for (const auto& a : l.apples) sounding = sounding && a && a->GetComponent<engine::AudioSource>();
         // Three apples on the tree face three in the basket, and the shake is detected on the
         // level's own object.
         return l.catchSound && Set(l.apples, 3) && sounding && Set(l.applesInBasket, 3) &&
                l.GetComponent<game::ShakeDetector>();
     }},
    {"Level19", [] {
         auto& l = LevelOf<game::Level19>();
         // The tear is drawn by a RawImage, not by an Image, and has a component of its own.
         // Swapping the picture type in the scene would fail this row.
         return l.corr && l.gozyasi && l.gozyasi->GetComponent<engine::RawImage>() &&
                l.gozyasi->GetComponent<game::Level19_gozyasi>() && l.baby && l.babySmiling && l.smileSound &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level190", [] {
         auto& l = LevelOf<game::Level190>();
         return l.numField && l.up && l.down;
     }},
    {"Level191", [] {
         auto& l = LevelOf<game::Level191>();
         // The dog and the cat need a sound source each. zone1, zone2 and fish aren't fields, so
         // they must be active and keep exactly these names to be found.
         return l.blinkSound && l.eatSound && l.dog && l.dog->GetComponent<engine::AudioSource>() && l.dogRight && l.dogLeft &&
                l.lookButton && l.cat && l.catDI && l.cat->GetComponent<engine::AudioSource>() && l.cat->transform()->childCount() > 0 &&
                engine::GameObject::Find("zone1") && engine::GameObject::Find("zone2") && engine::GameObject::Find("fish");
     }},
    {"Level192", [] {
         auto& l = LevelOf<game::Level192>();
         return l.carSound && l.car && l.kol && l.kol->GetComponent<game::DraggableItem>() && l.btnGo;
     }},
    {"Level193", [] {
         auto& l = LevelOf<game::Level193>();
         // The walnut may be missing, so its animator is fetched only behind that test; otherwise
         // the lookup would go through an empty reference and end the whole run instead of failing
         // one row.
         auto* anim = l.walnut ? l.walnut->GetComponent<engine::Animator>() : nullptr;
         // heighttrig and birdtrig are found by name, as the level has no field for them. The
         // walnut's own emitter and the "anim" state complete what its fall needs.
         return l.fallSound && l.eatSound && l.walnutIn && l.walnut && l.walnut->GetComponent<game::TriggerEmitter>() && anim &&
                anim->controller()->FindState("anim") >= 0 && l.walnutEndPos && engine::GameObject::Find("heighttrig") &&
                engine::GameObject::Find("birdtrig");
     }},
    {"Level194", [] {
         auto& l = LevelOf<game::Level194>();
         // Every body part has a place to go to, except that the scene also needs an object named
         // ballmedpos, which no field covers and which must be active to be found.
         return l.snapSound && l.body && l.head && l.eye1 && l.eye2 && l.arm1 && l.arm2 && l.nose && l.headpos && l.eyepos1 &&
                l.eyepos2 && l.nosepos && l.arm1pos && l.arm2pos && engine::GameObject::Find("ballmedpos");
     }},
    {"Level195", [] {
         auto& l = LevelOf<game::Level195>();
         int tiles = 0;
         // A tile counts when it is set and offers at least five swipe options. An empty entry
         // adds 0 without being followed.
         for (const auto& t : l.items) tiles += t && t->swipeOptions.size() >= 5;
         // Nine entries but only eight tiles: one place of the board must be empty, or no tile
         // could slide. A board with nine full tiles counts 9 and fails, as does one with two
         // gaps, which counts 7.
         return l.slideSound && l.snapSound && l.lion && l.lion->GetComponent<game::DraggableItem>() && l.items.size() == 9 &&
                tiles == 8;
     }},
    {"Level196", [] {
         auto& l = LevelOf<game::Level196>();
         // The flower must have exactly eight leaves and none may be empty. An odd or even count
         // decides how such a flower ends, so a ninth leaf would matter; a minimum alone would let
         // it through.
         return l.leafSound && l.laughSound && l.girlLaughSound && l.daisy && l.hairLeaf && l.leaves.size() == 8 && Set(l.leaves) &&
                l.boy && l.girl && l.botSprite.size() == 2 && l.girlSprite.size() == 2;
     }},
    {"Level197", [] {
         auto& l = LevelOf<game::Level197>();
         auto* anim = l.GetComponent<engine::Animator>();
         // The animation states are checked at state2 and state4 only. The bucket needs a picture
         // of its own besides the drag component, and shaking is detected on the level's object.
         return l.damlaSound && l.kovaSound && l.silkelenmeSound && l.kova && l.kova->GetComponent<game::DraggableItem>() &&
                l.kova->GetComponent<engine::Image>() && l.kovaEmpty && l.dog3 && l.dog4 && anim &&
                anim->controller()->FindState("state2") >= 0 && anim->controller()->FindState("state4") >= 0 &&
                l.GetComponent<game::ShakeDetector>();
     }},
    {"Level198", [] {
         auto& l = LevelOf<game::Level198>();
         // The claw is checked for its drag component and its picture, with cakarImg2 as the
         // second sprite; the sound source is expected on the level's object.
         return l.snapSound && l.cakar && l.cakar->GetComponent<game::DraggableItem>() && l.cakar->GetComponent<engine::Image>() &&
                l.cakarImg2 && l.car && l.car2 && l.GetComponent<engine::AudioSource>();
     }},
    {"Level199", [] {
         auto& l = LevelOf<game::Level199>();
         bool jars = true;
         // A jar must notice what it touches, be movable and have at least one child. The three
         // belong together: a jar that can be dragged but has no emitter would pass over a ghost
         // without effect.
         for (const auto& k : l.kaps)
             jars = jars && k && k->GetComponent<game::TriggerEmitter>() && k->GetComponent<game::DraggableItem>() &&
                    k->transform()->childCount() > 0;
         bool tagged = true;
         // The ghosts need the Enemy tag as well as some kind of 2D collider; the base type is
         // asked for, so a box or a circle will do.
         for (const auto& g : l.ghosts) tagged = tagged && g && g->CompareTag("Enemy") && g->GetComponent<engine::Collider2D>();
         return l.catchSound && l.bg && l.dayi && Set(l.ghosts, 4) && tagged && Set(l.kaps, 4) && jars && l.kapClosed &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level2", [] {
         auto* torch = engine::FindObjectOfType<game::Level2_Mesale>();
         // The two flags start at opposite values: `everything` needs one burner to turn it true,
         // while `flames` needs one bad burner to turn it false. With no burner in the scene
         // `everything` stays false, so the row still fails.
         bool everything = false, flames = true;
         for (auto* b : engine::FindObjectsOfType<game::Level2_Burner>()) {
             // One burner with isEverything is enough, whichever it is. The order in which the
             // search returns the burners therefore doesn't matter.
             everything = everything || b->isEverything;
             flames = flames && Set(b->burnPoints) && b->CompareTag("Enemy");
         }
         // The level component has no references to check; the torch and the burners hold them.
         // The torch is tagged Player and the burners Enemy, the two sides that meet when the
         // torch is dragged.
         return engine::FindObjectOfType<game::Level2>() && torch && torch->mesaleTutan && torch->CompareTag("Player") &&
                torch->GetComponent<game::DraggableItem>() && everything && flames;
     }},
    {"Level20", [] {
         auto& l = LevelOf<game::Level20>();
         // Six blue buttons and a single red one, which has a field of its own and isn't part of
         // the list.
         return l.corr && l.question && Set(l.blueButtons, 6) && l.redButton;
     }},
    {"Level201", [] {
         auto& l = LevelOf<game::Level201>();
         // These buttons react to press and release, so each one must have the ButtonExtended
         // component and not just the plain Button.
         bool pressable = true;
         for (const auto& b : l.btns) pressable = pressable && b && b->GetComponent<game::ButtonExtended>();
         return l.enableSound && l.disableSound && Set(l.btns, 16) && pressable;
     }},
    {"Level202", [] {
         auto& l = LevelOf<game::Level202>();
         // Each button carries its label as a child object, so a button without children has
         // nothing written on it.
         bool labelled = true;
         for (const auto& b : l.btns) labelled = labelled && b && b->transform()->childCount() > 0;
         // rocket is a transform, so its children are counted directly. At least one is required.
         return l.rocketSound && l.blinkSound && Set(l.btns, 5) && labelled && l.rocket && l.rocket->childCount() > 0;
     }},
    {"Level203", [] {
         auto& l = LevelOf<game::Level203>();
         // Two sound sources are needed, one on the kid and one on the level's object, so two
         // clips can sound without cutting each other off.
         return l.smileSound && l.item && l.item->GetComponent<game::DraggableItem>() && l.target && l.kid &&
                l.kid->GetComponent<engine::AudioSource>() && l.kidHappy && l.GetComponent<engine::AudioSource>();
     }},
    {"Level204", [] {
         auto& l = LevelOf<game::Level204>();
         auto* anim = l.GetComponent<engine::Animator>();
         // The level runs through two animations, so both anim1 and anim2 must be present in the
         // controller.
         return l.hitSound1 && l.hitSound2 && l.snapSound && l.btnGo && l.hand && l.handBigWait && l.guyLeft && l.guyRight &&
                anim && anim->controller()->FindState("anim1") >= 0 && anim->controller()->FindState("anim2") >= 0;
     }},
    {"Level205", [] {
         // The scene is named after Level205, but the references sit on the cat. The cat is
         // therefore the component that is read, and the level itself is only searched for below.
         auto& l = LevelOf<game::Level205_cat>();
         auto* anim = l.GetComponent<engine::Animator>();
         return engine::FindObjectOfType<game::Level205>() && l.fallSound && l.jumpSound && l.eatSound && l.btn &&
                l.GetComponent<engine::BoxCollider2D>() && l.GetComponent<game::TriggerEmitter>() && anim &&
                anim->controller()->FindState("anim1") >= 0 && anim->controller()->FindState("anim2") >= 0;
     }},
    {"Level207", [] {
         auto& l = LevelOf<game::Level207>();
         bool muzzled = true;
         // Every top needs at least one child. The null test comes first, so an empty entry ends
         // the test without being followed.
         for (const auto& t : l.tops) muzzled = muzzled && t && t->transform()->childCount() > 0;
         // The four part lists stand for two sets of pieces, so each one needs at least two
         // entries.
         return l.fireSound && l.expSound && l.fx && l.midPoint && l.topPrefab && l.btn && Set(l.paras, 2) && Set(l.mids, 2) &&
                Set(l.bots, 2) && Set(l.tops, 2) && muzzled;
     }},
    {"Level208", [] {
         auto& l = LevelOf<game::Level208>();
         return l.rotateSound && l.rotateSound2 && Set(l.boxes, 3);
     }},
    {"Level209", [] {
         auto& l = LevelOf<game::Level209>();
         return l.openSound && l.kapak && l.donut && l.sad && l.happy;
     }},
    {"Level21", [] {
         auto& l = LevelOf<game::Level21>();
         // There is one answer per language, so the count must equal LanguageCount exactly. After
         // a language is added to the game, this row fails until the level has an answer for it.
         return l.inputField && Set(l.numpadButtons, 10) && l.clearButton && l.okButton && l.correctIconPrefab && l.wrongIconPrefab &&
                l.correctAnswer.Count() == static_cast<std::size_t>(game::Strings::LanguageCount);
     }},
    {"Level210", [] {
         auto& l = LevelOf<game::Level210>();
         // Children and target positions are matched by index. Equal lengths and full lists
         // together make sure that no child is left without a place to go.
         return l.slideSoudn && l.yele && l.yele->GetComponent<game::DraggableItem>() && l.momface && l.momHappy && l.dadFqace &&
                l.dadSad && Set(l.kids, 3) && l.kidsTargetPos.size() == l.kids.size() && Set(l.kidsTargetPos) && l.sleep &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level211_fire", [] {
         auto& l = LevelOf<game::Level211_fire>();
         // The animation lives on the figures, not on the level, so each of the four or more needs
         // its own animator.
         bool animated = true;
         for (const auto& g : l.guys) animated = animated && g && g->GetComponent<engine::Animator>();
         return Set(l.guys, 4) && animated && l.GetComponent<game::DraggableItem>() && l.rt;
     }},
    {"Level212", [] {
         auto& l = LevelOf<game::Level212>();
         // The spring is a component of its own, found by type. Its target is a reference the
         // level doesn't hold, so it has to be tested separately.
         auto* yay = engine::FindObjectOfType<game::Level212_yay>();
         return l.canvas2 && l.slideSound && l.bounceSound && l.bottomGiftSound && l.btnGiftText && l.btn1 && l.btn2 && l.btn3 &&
                l.btnGiftBox && l.giftBox && l.giftBoxExp && l.giftBoxExp->transform()->childCount() > 0 && l.btn2Exp && l.box2 &&
                l.box2Lit && l.GetComponent<engine::Animator>() && yay && yay->target;
     }},
    {"Level213", [] {
         auto& l = LevelOf<game::Level213>();
         bool players = true;
         // Each player brings a button, exactly four angles, at least four targets and the index
         // of the right one. The index must lie from 0 to 3, since angles has no entry 4.
         for (const auto& p : l.Players())
             players = players && p.button && p.angles->size() == 4 && Set(*p.targets, 4) && p.rightIndex >= 0 &&
                       p.rightIndex < 4;
         return l.playerTurnSound && l.ballMoveSound && l.goalSound && l.btnGo && l.ball && players;
     }},
    {"Level214", [] {
         auto* cat = engine::FindObjectOfType<game::Level214_cat>();
         // Three components share this scene, and they are found by type because none of them
         // refers to the others in this check. The cat also needs to answer to press and release.
         return engine::FindObjectOfType<game::Level214>() && engine::FindObjectOfType<game::Level214_bg>() && cat &&
                cat->GetComponent<game::ButtonExtended>();
     }},
    {"Level215", [] {
         auto& l = LevelOf<game::Level215>();
         // Ten buttons is the minimum. The running time needs both its text and its sound.
         return l.timerSound && l.timerText && Set(l.btns, 10);
     }},
    {"Level216", [] {
         auto& l = LevelOf<game::Level216>();
         // Switching a button changes its picture between off and on, so a button without an Image
         // could not show its state.
         bool pictured = true;
         for (const auto& b : l.btns) pictured = pictured && b && b->GetComponent<engine::Image>();
         return Set(l.btns, 9) && pictured && l.off && l.on && l.turnOnSound && l.turnOffSound;
     }},
    {"Level217", [] {
         auto& l = LevelOf<game::Level217>();
         // The cat is recognised by its Player tag, which must be on the very object the field
         // points to.
         return l.catSound && l.mouseOutSound && l.catSlideSound && l.box && l.cat && l.cat->CompareTag("Player") && l.mouse &&
                l.cheese && l.refPoint;
     }},
    {"Level218", [] {
         auto& l = LevelOf<game::Level218>();
         auto* rock = engine::GameObject::Find("Rock");
         auto* shovel = engine::GameObject::Find("Shovel");
         // Rock and Shovel are no fields of the level, so they are fetched by name and told apart
         // by tag, Enemy against Player. Each pointer is tested before its tag is read.
         return l.showelSound && l.metalDetector && l.metalSign && l.holeCollider && l.hole && rock && rock->CompareTag("Enemy") &&
                shovel && shovel->CompareTag("Player");
     }},
    {"Level219", [] {
         auto& l = LevelOf<game::Level219>();
         auto* cone = engine::GameObject::Find("Cone");
         // The explosion is a state of a separate animator and must be called "explosion". The
         // cone is found by name and needs the Player tag.
         return l.carSound && l.crashSound && l.car && l.carTarget && l.expAnim &&
                l.expAnim->controller()->FindState("explosion") >= 0 && cone && cone->CompareTag("Player");
     }},
    {"Level22", [] {
         auto& l = LevelOf<game::Level22>();
         return l.corr && l.btn1 && l.btn2 && l.ekran && l.GetComponent<engine::AudioSource>();
     }},
    {"Level220", [] {
         auto& l = LevelOf<game::Level220>();
         // Three apples go with three lion sprites; the sprite list is compared by its exact
         // length, and its entries aren't tested one by one.
         return l.appleFallSound && l.appleCrashSound && l.motherLionSound && l.apple1 && l.apple2 && l.apple3 && l.appleTarget &&
                l.lionImage && l.lionHit && l.lionSprites.size() == 3 && l.motherLion && l.motherLionTarget;
     }},
    {"Level221", [] {
         auto& l = LevelOf<game::Level221>();
         // The shell must carry the Player tag on its own object, while the rabbit's emitter is
         // held in a field instead of being looked up.
         return l.slideSound && l.rabbitFallSound && l.victorySound && l.shell && l.shell->GetComponent<engine::Image>() &&
                l.shell->gameObject()->CompareTag("Player") && l.rabbit && l.rabbitImage && l.rabbitSuprised && l.rabbitTarget &&
                l.kap && l.kapTarget && l.rabbitTE;
     }},
    {"Level222", [] {
         auto& l = LevelOf<game::Level222>();
         // Stone, explosion and smoke are prefabs created during play, so a missing one would only
         // show when the shot is fired. Checking them here reports the gap as soon as the scene
         // opens.
         return l.throwSound && l.hitSound && l.collapseSound && l.btn && l.stoneStartPos && l.stoneStartPosLow && l.fire &&
                l.stoneTargetPos && l.stonePrefab && l.expPrefab && l.expSmokePrefab && l.catapult &&
                l.catapultSprites.size() == 2 && l.torch && l.castle && l.castleDestroyed;
     }},
    {"Level223", [] {
         auto& l = LevelOf<game::Level223>();
         auto* clock = engine::GameObject::Find("AlarmClock");
         // The clock must be active, named AlarmClock and tagged Player; no field of the level
         // leads to it.
         return l.blinkSound && l.wakeSound && l.man && l.manImage && l.manAwakeSprite && l.dream && l.sleep && clock &&
                clock->CompareTag("Player");
     }},
    {"Level224", [] {
         auto& l = LevelOf<game::Level224>();
         auto* rub = engine::FindObjectOfType<game::Level224_1>();
         // Both components must hold the same reference in `t`. Two different objects there would
         // each be set, yet the two halves of the level would no longer work on the same thing.
         return l.getRichButton && l.growHornButton && l.growTailButton && l.t && l.geine && rub && rub->richText && rub->AS &&
                rub->t == l.t;
     }},
    {"Level225", [] {
         auto& l = LevelOf<game::Level225>();
         // The cloud goes through exactly five sprites and the boy through two. Too short a list
         // would run out before the last change of picture.
         return l.lamaSpitSound && l.umbrellaUpSound && l.cloudSound && l.angryBoySound && l.cloud && l.cloudImage &&
                l.cloudSprites.size() == 5 && l.rain && l.lama && l.lamaImage && l.lamaHappySprite && l.spit && l.spitTarget1 &&
                l.spitTarget2 && l.boyImage && l.boySprites.size() == 2 && l.rainRef;
     }},
    {"Level227", [] {
         auto& l = LevelOf<game::Level227>();
         bool pictured = true;
         for (const auto& t : l.teeth) pictured = pictured && t && t->GetComponent<engine::Image>();
         // At least twelve teeth, each with a picture, beside a counter with its plus, minus and
         // submit buttons.
         return l.teethFallSound && l.plus && l.minus && l.submit && l.inputField && Set(l.teeth, 12) && pictured;
     }},
    {"Level228", [] {
         auto& l = LevelOf<game::Level228>();
         auto* anim = l.GetComponent<engine::Animator>();
         // The text key is written out in full instead of being made from the current level, so
         // it's the same whatever level the scene is opened as. It must exist in the language
         // files.
         return l.startButton && l.AS && l.two && l.two->GetComponent<game::DraggableItem>() && l.lapText && anim &&
                anim->controller()->FindState("anim") >= 0 && game::Strings::TryGet("custom1_228");
     }},
    {"Level229", [] {
         auto& l = LevelOf<game::Level229>();
         // The groups add up: 4 + 2 + 2 + 1 + 1 = 10, which is both the number of children under
         // allBallsT and the length of allBalls. A ball added to one group has to be added in the
         // other two places as well.
         return l.ses && l.button4 && l.button2_1 && l.button2_2 && l.button1_1 && l.button1_2 && Set(l.b4Balls, 4) &&
                Set(l.b21Balls, 2) && Set(l.b22Balls, 2) && Set(l.b11Balls) && Set(l.b12Balls) && l.allBallsT &&
                l.allBallsT->childCount() == 10 && l.allBalls.size() == 10;
     }},
    {"Level230", [] {
         auto& l = LevelOf<game::Level230>();
         // Four colours, and for each one a button, an image and exactly two sprites. The four
         // sounds match that number.
         return l.sesler.size() == 4 && l.blue && l.green && l.red && l.yellow && l.blueSprites.size() == 2 &&
                l.greenSprites.size() == 2 && l.redSprites.size() == 2 && l.yellowSprites.size() == 2 && l.watchBtn &&
                l.blueImage && l.greenImage && l.redImage && l.yellowImage;
     }},
    {"Level231", [] {
         auto& l = LevelOf<game::Level231>();
         // The star's path is described by its start limit and its object; the star also needs an
         // Image of its own.
         return l.star && l.star->GetComponent<engine::Image>() && l.startMinPos && l.starSwiped && l.horseSadEye &&
                l.horseHappyEye && l.backWing && l.frontWing && l.dal;
     }},
    {"Level233", [] {
         auto& l = LevelOf<game::Level233>();
         // Tubes and emitters are paired by index, so the lists must be of equal length. Each tube
         // has exactly three children, which matches the three sprites each colour list must have.
         bool slots = l.tubes.size() == l.tEmitters.size();
         for (const auto& t : l.tubes) slots = slots && t && t->transform()->childCount() == 3;
         return l.ses && Set(l.tubes, 2) && Set(l.tEmitters, 2) && slots && l.blueSprites.size() == 3 &&
                l.redSprites.size() == 3 && l.yellowSprites.size() == 3;
     }},
    {"Level234", [] {
         auto& l = LevelOf<game::Level234>();
         // The girl carries the Player tag and has three sprites. Trampoline and mat are two
         // separate emitters, and the mat's drag component is held in a field of its own.
         return l.failSound && l.ses && l.girl && l.girl->CompareTag("Player") && l.girlSprites.size() == 3 && l.tramTE &&
                l.mattTE && l.mattDI && l.floorTE;
     }},
    {"Level235", [] {
         auto& l = LevelOf<game::Level235>();
         // The candy alone isn't enough: the scene must hold at least two colliders, so that there
         // is something besides a single one to meet.
         return l.candySound && l.candy && engine::FindObjectsOfType<engine::Collider2D>().size() > 1;
     }},
    {"Level236", [] {
         auto& l = LevelOf<game::Level236>();
         // The cat must have a parent. Failing and succeeding each have their own list of at least
         // two jump positions.
         return l.mountain && l.fallSound && l.jumpSound && l.btn && l.cat && l.cat->parent() && l.successPos &&
                Set(l.fallJumpPos, 2) && Set(l.successJumpPos, 2);
     }},
    {"Level237", [] {
         auto& l = LevelOf<game::Level237>();
         // The cat must be able to sound, notice a touch and be hit, so three components are asked
         // of one object. The bone is the part that is dragged.
         return l.catchSound && l.eatSound && l.dizzySound && l.fish && l.catMouth && l.cat &&
                l.cat->GetComponent<engine::AudioSource>() && l.cat->GetComponent<game::TriggerEmitter>() &&
                l.cat->GetComponent<engine::BoxCollider2D>() && l.dog && Set(l.eyes, 2) && l.bone &&
                l.bone->GetComponent<game::DraggableItem>() && l.dogDizzy;
     }},
    {"Level238", [] {
         auto& l = LevelOf<game::Level238>();
         // Each car comes with its position and the man with his next one; a piece without its
         // position would have nowhere to go.
         return l.ses && l.car1 && l.car2 && l.path && l.pathPos && l.man && l.manNextPos && l.car1Pos && l.car2Pos &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level239", [] {
         auto& l = LevelOf<game::Level239>();
         // The egg's Enemy tag is what the check adds to the plain references, and it must be on
         // the egg itself and not on the shell.
         return l.baloonExplodeSound && l.eggExposedSpund && l.eggBreakSound && l.knife && l.tava && l.chicken &&
                l.chickenScaredSprite && l.egg && l.egg->CompareTag("Enemy") && l.eggShell && l.omelette;
     }},
    {"Level23_red", [] {
         auto& l = LevelOf<game::Level23_red>();
         // The level's object must not be at the top of the scene: it needs a parent, and a
         // collider of any 2D kind.
         return l.corr && l.transform()->parent() && l.GetComponent<engine::Collider2D>();
     }},
    {"Level24", [] {
         auto& l = LevelOf<game::Level24>();
         return l.inputField && Set(l.numpadButtons, 10) && l.clearButton && l.okButton && l.correctIconPrefab && l.wrongIconPrefab;
     }},
    {"Level240", [] {
         auto& l = LevelOf<game::Level240>();
         // The balloon is wired together with the position it belongs to. The sound is played by
         // the level's own source.
         return l.smileSound && l.cryFX && l.balloon && l.balloonPos && l.baby && l.babyHappySprite &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level241", [] {
         auto& l = LevelOf<game::Level241>();
         return l.submitarea && l.inputField && l.plusButton && l.minusButton && l.submitButton;
     }},
    {"Level243", [] {
         auto& l = LevelOf<game::Level243>();
         // cloudExpectedRanges keeps the lower limit in x and the upper one in y. Unless y is
         // greater than x no position can lie between them, and the level could not be won.
         return l.failSound && l.jumpSound && l.cat && l.btnJump && l.cloud && l.cloud->GetComponent<game::DraggableItem>() &&
                l.cloudExpectedRanges.y > l.cloudExpectedRanges.x && Set(l.failPosesT, 2) && Set(l.winPosesT, 4);
     }},
    {"Level244", [] {
         auto& l = LevelOf<game::Level244>();
         // The napkin's emitter, drag component, collider and picture all sit on one object, so it
         // can be moved, meet the microbes and change from clean to dirty.
         return l.ses && l.napkinClean && l.napkinDirty && l.napkinTE && l.napkinTE->GetComponent<game::DraggableItem>() &&
                l.napkinTE->GetComponent<engine::Collider2D>() && l.napkinTE->GetComponent<engine::Image>() &&
                Set(l.microbes, 6);
     }},
    {"Level245", [] {
         auto& l = LevelOf<game::Level245>();
         return l.ses && l.key && l.key->GetComponent<game::DraggableItem>() && l.house;
     }},
    {"Level246", [] {
         auto& l = LevelOf<game::Level246>();
         auto* animator = l.GetComponent<engine::Animator>();
         // The window changes its picture, so it needs an Image. The controller is tested for null
         // before its "anim" state is looked up.
         return l.clocheSound && l.openWindowSound && l.flySound && l.eatSound && l.window &&
                l.window->GetComponent<engine::Image>() && l.windowOpen && l.cloche && l.clocheEndPos && animator &&
                animator->controller() && animator->controller()->FindState("anim") >= 0;
     }},
    {"Level247", [] {
         auto& l = LevelOf<game::Level247>();
         // bowlContents goes with the bowls by index, so one entry is needed for each bowl. Its
         // values aren't checked.
         return Set(l.bowls, 3) && l.bowlContents.size() == l.bowls.size();
     }},
    {"Level248", [] {
         auto& l = LevelOf<game::Level248>();
         return Set(l.btns, 2) && l.nut && l.squirrel;
     }},
    {"Level249", [] {
         auto& l = LevelOf<game::Level249>();
         // Here it is the cat itself that is dragged. Two positions are the minimum for a failed
         // jump and for a good one.
         return l.failSound && l.jumpSound && l.cat && l.cat->GetComponent<game::DraggableItem>() && l.btnJump &&
                Set(l.failPosesT, 2) && Set(l.winPosesT, 2);
     }},
    {"Level25", [] {
         auto& l = LevelOf<game::Level25>();
         return l.corr && l.bottle && l.bottleOpen && l.kapak && l.GetComponent<engine::AudioSource>();
     }},
    {"Level251", [] {
         auto& l = LevelOf<game::Level251>();
         // The two numbers meet by collision: `five` has the emitter that notices the touch, and
         // `minusFive` has the collider that is touched. Both are texts, so what they show can
         // change.
         return Set(l.btns, 4) && l.five && l.minusFive && l.five->GetComponent<engine::Text>() &&
                l.minusFive->GetComponent<engine::Text>() && l.five->GetComponent<game::TriggerEmitter>() &&
                l.minusFive->GetComponent<engine::Collider2D>();
     }},
    {"Level254", [] {
         auto& l = LevelOf<game::Level254>();
         // The emitter is on `five` and the collider on `three`, so it is `five` that reports the
         // contact.
         return l.happySound && l.kid && l.kidHappySprite && l.five && l.three &&
                l.five->GetComponent<game::TriggerEmitter>() && l.three->GetComponent<engine::Collider2D>();
     }},
    {"Level255", [] {
         auto& l = LevelOf<game::Level255>();
         // The item is moved by swiping and needs five options or more. With fewer, part of its
         // way would be missing.
         return l.manHappySprite && l.man && l.man->GetComponent<engine::Image>() && l.zombie && l.item &&
                l.item->swipeOptions.size() >= 5;
     }},
    {"Level256", [] {
         auto& l = LevelOf<game::Level256>();
         // The picture is tested on the first of the three bullies only; Set before it makes sure
         // that this entry exists.
         return l.ses && l.hero && l.heroHappy && Set(l.bullies, 3) && l.bullies[0]->GetComponent<engine::Image>() &&
                l.bullySad;
     }},
    {"Level257", [] {
         auto& l = LevelOf<game::Level257>();
         // The tissue has to be draggable, and the happy look of the woman is a reference of its
         // own.
         return l.mendilSound && l.cleanSound && l.smileSound && l.tissue &&
                l.tissue->GetComponent<game::DraggableItem>() && l.woman && l.womanHappy;
     }},
    {"Level258", [] {
         auto& l = LevelOf<game::Level258>();
         // Clean and dirty plates each come in two lists, the loose ones and the placed ones.
         // Three entries at least in all four keep a placed plate ready for every loose one.
         return l.openSound && l.openSound2 && l.smileSound && Set(l.cleanPlates, 3) && Set(l.placedCleanPlates, 3) &&
                Set(l.dirtyPlates, 3) && Set(l.placedDirtyPlates, 3) && l.woman && l.womanHappySprite && l.closet &&
                l.closetClosed && l.closetOpen && l.counter && l.counterClosed && l.counterOpen;
     }},
    {"Level259", [] {
         auto& l = LevelOf<game::Level259>();
         // The target is the part that is dragged, so its drag component is looked up through its
         // collider. The arrow must already be in place when the scene opens.
         return l.throwSound && l.placeSound && l.targetCollider &&
                l.targetCollider->GetComponent<game::DraggableItem>() && l.aim && l.arrowPos && l.currentArrow &&
                l.shootButton;
     }},
    {"Level26", [] {
         auto& l = LevelOf<game::Level26>();
         auto* fil = engine::FindObjectOfType<game::Lv26_fil>();
         // Two components share the work here, the level and Lv26_fil, and each has its own
         // reference to the fridge. The fridge's collider carries the Player tag, so the tag must
         // be on the collider's object.
         return l.fridge && l.btn && l.fridgeColl && l.GetComponent<engine::AudioSource>() && fil && fil->corr &&
                fil->fridge && fil->GetComponent<engine::Image>() && fil->GetComponent<engine::AudioSource>() &&
                fil->GetComponent<engine::Collider2D>() && l.fridgeColl->gameObject()->CompareTag("Player");
     }},
    {"Level260", [] {
         auto& l = LevelOf<game::Level260>();
         auto* animator = l.GetComponent<engine::Animator>();
         // The right-hand figure has a sprite for each direction of its look, so both must be
         // there, as must both animation states.
         return l.blinkSound && l.hitSound1 && l.hitSound2 && l.btnGo && l.guyLeft && l.guyRight && l.guyRightImage &&
                l.guyRightLookingLeftSprite && l.guyRightLookingRightSprite && animator && animator->controller() &&
                animator->controller()->FindState("anim1") >= 0 && animator->controller()->FindState("anim2") >= 0;
     }},
    {"Level261", [] {
         auto& l = LevelOf<game::Level261>();
         // The red bar needs a collider and the paint a drag component: one is the place to reach,
         // the other is what gets moved there.
         return l.angerSound && l.happySound && l.monsterBad && l.monsterGood && l.barRed &&
                l.barRed->GetComponent<engine::Collider2D>() && l.paint && l.paint->GetComponent<game::DraggableItem>();
     }},
    {"Level262", [] {
         auto& l = LevelOf<game::Level262>();
         // The level has two parts, the hammer on the wizard and the star for the horse, and the
         // references of both are checked at once. dizzyFxEmptySprite is needed as well, since an
         // unset sprite could not clear the effect.
         return l.ses1 && l.ses && l.princess && l.hammer && l.hammer->GetComponent<game::DraggableItem>() && l.wiz &&
                l.wizDizzySprite && l.dizzyFx && l.dizzyFxEmptySprite && l.star && l.star->GetComponent<engine::Image>() &&
                l.startMinPos && l.starSwiped && l.horseSadEye && l.horseHappyEye && l.dal;
     }},
    {"Level263", [] {
         auto& l = LevelOf<game::Level263>();
         // Eighteen apples over three stages is an average of six for each stage. The check looks
         // at the totals and leaves the split between the stages open.
         return l.ses && Set(l.stages, 3) && Set(l.apples, 18) && Set(l.otherFruits, 3);
     }},
    {"Level264", [] {
         auto& l = LevelOf<game::Level264>();
         auto* animator = l.GetComponent<engine::Animator>();
         // The hat is a list of at least two parts with one common end position. The animator is
         // tested in steps: the component, its controller, then the state.
         return l.laughSound && l.hatSound && l.lightSound && l.fire && l.mouth && l.sun && l.hatTrig && Set(l.hat, 2) &&
                l.hatFinalPos && l.smoke && animator && animator->controller() &&
                animator->controller()->FindState("anim") >= 0;
     }},
    {"Level265", [] {
         auto& l = LevelOf<game::Level265>();
         // A pivot of (0, 0.5) is the middle of the left edge, so a line that is turned or
         // stretched keeps its left end on its dot. With a centred pivot it would grow to both
         // sides. Lines and dots are paired, hence the equal counts.
         return l.canvas && l.cam && Set(l.items, 4) && l.items[0]->GetComponent<engine::Image>() && Set(l.lines, 5) &&
                l.dots.size() == l.lines.size() && Set(l.dots, 5) && l.lines[0]->pivot() == engine::Vector2(0, 0.5f);
     }},
    {"Level265_2", [] {
         auto& l = LevelOf<game::Level265_2>();
         // linePrefab is cast because a prefab is an object with its own test for being set; the
         // dot in the middle is the one that is dragged.
         return l.canvas && l.midDot && l.midDot->GetComponent<game::DraggableItem>() && Set(l.dots, 3) &&
                static_cast<bool>(l.linePrefab);
     }},
    {"Level266", [] {
         auto& l = LevelOf<game::Level266>();
         // The child count is read on the first button only, after Set has made sure that there is
         // one.
         return Set(l.buttons, 1) && l.buttons[0]->transform()->childCount() > 0 && Set(l.animals, 1);
     }},
    {"Level267", [] {
         auto& l = LevelOf<game::Level267>();
         // The level's own object is a text that also notices touches: it needs the emitter and
         // the Text component together.
         return l.doorSound && l.crySound && l.happySound && l.victorySound && l.bully && l.kid && l.door &&
                l.bullySprite2 && l.kidSprite2 && l.doorSprite2 && l.hero && l.helpText && l.heroTargetPos &&
                l.GetComponent<game::TriggerEmitter>() && l.GetComponent<engine::Text>();
     }},
    {"Level269", [] { return LevelOf<game::Level269>().maxTime > 0.0f; }},
    {"Level27", [] {
         auto& l = LevelOf<game::Level27>();
         auto& lamp = LevelOf<game::Level27_lamba3>();
         // The lamp must point back at this very level, so the addresses are compared. A reference
         // to some other Level27 would be set but would send the lamp's result to the wrong place.
         return l.btn1 && l.btn2 && l.btn3 && l.btn4 && l.btn4->GetComponent<engine::Image>() && l.lamba1 && l.lamba2 &&
                l.lamba3 && l.lambaOn && l.lambaOff && l.btnOn && l.btnOff && lamp.level27.get() == &l && lamp.parent &&
                lamp.rt && lamp.GetComponent<game::DraggableItem>();
     }},
    {"Level270", [] {
         auto& l = LevelOf<game::Level270>();
         // The button must hang below the dragged object so that it moves along with it. If it
         // stood beside it, dragging would leave the button behind.
         return l.di && l.btn && l.diRT && l.btn->transform()->IsChildOf(l.di->transform());
     }},
    {"Level271", [] {
         auto& l = LevelOf<game::Level271>();
         // Five items but only four end positions are required, so one item may have no place. The
         // start positions follow the items by index and must match them in number.
         return l.happySound && l.kid && l.kidHappySprite && Set(l.items, 5) &&
                l.items[0]->GetComponent<game::DraggableItem>() && Set(l.endPoses, 4) && l.startPoses.size() == l.items.size();
     }},
    {"Level272", [] {
         auto& l = LevelOf<game::Level272>();
         // Each fan exists twice, at rest and turning, so all four references are needed to swap
         // one picture for the other.
         return l.ses && l.faceSad && l.faceHappy && l.fan1 && l.fan2 && l.fan1Turning && l.fan2Turning &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level273", [] {
         auto& l = LevelOf<game::Level273>();
         // The clock hand answers to press and release, and `cam` must be set beside it. The two
         // pages and the ripped one are separate objects.
         return l.ses2 && Set(l.pages, 2) && l.pageRipped && l.guySad && l.guyHappy && l.ses && l.yelkovan &&
                l.yelkovan->GetComponent<game::ButtonExtended>() && l.cam;
     }},
    {"Level276", [] {
         auto& l = LevelOf<game::Level276>();
         // The kid needs a collider and at least four poses. Of the two red pieces only red2 has
         // to be draggable.
         return l.fallSound && l.kid && l.kid->GetComponent<engine::Collider2D>() && l.kid->rectTransform() &&
                Set(l.kidPoses, 4) && l.red2 && l.red2->GetComponent<game::DraggableItem>() && l.red1 &&
                Set(l.triggers, 2) && l.GetComponent<engine::AudioSource>();
     }},
    {"Level277", [] {
         auto& l = LevelOf<game::Level277>();
         // The drag component must sit on the dog itself. Comparing the transforms proves it, as
         // one object has just one transform.
         return l.dog && l.bg && l.di && l.di->transform() == l.dog->transform();
     }},
    {"Level278", [] {
         auto& l = LevelOf<game::Level278>();
         // Two cars are the minimum, and the sound comes from the level's own object.
         return l.ses && Set(l.cars, 2) && l.GetComponent<engine::AudioSource>();
     }},
    {"Level279", [] {
         auto& l = LevelOf<game::Level279>();
         // Seven swipe options is the least the item may offer here, two more than for the item of
         // Level255.
         return l.ses && l.ninja && l.ninjaSprites.size() == 2 && l.item && l.item->swipeOptions.size() >= 7;
     }},
    {"Level280", [] {
         auto& l = LevelOf<game::Level280>();
         return Set(l.buttons, 4) && l.ghost && l.ghostImage;
     }},
    {"Level281", [] {
         auto& l = LevelOf<game::Level281>();
         // cow, lake and flower must be active under exactly these names, since the level has no
         // field for them. The bucket has a sprite for full and one for empty, as it changes back
         // and forth.
         return l.suSes && l.kovaSes && l.inekSes && l.gubreSes && l.winSes && l.hay && l.bucket && l.bucketI &&
                l.bucketFullSprite && l.bucketEmptySprite && l.poop && l.cowEating && l.flowerSad && l.flowerHappy &&
                l.womanSad && l.womanHappy && engine::GameObject::Find("cow") && engine::GameObject::Find("lake") &&
                engine::GameObject::Find("flower");
     }},
    {"Level282_fix", [] {
         auto& l = LevelOf<game::Level282_fix>();
         // The level component shares its object with a text and a sound source.
         return l.car && l.smoke && l.carSad && l.carHappy && l.GetComponent<engine::AudioSource>() &&
                l.GetComponent<engine::Text>();
     }},
    {"Level284", [] {
         auto& l = LevelOf<game::Level284>();
         // Every meteor has a stored position at its index, so the two counts must agree. The
         // village is found by name, and the cast turns the prefab's own test into a bool.
         return l.ses && l.mountainsLow && l.mountainsHigh && Set(l.meteors, 4) && static_cast<bool>(l.explosionFxPrefab) &&
                l.dir && l.meteorPoses.size() == l.meteors.size() && engine::GameObject::Find("village");
     }},
    {"Level285", [] {
         auto& l = LevelOf<game::Level285>();
         auto* animator = l.GetComponent<engine::Animator>();
         // The big turtle is held twice, as the object and as its swipe component. One baby is
         // enough for the list.
         return l.snakeSound && l.headTouchSound && l.flySound && l.turtleBig && l.turtleBigSwipeable &&
                Set(l.babies, 1) && animator && animator->controller() && animator->controller()->FindState("anim") >= 0;
     }},
    {"Level286", [] {
         auto& l = LevelOf<game::Level286>();
         // The line has the emitter and the left face the collider, so the line reports the touch
         // while it is being dragged.
         return l.line && l.faceR && l.faceL && l.line->GetComponent<game::TriggerEmitter>() &&
                l.line->GetComponent<game::DraggableItem>() && l.faceL->GetComponent<engine::Collider2D>();
     }},
    {"Level287", [] {
         auto& l = LevelOf<game::Level287>();
         // The corner piece is dragged, and the hidden O and X must be set although they don't
         // show at first. Three lines and three buttons are the least.
         return Set(l.lines, 3) && l.oCorner && l.oCorner->GetComponent<game::DraggableItem>() && l.oTrig && Set(l.btns, 3) &&
                l.hiddenO && l.hiddenX && l.specialBtn;
     }},
    {"Level288", [] {
         auto& l = LevelOf<game::Level288>();
         auto* face = engine::GameObject::Find("FaceSad");
         // The parts form a chain of steps: coffee, kettle and full cup must each be draggable.
         // The cup is tagged Player, and the face, found by the name FaceSad, is tagged Enemy.
         return l.closetSound && l.fillSound && l.drinkSound && l.mouth && l.closetClosed && l.closetOpen && l.coffee &&
                l.cattleOff && l.cattleOn && l.cup && l.cup->CompareTag("Player") && l.cupFull && l.faceSad && l.faceHappy &&
                face && face->CompareTag("Enemy") && l.coffee->GetComponent<game::DraggableItem>() &&
                l.cattleOn->GetComponent<game::DraggableItem>() && l.cupFull->GetComponent<game::DraggableItem>() &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level289", [] {
         auto& l = LevelOf<game::Level289>();
         // The log must take a drag and a pinch, so both components are required on the same
         // object. Boy and girl each have a happy version and an end position.
         return l.heart && l.swipeSound && l.boy && l.girl && l.boyHappy && l.girlHappy && l.boyEndPos && l.girlEndPos && l.log &&
                l.log->GetComponent<game::DraggableItem>() && l.log->GetComponent<game::PinchableItem>() && l.logT && l.logC;
     }},
    {"Level290", [] {
         auto& l = LevelOf<game::Level290>();
         // The television needs a sprite for each of its two channels, as the remote switches
         // between them.
         return l.babyLaughSound && l.ses1 && l.ses2 && l.babyCry && l.babyHappy && l.tv && l.sportChannelSPrite &&
                l.childChannelSPrite && l.remote && l.GetComponent<engine::AudioSource>();
     }},
    {"Level291", [] {
         auto& l = LevelOf<game::Level291>();
         auto* zone = engine::GameObject::Find("DangerZone");
         // Hero and lake can both be dragged. The dragon is tagged Enemy, and DangerZone, which no
         // field refers to, is tagged Player, so a mix-up of the two tags is caught here.
         return l.dragonOpenMuhtSound && l.fireSound && l.smokeSound && l.dragon && l.dragonImg && l.dragonSprites.size() == 2 &&
                l.hero && l.hero->GetComponent<game::DraggableItem>() && l.hero->GetComponent<engine::AudioSource>() && l.lake &&
                l.lake->GetComponent<game::DraggableItem>() && l.fire && Set(l.smokes) && l.dragonMouth &&
                l.dragon->gameObject()->CompareTag("Enemy") && zone && zone->CompareTag("Player");
     }},
    {"Level292", [] {
         auto& l = LevelOf<game::Level292>();
         // The question mark is dragged on to something, and the rocket needs a collider so that
         // it can be met.
         return l.questionMark && l.questionMark->GetComponent<game::DraggableItem>() && l.result && l.rocket &&
                l.rocketTargetPos && l.rocket->GetComponent<engine::Collider2D>();
     }},
    {"Level293", [] {
         auto& l = LevelOf<game::Level293>();
         // Two swipe options are enough for the horn, a start and an end. The sleeping and the
         // waking figure are separate references.
         return l.dudukSound && l.jumpSound && l.horn && l.horn->swipeOptions.size() >= 2 && l.guySleeping && l.guyAwake;
     }},
    {"Level294", [] {
         auto& l = LevelOf<game::Level294>();
         // One item is enough; the default minimum only rules out an empty list.
         return l.fallSound && l.guyAngerSound && l.guyAngry && l.guyHappy && Set(l.items);
     }},
    {"Level295", [] {
         auto& l = LevelOf<game::Level295>();
         bool pictured = true;
         for (const auto& b : l.btns) pictured = pictured && b && b->GetComponent<engine::Image>();
         // Nine buttons share one pair of sprites, so btnSprites needs exactly two entries, while
         // each button needs an Image to show them on.
         return l.onSound && l.offSound && l.vaultSound && Set(l.btns, 9) && pictured && l.btnSprites.size() == 2 &&
                l.vaultClosed && l.vaultOpen;
     }},
    {"Level296", [] {
         auto& l = LevelOf<game::Level296>();
         auto* reach = engine::GameObject::Find("TrollReach");
         // TrollReach is fetched by name and must be tagged Player. The troll goes through exactly
         // three sprites, and the hero brings his own sound source.
         return l.hit1Sound && l.hit2Sound && l.bridge && l.trollImg && l.trollSprites.size() == 3 && l.hero &&
                l.hero->GetComponent<game::DraggableItem>() && l.hero->GetComponent<engine::AudioSource>() && l.crack &&
                l.fallingTroll && reach && reach->CompareTag("Player");
     }},
    {"Level297", [] {
         auto& l = LevelOf<game::Level297>();
         // sceneDrag must be set as well as the cars, and the sound source is expected on the
         // level's own object.
         return l.hornSound && l.wakeUpSound && l.sleepFX && l.carYellow && l.carRed && l.car2 && l.car3 && l.btn && l.sceneDrag &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level29_Sheep", [] {
         auto sheep = engine::FindObjectsOfType<game::Level29_Sheep>();
         // Every sheep holds the level's component, so there is no single level to ask for. At
         // least two are wanted, and the loop then checks each one with the same flag.
         bool set = sheep.size() > 1;
         for (auto* one : sheep)
             set = set && one->sound && one->black && one->goatSprite && one->goatBlackSprite && one->GetComponent<engine::Image>();
         return set;
     }},
    {"Level3", [] {
         auto& l = LevelOf<game::Level3>();
         // The counter's three buttons and its number are needed together, and explainStuff on top
         // of them.
         return l.explainStuff && l.inputField && l.plusButton && l.minusButton && l.submitButton;
     }},
    {"Level30_truck", [] {
         auto& l = LevelOf<game::Level30_truck>();
         // DraggableItem is a field here that happens to have the name of its type, so this tests
         // a reference. The collider must be on the level's object.
         return l.DraggableItem && l.GetComponent<engine::Collider2D>();
     }},
    {"Level32", [] {
         auto& l = LevelOf<game::Level32>();
         // The Image is asked of `a` only; `b` just has to be set.
         return l.a && l.b && l.a->GetComponent<engine::Image>() && l.GetComponent<engine::AudioSource>();
     }},
    {"Level32_new_cloud", [] {
         auto& l = LevelOf<game::Level32_new_cloud>();
         auto* girl = engine::GameObject::FindWithTag("Player");
         // The cloud is the level's own object, with collider, drag component and sound source.
         // The girl is found by her Player tag and must have a box collider for the cloud to
         // reach.
         return l.anim && l.anim->controller() && l.anim->controller()->FindState("anim") >= 0 && l.ciglikSource && l.gulmeClip &&
                l.GetComponent<engine::AudioSource>() && l.GetComponent<engine::BoxCollider2D>() &&
                l.GetComponent<game::DraggableItem>() && girl && girl->GetComponent<engine::BoxCollider2D>();
     }},
    {"Level33", [] {
         auto& l = LevelOf<game::Level33>();
         // The door is the part with the collider. The open door and the smiling cat are
         // references of their own, and the cat has a source apart from the level's.
         return l.door && l.door->GetComponent<engine::BoxCollider2D>() && l.doorOpen && l.kedi && l.kediSmile && l.miyav &&
                l.miyavSource && l.GetComponent<engine::AudioSource>();
     }},
    {"Level35", [] {
         auto& l = LevelOf<game::Level35>();
         return l.btn1 && l.btn2;
     }},
    {"Level36", [] {
         auto& l = LevelOf<game::Level36>();
         auto* anim = l.GetComponent<engine::Animator>();
         // The state asked for is named "level37" although the level is Level36; the name must be
         // kept as it is, since the lookup goes by the exact text.
         return l.inputField && l.plusButton && l.minusButton && l.submitButton && anim && anim->controller() &&
                anim->controller()->FindState("level37") >= 0;
     }},
    {"Level37_1", [] {
         auto& l = LevelOf<game::Level37_1>();
         // The level's object needs a parent; placed at the top of the scene it would fail.
         return l.AS && l.t && l.transform()->parent();
     }},
    {"Level38", [] {
         auto& l = LevelOf<game::Level38>();
         return l.btn1 && l.btn2 && l.btn3;
     }},
    {"Level4", [] {
         auto* sun = engine::FindObjectOfType<game::Level4_Sun>();
         // The flower pictures are held by the sun, so the level is only searched for and the sun
         // is the one that is read.
         return engine::FindObjectOfType<game::Level4>() && sun && sun->flowerClose && sun->flowerOpen &&
                sun->GetComponent<engine::Collider2D>();
     }},
    {"Level40", [] {
         auto& l = LevelOf<game::Level40>();
         auto* balloon = engine::FindObjectOfType<game::level40_balon>();
         // Level and balloon know each other, so the balloon's reference must lead back to this
         // level. The start positions follow the items by index, and the boy needs a child object
         // and a sound source.
         return Set(l.items, 2) && l.itemsStartPoses.size() == l.items.size() && l.boy &&
                l.boy->GetComponent<engine::AudioSource>() && l.boy->transform()->childCount() > 0 && l.smile && l.heart &&
                l.balon && l.bomImage && l.GetComponent<engine::AudioSource>() && balloon && balloon->Level40.get() == &l &&
                balloon->GetComponent<engine::Collider2D>();
     }},
    {"Level41", [] {
         auto& l = LevelOf<game::Level41>();
         auto* answer = engine::FindObjectOfType<game::Level41_L>();
         // The text key is put together from the current level. OpenScene sets Joe's first level,
         // so the key is custom1_Joe1, the one PuzzleContent adds to each language file.
         return Set(l.levelNumber) && answer && answer->q && answer->GetComponent<engine::Text>() &&
                answer->GetComponent<engine::Collider2D>() && answer->transform()->parent() &&
                game::Strings::TryGet("custom1_" + game::GameManager::instance()->currentLevelLocal());
     }},
    {"Level42", [] {
         auto& l = LevelOf<game::Level42>();
         auto* number = engine::FindObjectOfType<game::Level42_LevelNum>();
         const std::string local = game::GameManager::instance()->currentLevelLocal();
         // Seven buttons exactly: Set gives the lower limit and size() closes the upper one. Two
         // texts are needed too; PuzzleContent adds the custom1 one, while the question text must
         // be in the packaged files already.
         return l.question && Set(l.numbers, 7) && Set(l.buttons, 7) && l.buttons.size() == 7 && l.submit && number &&
                number->GetComponent<engine::Text>() && game::Strings::TryGet("custom1_" + local) &&
                game::Strings::TryGet("question_" + local);
     }},
    {"Level43", [] {
         auto& l = LevelOf<game::Level43>();
         // The button is set but hidden at the start, so a scene that shows it right away fails.
         return l.b && l.broke && l.btn && !l.btn->gameObject()->activeSelf() && l.GetComponent<engine::AudioSource>();
     }},
    {"Level43_new", [] {
         auto& l = LevelOf<game::Level43_new>();
         // Two dogs are the minimum in `dog`, which is a list in spite of its name.
         return l.canvasUI && l.cat && Set(l.dog, 2);
     }},
    {"Level44", [] {
         auto& l = LevelOf<game::Level44>();
         // The slide amount must be above zero, because a swipe that moves the row by 0 would
         // never bring another cat into view.
         return l.swipeSound && l.cats && l.cat1 && l.cat2 && l.cat3 && l.cat4 && l.cam && l.rt && l.slideAmount > 0.0f;
     }},
    {"Level45_red", [] {
         auto& l = LevelOf<game::Level45_red>();
         // The red thing is the level's own object: it needs a collider, a sound source and a
         // parent.
         return l.bull && l.GetComponent<engine::AudioSource>() && l.GetComponent<engine::Collider2D>() &&
                l.transform()->parent();
     }},
    {"Level48", [] {
         auto& l = LevelOf<game::Level48>();
         return l.btn1 && l.btn2 && l.btn3 && l.GetComponent<engine::AudioSource>();
     }},
    {"Level49_50", [] {
         auto& l = LevelOf<game::Level49_50>();
         auto* equation = engine::FindObjectOfType<game::Level49_Equation>();
         // `q` must be the very Text that sits on the equation's object. Pointers are compared, so
         // another text with the same words would not do.
         return l.sound && l.q && l.GetComponent<engine::Text>() && l.GetComponent<engine::Collider2D>() && l.transform()->parent() &&
                equation && equation->GetComponent<engine::Text>() == l.q.get();
     }},
    {"Level5", [] {
         auto& l = LevelOf<game::Level5>();
         // The explainer has to be wired and still hidden when the scene opens, as it belongs to a
         // later moment of the level.
         return l.sun && l.cloud && l.ay && l.explainer && !l.explainer->activeSelf() && l.correctPrefab && l.wrongPrefab;
     }},
    {"Level50", [] {
         auto& l = LevelOf<game::Level50>();
         // The socks must lie below `items` in the tree, at any depth. Only then do they move when
         // the whole group is moved.
         return l.items && l.socks && l.socks->transform()->IsChildOf(l.items.get());
     }},
    {"Level51", [] {
         auto& l = LevelOf<game::Level51>();
         auto* car = engine::FindObjectOfType<game::Level51_car>();
         auto* crack = engine::FindObjectOfType<game::Level51_Crack>();
         // instance() must be the level of the scene now open and not one left from an earlier
         // scene. The car must lie below curItems, so that it belongs to the set of items that is
         // replaced as a whole.
         return l.itemsPrefab && l.curItems && game::Level51::instance() == &l && car && car->bridge && car->broken &&
                car->kopruUpdated && car->GetComponent<engine::Button>() && car->GetComponent<engine::Image>() &&
                car->GetComponent<engine::AudioSource>() && car->GetComponent<engine::Collider2D>() &&
                car->transform()->IsChildOf(l.curItems->transform()) && crack &&
                crack->GetComponent<game::ButtonExtended>() && crack->GetComponent<engine::BoxCollider2D>();
     }},
    {"Level52_soup", [] {
         auto& l = LevelOf<game::Level52_soup>();
         auto* salt = engine::FindObjectOfType<game::Level52_tuz>();
         // Soup and salt are both draggable and both have colliders. Timmy is tagged Enemy, and
         // the flowing salt must start hidden, since it belongs to the salt being used.
         return l.timmy && l.timmy->gameObject()->CompareTag("Enemy") && l.angry && l.smiling && l.heat && l.angryAudio &&
                l.smilingAudio && l.GetComponent<engine::AudioSource>() && l.GetComponent<game::DraggableItem>() &&
                l.GetComponent<engine::Collider2D>() && salt && salt->tuzAkan && !salt->tuzAkan->activeSelf() &&
                salt->shadow && salt->GetComponent<game::DraggableItem>() && salt->GetComponent<engine::Collider2D>();
     }},
    {"Level53", [] {
         auto& l = LevelOf<game::Level53>();
         // Exactly 25 buttons, as in a grid of five by five. The component Level53_button is
         // looked up on the first one only.
         return Set(l.buttons, 25) && l.buttons.size() == 25 && l.submit && l.white && l.yellow && l.turnOnSound &&
                l.turnOffSound && l.buttons[0]->GetComponent<game::Level53_button>();
     }},
    {"Level54", [] {
         auto& l = LevelOf<game::Level54>();
         // The Russian list is held to exactly 33 from both sides: Set wants at least 33 and the
         // size test allows no more. The Latin list has only its lower limit of 26.
         return Set(l.buttons, 26) && Set(l.buttons_ru, 33) && l.buttons_ru.size() <= 33 && l.buttonsParent &&
                l.buttonsRUParent && l.clear && l.submit && l.inputField;
     }},
    {"Level55_Question", [] {
         auto& l = LevelOf<game::Level55_Question>();
         // The question text is the level's own object, which needs a box collider and a parent.
         return l.GetComponent<engine::BoxCollider2D>() && l.transform()->parent();
     }},
    {"Level57", [] {
         auto& l = LevelOf<game::Level57>();
         // The level's object needs a picture and a collider, and one text is enough for the list.
         return l.ses && Set(l.texts) && l.cat && l.black && l.GetComponent<engine::Image>() &&
                l.GetComponent<engine::Collider2D>();
     }},
    {"Level58", [] {
         auto& l = LevelOf<game::Level58>();
         // The countdown has a picture for each of 3, 2, 1 and 0, and the cracks grow in steps
         // with three sounds. The car has a sound source apart from the level's own.
         return l.araba && l.araba->GetComponent<engine::AudioSource>() && l.sayac && l.sayac3 && l.sayac2 && l.sayac1 &&
                l.sayac0 && l.catlak1 && l.catlak2 && l.broken && l.catlamaAudio1 && l.catlamaAudio2 && l.catlamaAudio3 &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level6", [] {
         auto& l = LevelOf<game::Level6>();
         // Four numbers stand beside the four animals, one for each, and are handed in with a
         // single submit button.
         return l.fil && l.agac && l.fare && l.aslan && l.submit && Set(l.numbers, 4) && l.correctprefab && l.wrongprefab;
     }},
    {"Level60", [] {
         auto& l = LevelOf<game::Level60>();
         // One die is enough in the list; the six has its own field.
         return Set(l.zars) && l.zar6 && l.GetComponent<engine::AudioSource>();
     }},
    {"Level61", [] {
         auto& l = LevelOf<game::Level61>();
         // Both drag components must be there but switched off at the start, so the halves can't
         // be pulled before the level allows it. A builder that leaves them on fails here.
         return l.left && l.right && l.leftDr && l.rightDr && l.leftBtn && l.rightBtn && l.cookie && l.kids && l.kidsHappy &&
                l.angerFX && l.cocuklaraGitmeSound && !l.leftDr->enabled() && !l.rightDr->enabled() &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level64", [] {
         auto& l = LevelOf<game::Level64>();
         // The blue one needs a box collider and a sound source, the nitro a drag component, so
         // that the nitro can be brought to it.
         return l.goButton && l.yellow && l.red && l.blue && l.blue->GetComponent<engine::BoxCollider2D>() &&
                l.blue->GetComponent<engine::AudioSource>() && l.nitro && l.nitro->GetComponent<game::DraggableItem>() &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level65_Buton", [] {
         auto& l = LevelOf<game::Level65_Buton>();
         // The circle must be hidden at first, and the button sits on the level's own object.
         return l.circle && !l.circle->activeSelf() && l.GetComponent<engine::Button>();
     }},
    {"Level66", [] {
         auto& l = LevelOf<game::Level66>();
         // The wallet's button must exist but not accept taps yet, and the new money must be
         // hidden. The component is tested for null before interactable() is read from it.
         return l.walletBtn && l.walletBtn->GetComponent<engine::Button>() &&
                !l.walletBtn->GetComponent<engine::Button>()->interactable() && l.walletBtn->GetComponent<engine::Animator>() &&
                l.newMoneys && !l.newMoneys->activeSelf() && l.GetComponent<engine::AudioSource>();
     }},
    {"Level68", [] {
         auto& l = LevelOf<game::Level68>();
         // The same two alphabets are wanted as in Level54, 26 Latin keys or more and exactly 33
         // Russian ones, which is what BuildLetterKeyboard makes.
         return Set(l.buttons, 26) && Set(l.buttons_ru, 33) && l.buttons_ru.size() <= 33 && l.buttonsParent &&
                l.buttonsRUParent && l.clear && l.submit && l.inputField;
     }},
    {"Level69", [] {
         auto& l = LevelOf<game::Level69>();
         auto* bone = engine::FindObjectOfType<game::Level69_bone>();
         auto* shovel = engine::FindObjectOfType<game::Level69_shovel>();
         // Bone and shovel hold references of their own, and the results of their use, the second
         // dog, the smiling kid and the hole, must still be hidden. The bone has to lie two levels
         // deep, as its parent's parent must exist too.
         return l.bump && l.hole && l.dog && l.dog2 && l.kid && l.kidHappy && bone && bone->dog && bone->dog2 &&
                bone->kid && bone->kidSmile && !bone->dog2->activeSelf() && !bone->kidSmile->activeSelf() &&
                bone->GetComponent<engine::Image>() && bone->GetComponent<engine::Collider2D>() &&
                bone->transform()->parent() && bone->transform()->parent()->parent() && shovel && shovel->hole &&
                !shovel->hole->activeSelf() && shovel->bump && shovel->GetComponent<engine::Collider2D>();
     }},
    {"Level7", [] {
         auto& l = LevelOf<game::Level7>();
         // The question is a text in the language files under question_ and the level's key, so
         // the row fails when that text is missing even though the scene is complete.
         return l.correctPrefab && l.applePrefab && l.questionTextField && l.GetComponent<engine::RectTransform>() &&
                game::Strings::TryGet("question_" + game::GameManager::instance()->currentLevelLocal());
     }},
    {"Level70_9", [] {
         auto& l = LevelOf<game::Level70_9>();
         // The level's own object is the one that is pressed and released.
         return l.canvas && l.GetComponent<game::ButtonExtended>();
     }},
    {"Level73", [] {
         auto& l = LevelOf<game::Level73>();
         // One swipe item is the least. The initial and the final place are both needed to tell
         // how far the mouse has come.
         return l.mouse && Set(l.swipes) && l.initial && l.final;
     }},
    {"Level74", [] {
         auto& l = LevelOf<game::Level74>();
         return l.btn && l.explainer;
     }},
    {"Level75", [] {
         auto& l = LevelOf<game::Level75>();
         // At least two entries are needed in iAll, beside the crying and the happy baby.
         return l.babyCry && l.babyHappy && Set(l.iAll, 2);
     }},
    {"Level76", [] {
         auto& l = LevelOf<game::Level76>();
         // The keypad is joined by a minus sign that lies loose in the scene, so it must be
         // draggable.
         return l.snapSound && l.inputField && Set(l.numpadButtons, 10) && l.clearButton && l.okButton && l.minus &&
                l.minus->GetComponent<game::DraggableItem>();
     }},
    {"Level77", [] {
         auto& l = LevelOf<game::Level77>();
         // Sprites are matched to the nine or more cards by index, so both lists must be equally
         // long. The halves are split and joined by two buttons of their own.
         return l.audioSource && l.flipOn && l.flipOff && l.paired && l.itemsRoot && l.splitted && Set(l.items, 9) &&
                l.itemBack && l.sprites.size() == l.items.size() && l.splitStartBtn && l.splitEndBtn;
     }},
    {"Level79", [] {
         auto& l = LevelOf<game::Level79>();
         const std::string local = game::GameManager::instance()->currentLevelLocal();
         // There are three stages and three texts, custom1 to custom3. PuzzleContent adds only the
         // first for Joe's first level, so the other two have to come from the packaged files.
         return l.questionField && Set(l.buttons, 9) && Set(l.stages, 3) &&
                engine::FindObjectOfType<game::Level79_Items>() && game::Strings::TryGet("custom1_" + local) &&
                game::Strings::TryGet("custom2_" + local) && game::Strings::TryGet("custom3_" + local);
     }},
    {"Level8", [] {
         auto& l = LevelOf<game::Level8>();
         // The same three things are asked of ear, nose and eye: the reference is set, the object
         // has a child, and it has a collider. The null test stands first because the others go
         // through the reference.
         auto organ = [](const engine::Ref<game::DraggableItem>& d) {
             return d && d->transform()->childCount() > 0 && d->GetComponent<engine::Collider2D>();
         };
         // The shared instance must be the level of this scene, because the three organ components
         // sit on other objects. Each organ must have the component of its own kind, so swapped
         // references are caught.
         return game::Level8::instance() == &l && l.snapSound && l.correctPrefab && organ(l.kulak) && organ(l.burun) &&
                organ(l.goz) && l.kulak->GetComponent<game::Level8_Kulak>() && l.burun->GetComponent<game::Level8_Burun>() &&
                l.goz->GetComponent<game::Level8_Goz>();
     }},
    {"Level80", [] {
         auto& l = LevelOf<game::Level80>();
         // Cat and can are both draggable, and each has its own place to be brought to. The
         // stove's sound is on its button and the cat's on the cat, apart from kediAudioSource.
         return l.ocak && l.ocakBurn && l.ocakTrigger && l.ocakBtn && l.ocakBtn->GetComponent<engine::AudioSource>() &&
                l.cat && l.cat->GetComponent<engine::AudioSource>() && l.cat->GetComponent<game::DraggableItem>() &&
                l.catSmile && l.catMouth && l.mouse && l.can && l.can->GetComponent<game::DraggableItem>() && l.can1 &&
                l.can2 && l.canTrigger && l.kediAudioSource;
     }},
    {"Level80_new", [] {
         auto& l = LevelOf<game::Level80_new>();
         // Exactly 15 sticks: one too many or one too few changes the figure they form, and so the
         // puzzle.
         return Set(l.sticks, 15) && l.sticks.size() == 15 && l.deleteSound;
     }},
    {"Level81", [] {
         auto& l = LevelOf<game::Level81>();
         // The lid has three further pictures, and the sugar is made from a prefab at throwPoint,
         // so both are needed before the first throw.
         return l.openBtn && l.kap && l.kap1 && l.kap2 && l.kap3 && l.throwPoint && l.sugarPrefab &&
                l.GetComponent<engine::AudioSource>();
     }},
    {"Level81_other", [] {
         auto& l = LevelOf<game::Level81_other>();
         auto* animator = l.GetComponent<engine::Animator>();
         // The match must have a picture and a collider, so it can be struck on the box and change
         // its look. The box has a closed and an open version.
         return l.fareSound && l.kibritCakmaSound && l.kutuAcmaSound && l.topPatlamaSound && l.kibrit &&
                l.kibrit->GetComponent<engine::Image>() && l.kibrit->GetComponent<engine::Collider2D>() &&
                l.kibritBurning && l.kibirtKutusu && l.bg && l.kibritKutusuOpen && animator && animator->controller() &&
                animator->controller()->FindState("anim") >= 0;
     }},
    {"Level81_other2", [] {
         auto& l = LevelOf<game::Level81_other2>();
         // `_8` and `_2` are two separate fields with a leading underscore, because a name in C++
         // can't begin with a digit.
         return l.snapSound && l.q && l._8 && l._2;
     }},
    {"Level82", [] {
         auto& l = LevelOf<game::Level82>();
         // Numbers and buttons go together, so there are at least six numbers and exactly six
         // buttons.
         return Set(l.numbers, 6) && Set(l.buttons, 6) && l.buttons.size() == 6;
     }},
    {"Level84", [] {
         auto& l = LevelOf<game::Level84>();
         return l.kid && l.kidHappy && l.gift && l.GetComponent<engine::AudioSource>();
     }},
    {"Level86", [] {
         auto& l = LevelOf<game::Level86>();
         // The guy is the one who is dragged. The Enemy tag is looked at on the first zombie only,
         // which Set has already shown to exist.
         return l.guy && l.guy->GetComponent<game::DraggableItem>() && Set(l.zombies, 1) && l._as &&
                l.zombies[0]->gameObject()->CompareTag("Enemy");
     }},
    {"Level88", [] {
         auto& l = LevelOf<game::Level88>();
         return l.btn && l.zero;
     }},
    {"Level89", [] {
         auto& l = LevelOf<game::Level89>();
         // Each of the three apples has an off and an on version, as does the fishing rod, so a
         // missing one would leave a gap when the pictures change.
         return l.snapSound && l.apple1Off && l.apple2Off && l.apple3Off && l.apple1On && l.apple2On && l.apple3On &&
                l.kurt && l.fish && l.oltaOff && l.oltaOn && l.guy && l.guyHappy;
     }},
    {"Level9", [] {
         auto& l = LevelOf<game::Level9>();
         return l.inputField && Set(l.numpadButtons, 10) && l.clearButton && l.okButton && l.correctIconPrefab && l.wrongIconPrefab;
     }},
    {"Level90_Akrep", [] {
         auto& l = LevelOf<game::Level90_Akrep>();
         // The pan exists in a burnt and a good version and the girl in a smiling one, so all are
         // checked before the timing of the button decides between them.
         return l.corrParent && l.yanik && l.tava && l.tavaNice && l.girl && l.girlSmile && l.tamSes && l.gulSes && l._as &&
                l.btn;
     }},
    {"Level91", [] {
         auto& l = LevelOf<game::Level91>();
         return l.frog1 && l.frog2 && l.btn;
     }},
    {"Level92", [] {
         auto& l = LevelOf<game::Level92>();
         return Set(l.buttons, 1) && l._8;
     }},
    {"Level94", [] {
         auto& l = LevelOf<game::Level94>();
         // The cat is steered by four direction buttons and must notice what it runs into, hence
         // the emitter on it.
         return l.canvas && l.cat && l.cat->GetComponent<game::TriggerEmitter>() && l.btnL && l.btnR && l.btnD && l.btnU &&
                l.AS;
     }},
    {"Level95", [] {
         auto& l = LevelOf<game::Level95>();
         // Each colour has a button and a text, and a reset starts the count again.
         return l.green && l.blue && l.red && l.reset && l.greenText && l.blueText && l.redText;
     }},
    {"Level96", [] {
         auto& l = LevelOf<game::Level96>();
         // The sound source is tested on the first of the four kids, and the level's object needs
         // another one.
         return l.cow1 && l.cow1->GetComponent<game::DraggableItem>() && l.heart && Set(l.kids, 4) &&
                l.kids[0]->GetComponent<engine::AudioSource>() && l.GetComponent<engine::AudioSource>();
     }},
    {"Level99", [] {
         auto& l = LevelOf<game::Level99>();
         // The three candles get the same test: each is a trigger, has a picture that can change
         // and can be dragged.
         auto candle = [](const engine::Ref<game::TriggerEmitter>& c) {
             return c && c->GetComponent<engine::Image>() && c->GetComponent<game::DraggableItem>();
         };
         // mumYanan is the lit picture and kibirOff the put-out match; both are needed because the
         // flame is handed on by changing pictures.
         return l.kibrit && l.kibirOff && candle(l.mum1) && candle(l.mum2) && candle(l.mum3) && l.mumYanan;
     }},
    };
    return rows;
}

// Holds the one play-through that both tests share, so they differ only in how the random numbers
// are seeded.
class PuzzleWalkthroughTest : public PuzzleTest {
protected:
    // Opens each scene, checks its references, plays its solution and then counts the passes.
    // Every scene is opened as the same level, so Passes() keeps growing over the run and each
    // result is judged against the count before it.
    void PlayEveryLevel() {
        // Read at the start and not assumed to be 0, because the second test calls this method
        // twice on one harness and the second call begins with the passes of the first.
        long passes = Passes();
        for (const Row& row : Rows()) {
            // Puts the scene's name on failures that are raised inside OpenScene or the solution,
            // where the row isn't known.
            SCOPED_TRACE(row.scene);
            OpenScene(row.scene);
            // Checked before the solution is played, since play hides, moves and enables objects
            // and would change what the checks on the starting state see. As an EXPECT it lets the
            // play go on after a failure.
            EXPECT_TRUE(row.referencesSet()) << row.scene << ": a reference its level reads is missing";
            Solve();
            EXPECT_TRUE(Passed(15.0f));
            // One more second of play gives a level that reports its pass twice the time to do so;
            // counted at once, a late second pass would be missed here and charged to the next
            // level.
            h.Advance(1.0f);
            EXPECT_EQ(Passes(), passes + 1) << row.scene << " passed other than once";
            // Read again instead of adding 1, so one wrong count doesn't spoil the rest. If a
            // level goes from 5 to 7 it fails alone, and the next is expected to reach 8.
            passes = Passes();
        }
    }
};

// Plays with the random numbers the game has seeded for itself, so the draws can differ from one
// run to the next.
TEST_F(PuzzleWalkthroughTest, EveryLevelInOrderPassesOnceByItsSolution) { PlayEveryLevel(); }

// The game seeds its random numbers anew on every run: a solution must win whatever a level draws.
TEST_F(PuzzleWalkthroughTest, EveryLevelPassesWhateverItDraws) {
    // Two fixed seeds give two sets of draws that can be repeated, so a failure found here can be
    // played again with the same seed.
    for (const int seed : {7, 2026}) {
        SCOPED_TRACE(seed);
        // Booting comes before seeding, so that the seeding the game does for itself at its start
        // can't replace the one set here.
        h.Boot();
        engine::Random::InitState(seed);
        PlayEveryLevel();
        // Stops after the first seed that fails; the second pass over the whole table would mostly
        // repeat the same failures.
        if (HasFailure()) return;
    }
}

}  // namespace
