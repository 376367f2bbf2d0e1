// What every level of the story relies on, one row per level.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/PromDates/PromDates1.h"
#include "stories/PromDates/PromDates2.h"
#include "stories/PromDates/PromDates3.h"
#include "stories/PromDates/PromDates4.h"
#include "stories/PromDates/PromDates5.h"
#include "stories/PromDates/PromDates6.h"
#include "stories/PromDates/PromDates7.h"
#include "stories/PromDates/PromDates8.h"
#include "stories/PromDates/PromDates9.h"
#include "stories/PromDates/PromDates10.h"
#include "stories/PromDates/PromDates11.h"
#include "stories/PromDates/PromDates12.h"
#include "stories/PromDates/PromDates13.h"
#include "stories/PromDates/PromDates14.h"
#include "stories/PromDates/PromDates15.h"
#include "stories/PromDates/PromDates16.h"
#include "stories/PromDates/PromDates17.h"
#include "stories/PromDates/PromDates18.h"
#include "stories/PromDates/PromDates19.h"
#include "stories/PromDates/PromDates20.h"
#include "stories/PromDates/PromDatesLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using promdatestest::PromDatesLevelTest;
using testkit::ReferenceSet;

// True when the object's own active flag is off: a GameObject is asked directly, a component
// through the object it sits on. activeSelf leaves the parents out, so an object under a
// switched-off parent does not count as hidden while its own flag is on.
template <class T>
bool Hidden(const engine::Ref<T>& r) {
    // An unset reference answers false, so a row built from Hidden fails when the scene left the
    // field empty instead of passing by accident.
    if (!r) return false;
    // The branch is chosen at compile time, so that for a GameObject the gameObject() call below
    // is discarded and need not exist.
    if constexpr (std::is_same_v<T, engine::GameObject>) return !r->activeSelf();
    else return !r->gameObject()->activeSelf();
}
// Looks at the image's own switch, not at its object: a disabled image on an active object is off,
// an enabled image on an inactive object is not. An unset reference gives false here too.
bool Off(const engine::Ref<engine::Image>& image) { return image && !image->enabled(); }
// The conditions run in this order because the later ones follow the pointer. The name must match
// in full and in case, so "pin" does not accept "pin (1)". The collider only has to exist; whether
// its object is active is not asked.
bool NamedCollider(const engine::Ref<game::DraggableItem>& item, const char* name) {
    return item && item->gameObject()->name() == name && item->gameObject()->GetComponent<engine::Collider2D>();
}
// Among the draggables, one of that name with its collider.
bool Among(const std::vector<engine::Ref<game::DraggableItem>>& items, const char* name) {
    // Unset entries are passed over, since NamedCollider answers false for them, and the search
    // ends at the first match. An empty list falls through to false.
    for (const auto& item : items)
        if (NamedCollider(item, name)) return true;
    return false;
}
// A draggable of that name with its collider anywhere in the scene.
bool Lying(const char* name) {
    // Find gives a single object, so with several of the same name only the one it returns is
    // examined. Unlike the fixture's Object, there is no fallback to h.Get when Find returns null;
    // the answer is then false.
    engine::GameObject* go = engine::GameObject::Find(name);
    // Both components have to sit on that same object; a collider on a child would not do.
    return go && go->GetComponent<game::DraggableItem>() && go->GetComponent<engine::Collider2D>();
}

// Has no body: a level put in the test's list without its own specialization fails to link rather
// than passing with nothing checked. Each specialization must stand before the test that names it.
// Its rows are worked out when it is called, so they describe the level as it is at that moment.
template <class L>
ReferenceSet Fields();

// The pencil is checked through its own field and the pin through the list, where it must be the
// first entry: a pin in second place fails the row. What waits is split by how it is kept back,
// whole objects by their active flag and faces by their image.
template <>
ReferenceSet Fields<game::PromDates1>() {
    auto& l = testkit::LevelOf<game::PromDates1>();
    // The empty() test has to come before draggables[0], since indexing an empty vector is
    // undefined.
    return {REF(pickUp), REF(kayma), REF(yerlesme), REF(kaydirak), REF(appear_uzun), REF(jack_yes), REF(igne_batma),
            REF(man_angry_hey), LIST(draggables, 1), REF(draggablePen), REF(chairEmitter), REF(jackEmitter),
            REF(placedPin), REF(teacher), REF(teacherSittingPosition), REF(head), REF(leftArmStanding),
            REF(rightArmStanding), REF(legStanding), REF(leftArmSitting), REF(rightArmSitting), REF(legSitting),
            REF(leftArmSuprised), REF(rightArmSuprised), REF(teacherNormalFace), REF(teacherPainFace), REF(jack),
            REF(jackStanding), REF(jackStandingPosition), REF(jackWalkingArm), REF(jackOnBoardArm),
            REF(jackNormalFace), REF(jackHappyFace), REF(studentNormalFace), REF(studentHappyFace),
            {"the pencil named for Jack", NamedCollider(l.draggablePen, "pencil")},
            {"a pin among the draggables", !l.draggables.empty() && NamedCollider(l.draggables[0], "pin")},
            {"what waits hidden", Hidden(l.placedPin) && Hidden(l.jackStanding) && Hidden(l.leftArmSitting) &&
                                      Hidden(l.legSitting) && Hidden(l.leftArmSuprised) && Hidden(l.jackOnBoardArm)},
            {"the happy and hurt faces off", Off(l.teacherPainFace) && Off(l.jackHappyFace) && Off(l.studentHappyFace)}};
}

// The fly's path needs at least two points; only their number is tested, not what the entries
// hold. The window row tests its pointer first and then asks for at least one swipe option. Of
// what waits, armWithPaper is held back by its object's active flag, the other seven by their
// image.
template <>
ReferenceSet Fields<game::PromDates2>() {
    auto& l = testkit::LevelOf<game::PromDates2>();
    return {REF(principal), REF(pickUp), REF(kayma), REF(pencere_kapama), REF(ari_ucma), REF(birlesme),
            REF(principal_shout), LIST(draggables, 1), REF(swippableWindow), REF(glassClosed), REF(glassOpened),
            REF(fly), {"the fly's path", l.flyTargets.size() >= 2}, REF(flyTarget), REF(teacher), REF(teacherTargetPosition), REF(upperArm),
            REF(idleArm), REF(armWithPaper), REF(teacherFaceIdle), REF(teacherFaceFly), REF(teacherFaceEnd),
            REF(principleHead), REF(principleHand), REF(principleAngryTeeth), REF(jack), REF(jackTarget),
            REF(jackHead), REF(jackFaceSad), REF(jackFaceHappy), REF(doorClosed), REF(doorOpen),
            {"the newspaper", Among(l.draggables, "newspaper")},
            {"the window swipes", l.swippableWindow && !l.swippableWindow->swipeOptions.empty()},
            {"what waits off", Off(l.glassOpened) && Off(l.fly) && Off(l.teacherFaceFly) && Off(l.teacherFaceEnd) &&
                                   Off(l.principleAngryTeeth) && Off(l.jackFaceHappy) && Off(l.doorOpen) &&
                                   Hidden(l.armWithPaper)}};
}

// The three things are searched by name, so their order in the list is free. Waiting takes three
// forms here: images off, objects inactive, and waterDropping fully transparent. The last is
// compared with exactly 0, so a group at 0.01 would fail; its pointer is tested first because
// alpha() is read through it.
template <>
ReferenceSet Fields<game::PromDates3>() {
    auto& l = testkit::LevelOf<game::PromDates3>();
    return {REF(pickUp), REF(kayma), REF(yerlestirme), REF(bardak_su_koyma), REF(laugh), LIST(draggables, 3),
            REF(plate), REF(glass), REF(meatballImage), REF(saladImage), REF(filingGlass), REF(waterDropping),
            REF(evenedGlass), REF(glassLow), REF(glassMiddle), REF(reginaSadFace), REF(reginaHappyFace),
            REF(meganSadFace), REF(meganHappyFace),
            {"the three things", Among(l.draggables, "draggableMeatball") && Among(l.draggables, "draggableSalad") &&
                                     Among(l.draggables, "draggableGlass")},
            {"what waits", Off(l.meatballImage) && Off(l.saladImage) && Hidden(l.filingGlass) &&
                               Hidden(l.evenedGlass) && Off(l.glassMiddle) && Off(l.reginaHappyFace) &&
                               Off(l.meganHappyFace) && l.waterDropping && l.waterDropping->alpha() == 0.0f}};
}

template <>
ReferenceSet Fields<game::PromDates4>() {
    auto& l = testkit::LevelOf<game::PromDates4>();
    // Starts from the count, and the loop can only turn it false: with one mark it is false from
    // the outset, and with three marks one bad entry is enough to fail the row.
    bool named = l.questionMarks.size() >= 2;
    // The name is searched for a part, not compared whole, so a numbered copy such as
    // "draggableQuestion2" passes. An unset entry stops the chain before its object is touched.
    for (const auto& q : l.questionMarks)
        named = named && q && q->gameObject()->name().find("draggableQuestion") != std::string::npos &&
                q->gameObject()->GetComponent<engine::Collider2D>();
    return {REF(sokme), REF(yerlesme), REF(birlesme), LIST(questionMarks, 2), REF(bubble1), REF(bubble2),
            REF(question1), REF(question2), REF(jackBubble),
            {"question marks by name", named},
            {"what waits", Off(l.question1) && Off(l.question2) && Hidden(l.jackBubble)}};
}

// The comb has to be in the draggables list itself; one that merely lies in the scene under that
// name would not satisfy Among. openCloset, brownFallen and boySpoiledHead wait as inactive
// objects, while jackHappyFace is an image switched off.
template <>
ReferenceSet Fields<game::PromDates5>() {
    auto& l = testkit::LevelOf<game::PromDates5>();
    return {REF(metal_locker), REF(pickUp), REF(kayma), REF(crash), REF(sasirma), REF(ekranDisi), REF(appear_uzun),
            REF(jack_wow), LIST(draggables, 1), REF(closet), REF(openCloset), REF(swipableStool),
            REF(stoolTargetPosition), REF(brownStanding), REF(brownFallen), REF(boyHairEmitter), REF(boyGoodHead),
            REF(boySpoiledHead), REF(boy), REF(boyTargetPosition), REF(tiffany), REF(tiffanyTargetPosition),
            REF(jackSadFace), REF(jackHappyFace),
            {"the comb", Among(l.draggables, "draggableComb")},
            {"what waits", Hidden(l.openCloset) && Hidden(l.brownFallen) && Hidden(l.boySpoiledHead) &&
                               Off(l.jackHappyFace)}};
}

// Only the x scale of the hoops is read, and exactly 1 still passes. The throw is a swipe on jack,
// so an empty list of swipe options fails its row. Both describe the start, before anything has
// been pinched or swiped.
template <>
ReferenceSet Fields<game::PromDates6>() {
    auto& l = testkit::LevelOf<game::PromDates6>();
    return {REF(swish), REF(bulut_appear), REF(bug_appear), REF(ziplama), REF(crash), REF(jack_yes), REF(laugh),
            REF(jack), REF(jackJumpTarget), REF(jackWin), REF(pinchableHoops), REF(hoopFrontImage), REF(ball),
            REF(ballTargetSuccesfull1), REF(ballTargetSuccesfull2), REF(ballTarget1), REF(ballTarget2),
            REF(ballTarget3), REF(tiffanyNormal), REF(tiffanyHappy), REF(tiffanyStanding), REF(tiffanyLying),
            REF(jackNormalFace), REF(jackSadFace),
            {"the hoop too small at first", l.pinchableHoops && l.pinchableHoops->transform()->localScale().x <= 1.0f},
            {"Jack's throw", l.jack && !l.jack->swipeOptions.empty()},
            {"what waits", Hidden(l.jackWin) && Off(l.hoopFrontImage) && Hidden(l.tiffanyHappy) &&
                               Hidden(l.tiffanyLying) && Off(l.jackSadFace)}};
}

// The fan's source must already carry the fan clip when the level starts; the two are compared by
// clip name. Among stops at the first match, so one mineral of each kind satisfies its row however
// many the list holds. fanLines waits at alpha 0 and not by being inactive.
template <>
ReferenceSet Fields<game::PromDates7>() {
    auto& l = testkit::LevelOf<game::PromDates7>();
    return {REF(fanSource), REF(fan), REF(pickUp), REF(birlesme), REF(patlama), REF(oh), REF(potion_change_color),
            LIST(draggables, 8), REF(tubeEmiitter), REF(purpleTube), REF(orangeCloud), REF(purpleCloud),
            REF(gasEmitter), REF(gasPieces), REF(gasPiece1), REF(gasPiece2), REF(gasPiece3), REF(fanLines),
            REF(faceNormal), REF(faceHappy), REF(headNormal), REF(headBurnt), REF(explosion), REF(explosionLines1),
            REF(explosionLines2), REF(explosionLines3), REF(explosionLines4),
            {"the fan's sound set", l.fanSource && l.fanSource->clip.name() == l.fan.name()},
            {"minerals of each kind and the fan", Among(l.draggables, "mineral1") && Among(l.draggables, "mineral2") &&
                                                      Among(l.draggables, "mineral3") &&
                                                      Among(l.draggables, "draggableFan")},
            {"what waits", Hidden(l.purpleTube) && Hidden(l.gasPieces) && Hidden(l.explosion) &&
                               Hidden(l.headBurnt) && Off(l.faceHappy) && l.fanLines && l.fanLines->alpha() == 0.0f}};
}

// Lying vouches for one object named "water", not for a number of bottles. The bowl's limit is
// inclusive: an x scale of 0.95 passes and 1 fails. reginaHappy is held back by its object and
// meganHappy by its image, hence Hidden for one and Off for the other.
template <>
ReferenceSet Fields<game::PromDates8>() {
    auto& l = testkit::LevelOf<game::PromDates8>();
    return {REF(appear), REF(pantolon_cikma), REF(pour_water), REF(jack_yes), REF(megan_laugh), REF(megan_laugh2),
            REF(pinchableBowl), REF(bowlEmitter), REF(fillingBottle), REF(waterDrop), REF(water), REF(waterTarget1),
            REF(waterTarget2), REF(waterTarget3), REF(brown), REF(yellow), REF(boy1), REF(brownHappy),
            REF(yellowHappy), REF(boy1Happy), REF(brownHappyTarget), REF(yellowHappyTarget), REF(boy1HappyTarget),
            REF(endGameParent), REF(wave1), REF(wave2), REF(wave3), REF(reginaNormal), REF(reginaHappy),
            REF(meganNormal), REF(meganHappy),
            {"bottles of water", Lying("water")},
            {"the bowl too small at first", l.pinchableBowl && l.pinchableBowl->transform()->localScale().x <= 0.95f},
            {"what waits", Hidden(l.fillingBottle) && Hidden(l.brownHappy) && Hidden(l.wave1) &&
                               Hidden(l.reginaHappy) && Off(l.meganHappy)}};
}

// dragHeadphone is an image whose draggable sits on the same object: the picture must be off while
// the component is already there. The pointer is tested again before GetComponent is reached
// through it.
template <>
ReferenceSet Fields<game::PromDates9>() {
    auto& l = testkit::LevelOf<game::PromDates9>();
    int pairs = 0;
    // Counts the matches instead of asking Among, because the row needs exactly two: a third pair
    // fails it as surely as a single one. An unset entry adds 0.
    for (const auto& d : l.draggables) pairs += NamedCollider(d, "draggableHeadphone") ? 1 : 0;
    return {REF(pickUp), REF(ziplama), REF(laugh), LIST(draggables, 2), REF(soundHandle), REF(soundHandleTarget),
            REF(windowCrack), LIST(notes, 1), REF(headphoneButton), REF(dragHeadphone), REF(jackHeadphoneLeft),
            REF(jackHeadphoneRight), REF(brownEmitter), REF(yellowEmitter), REF(brown), REF(yellow),
            REF(brownHappy), REF(yellowHappy), REF(brownHappyTarget), REF(yellowHappyTarget),
            REF(reginaNormalFace), REF(reginaHappyFace),
            {"two pairs of headphones", pairs == 2},
            {"Jack's pair waits on him",
             l.dragHeadphone && Off(l.dragHeadphone) && l.dragHeadphone->GetComponent<game::DraggableItem>()},
            {"what waits", Off(l.windowCrack) && Hidden(l.brownHappy) && Hidden(l.yellowHappy) &&
                               Hidden(l.reginaHappyFace)}};
}

// The tape and the napkin are looked up in the scene by name, as no field in these rows holds
// them. closedDoor must be off, so the level starts with the door open.
template <>
ReferenceSet Fields<game::PromDates10>() {
    auto& l = testkit::LevelOf<game::PromDates10>();
    return {REF(doorTarget), REF(megan), REF(jack), REF(boy1), REF(brown), REF(meganCleaning), REF(jackCleaning),
            REF(boy1Cleaning), REF(brownCleaning), REF(meganArmRotator), REF(jackArmRotator), REF(boy1ArmRotator),
            REF(brownArmRotator), REF(reginaNormalFace), REF(reginaHappyFace), REF(doorButton), REF(openDoor),
            REF(closedDoor), REF(band), REF(bandEmitter), REF(napkinEmitter1), REF(napkinEmitter2),
            REF(napkinEmitter3), REF(napkinEmitter4),
            {"the tape and the napkin", Lying("draggableBand") && Lying("draggableNapkin")},
            {"what waits", Hidden(l.meganCleaning) && Hidden(l.brownCleaning) && Off(l.closedDoor) && Off(l.band) &&
                               Off(l.reginaHappyFace)}};
}

// The hearts to drag are found by their scene names, apart from the fields such as brownHeart.
// Clear means transparent: the group's alpha must be exactly 0, whatever the active flag of its
// object says.
template <>
ReferenceSet Fields<game::PromDates11>() {
    auto& l = testkit::LevelOf<game::PromDates11>();
    return {REF(derek), REF(derekHappy), REF(reginaSad), REF(reginaHappy), REF(brown), REF(brownSad), REF(brownHeart),
            REF(brownHeartPiecesCanvasGroup), REF(brownHeartPiece1), REF(brownHeartPiece2), REF(boyBlue),
            REF(boyBlueSad), REF(boyBlueHeart), REF(boyBlueHeartPiecesCanvasGroup), REF(boyBlueHeartPiece1),
            REF(boyBlueHeartPiece2), REF(boy), REF(boySad), REF(boyHeart), REF(boyHeartPiecesCanvasGroup),
            REF(boyHeartPiece1), REF(boyHeartPiece2), REF(reginaEmptyHeart), REF(reginaFullHeart), REF(reginaChest),
            REF(emptyHeart), REF(emptyHeartTarget), REF(regina), REF(reginaTarget), REF(derekTarget), REF(boyTarget),
            REF(blueTarget), REF(brownTarget),
            {"the four hearts to drag", Lying("draggableHeartBrown") && Lying("draggableHeartBoy") &&
                                            Lying("draggableHeartBlue") && Lying("draggableHeartDerek")},
            {"what waits hidden", Hidden(l.derekHappy) && Hidden(l.reginaHappy) && Hidden(l.brownSad) &&
                                      Hidden(l.boySad) && Hidden(l.boyBlueSad) && Off(l.reginaFullHeart)},
            {"broken halves clear", l.brownHeartPiecesCanvasGroup && l.brownHeartPiecesCanvasGroup->alpha() == 0.0f}};
}

// The glass to drag is found by its scene name; filingGlass is a separate field and must still be
// hidden. derekSadHead, tiffanyShocked and jackHelpingBody wait as inactive objects too, whereas
// reginaHelpingArm and the two sad faces are images, so only their switch is read.
template <>
ReferenceSet Fields<game::PromDates12>() {
    auto& l = testkit::LevelOf<game::PromDates12>();
    return {REF(clockLongarm), REF(derekHappyHead), REF(derekSadHead), REF(derek), REF(derekTarget), REF(regina),
            REF(reginaTarget), REF(reginaNormalArm), REF(reginaHelpingArm), REF(reginaNormalFace), REF(reginaSadFace),
            REF(tiffanyHead), REF(filingGlass), REF(waterDropping), REF(tiffany), REF(tiffanyShocked),
            REF(tiffanyTarget), REF(jack), REF(jackTarget), REF(jackNormalBody), REF(jackHelpingBody), REF(jackSadFace),
            REF(jackHappyFace), {"the glass to drag", Lying("draggableGlass")},
            {"what waits hidden", Hidden(l.derekSadHead) && Hidden(l.tiffanyShocked) && Hidden(l.jackHelpingBody) &&
                                      Hidden(l.filingGlass) && Off(l.reginaHelpingArm) && Off(l.reginaSadFace) &&
                                      Off(l.jackSadFace)}};
}

// draggablePencil is both a field and a scene name. The field has its own row, and Lying adds that
// the object found under that name carries a draggable and a collider.
template <>
ReferenceSet Fields<game::PromDates13>() {
    auto& l = testkit::LevelOf<game::PromDates13>();
    return {REF(boardEmitter), REF(leeEmitter), REF(student1Emitter), REF(student2Emitter), REF(pinTarget1),
            REF(pinTarget2), REF(scratch), REF(student1), REF(student2), REF(lee), LIST(idleImages, 1),
            LIST(annoyedImages, 1), REF(leeFaceIdle), REF(leeFaceListen), REF(leeSmileIdle), REF(leePencilHandle),
            REF(student1FaceIdle), REF(student1FaceListen), REF(student1FaceSad), REF(student2FaceIdle),
            REF(student2FaceListen), REF(student2FaceSad), REF(student1Head), REF(student2Head), REF(leeHead),
            REF(meganSad), REF(meganHappy), REF(draggablePencil), REF(draggablePencilStartTransform),
            REF(leeTargetTransform), REF(student1BoardTarget), REF(student2BoardTarget), REF(student1TargetTransform),
            REF(answer), REF(student1Pencil), REF(student2Pencil), REF(leePencil),
            {"the pin and the pencil to drag", Lying("draggablePin") && Lying("draggablePencil")},
            {"what waits off", Off(l.scratch) && Off(l.answer) && Off(l.meganHappy) && Off(l.leePencil) &&
                                   Hidden(l.leeFaceListen) && Hidden(l.student1FaceSad)}};
}

// The second and third hearts must be inactive while an object named exactly "draggableHeart" is
// found with both its components. heart1 to heart3 are other things, images that must begin
// switched off.
template <>
ReferenceSet Fields<game::PromDates14>() {
    auto& l = testkit::LevelOf<game::PromDates14>();
    return {REF(questionEmitter), REF(draggableHeart1), REF(draggableHeart2), REF(draggableHeart3), REF(heart1),
            REF(heart2), REF(heart3), REF(meganIdle), REF(meganHappy), REF(leeIdle), REF(leeHappy),
            {"one heart at a time", Hidden(l.draggableHeart2) && Hidden(l.draggableHeart3) && Lying("draggableHeart")},
            {"the question's hearts off", Off(l.heart1) && Off(l.heart2) && Off(l.heart3)}};
}

// The drops and their canvas groups are parallel lists, so four drops need four groups; any
// difference in length fails the row. The dryer and the brush are checked by name through their
// fields, so no collider is asked for. The emitter must hang under the messy hair: one placed
// elsewhere fails even though its field is set.
template <>
ReferenceSet Fields<game::PromDates15>() {
    auto& l = testkit::LevelOf<game::PromDates15>();
    return {REF(waterDropsTarget), LIST(waterDropsRegina, 1), LIST(waterDropsCanvasGroupsRegina, 1), REF(airlines),
            REF(airlinesCanvasGroup), REF(dryerSwitch), REF(yellowSwitch), REF(redSwitch), REF(airDryerWorking),
            REF(airDryerShelf), REF(airDryerShelf2), REF(airDryerMegan), REF(airlinesMegan),
            REF(airlinesCanvasGroupMegan), REF(meganEmitter), REF(reginaHairNormal), REF(reginaHairDrying),
            REF(reginaHairMessy), REF(reginaFaceHappy), REF(reginaFaceUnHappy), REF(reginaFaceHappier),
            REF(meganArm1Sad), REF(meganArm2Sad), REF(meganArm1Happy), REF(meganArm2Happy), REF(meganHappyFace),
            REF(meganSadFace), REF(meganHairNormal), REF(meganHairDrying), REF(meganWaterMark1), REF(meganWaterMark2),
            REF(meganWaterMark3), REF(hairMessyEmitter), REF(brushTarget1), REF(brushTarget2), REF(draggableBrush),
            REF(regina), REF(reginaArmDrying), REF(reginaArmIdle),
            {"a group a drop", l.waterDropsRegina.size() == l.waterDropsCanvasGroupsRegina.size()},
            {"the shelf's dryer is the one dragged", l.airDryerShelf && l.airDryerShelf->name() == "DraggableAirDryer" &&
                                                         Hidden(l.airDryerShelf)},
            {"the brush to drag", l.draggableBrush && l.draggableBrush->gameObject()->name() == "DraggableBrush"},
            {"the messy hair's emitter inside it", l.hairMessyEmitter && l.reginaHairMessy &&
                                                       l.hairMessyEmitter->transform()->IsChildOf(l.reginaHairMessy->transform())}};
}

// Case counts in these names: the bottles here begin with a capital D, where PromDates5 has
// "draggableComb". BoyCat is itself dragged, so it needs a draggable and a collider just as a
// bottle does.
template <>
ReferenceSet Fields<game::PromDates16>() {
    auto& l = testkit::LevelOf<game::PromDates16>();
    return {REF(boyCatEmitter), REF(perfumeEmitter), REF(perfumeTargetCat), REF(perfumeGreenCat), REF(perfumeBlueCat),
            REF(perfumePinkCat), REF(smellCloudBlue), REF(smellCloudGreen), REF(smellCloudPink),
            REF(perfumeBottleGreen), REF(draggablePerfumeBottleBlue), REF(perfumeBottleBlue), REF(perfumeBottlePink),
            REF(boyCatTarget), REF(boyCatNormalFace), REF(boyCatSadFace), REF(boyCatHappyFace), REF(girlCat),
            REF(girlCatEmitter), REF(girlCatAttack), REF(girlCatHappy), REF(girlCatHappyTarget), REF(hearts),
            REF(jackArm1), REF(jackArm2), REF(jackArm1Win), REF(jackArm2Win), REF(jackArm22Win),
            REF(jackBottlePosition), REF(jackBlueSmell), REF(jackHappy), REF(jackSad),
            {"the bottles and the boy cat to drag", Lying("DraggablePerfumeGreen") && Lying("DraggablePerfumeBlue") &&
                                                        Lying("DraggablePerfumePink") && Lying("BoyCat")},
            {"what waits hidden", Hidden(l.perfumeTargetCat) && Hidden(l.smellCloudBlue) && Hidden(l.girlCatAttack) &&
                                      Hidden(l.girlCatHappy) && Hidden(l.jackHappy) && Hidden(l.jackArm22Win)}};
}

// The width limit is strict: 719 passes and 720 does not, so the car must start narrower than
// that. carExtras is kept back by alpha 0 and not by its active flag, with its pointer tested
// before alpha() is read.
template <>
ReferenceSet Fields<game::PromDates17>() {
    auto& l = testkit::LevelOf<game::PromDates17>();
    return {REF(carSwipeable), REF(car), REF(carExtras), REF(carOpenDoor), REF(carEmitter), REF(officer),
            REF(officerTarget), REF(jack), REF(jackTarget), REF(tiffany), REF(tiffanyTarget), REF(megan),
            REF(meganTarget), REF(lee), REF(leeTarget), REF(regina), REF(reginaTarget), REF(derek), REF(derekTarget),
            {"the officer to drag", Lying("Officer")},
            {"what waits hidden", Hidden(l.carOpenDoor) && Hidden(l.officerTarget) && l.carExtras &&
                                      l.carExtras->alpha() == 0.0f},
            {"the car shorter than stretched", l.car && l.car->sizeDelta().x < 720.0f}};
}

// The skirt must start taller than 160, and 160 itself fails. Its size is read from the rect of
// the object that meganSkirt sits on.
template <>
ReferenceSet Fields<game::PromDates18>() {
    auto& l = testkit::LevelOf<game::PromDates18>();
    return {REF(derekAndRegina), REF(derekAndReginaTarget), REF(jackAndTiffany), REF(meganAndLee), REF(regina),
            REF(reginaDown), REF(megan), REF(meganDown), REF(leeHappyFace), REF(leeSadFace), REF(derekHappyFace),
            REF(derekSadFace), REF(playButton), REF(activeScreen), REF(notesCanvasGroup), LIST(notes, 1),
            REF(reginaFoot), REF(meganSkirt), {"the banana to drag", Lying("DraggableBanana")},
            {"what waits hidden", Hidden(l.reginaDown) && Hidden(l.meganDown) && Hidden(l.activeScreen) &&
                                      Hidden(l.leeSadFace) && Hidden(l.derekSadFace)},
            {"the skirt long", l.meganSkirt && l.meganSkirt->gameObject()->rectTransform()->sizeDelta().y > 160.0f}};
}

// Each group of pieces must have exactly three children; two or four fail the row. Both groups
// have to be inactive while the big crowns and the knife lie ready. The pointers come first in the
// chain because the child counts are read through them.
template <>
ReferenceSet Fields<game::PromDates19>() {
    auto& l = testkit::LevelOf<game::PromDates19>();
    return {REF(crown1), REF(crown2), REF(crown1Draggable), REF(crown2Draggable), REF(crown1Image), REF(crown1Pieces),
            REF(crown2Image), REF(crown2Pieces), REF(crownEmitterJack), REF(jackSadder), REF(jackSad), REF(jackHappy),
            REF(crownEmitterTiffany), REF(tiffanySadder), REF(tiffanySad), REF(tiffanyHappy), REF(crownEmitterDerek),
            REF(derekSadder), REF(derekSad), REF(derekHappy), REF(crownEmitterRegina), REF(reginaSadder),
            REF(reginaSad), REF(reginaHappy), REF(crownEmitterMegan), REF(meganSadder), REF(meganSad),
            REF(meganHappy), REF(crownEmitterLee), REF(leeSadder), REF(leeSad), REF(leeHappy),
            {"the big crowns and the knife", Lying("crownMaleBig") && Lying("crownFemaleBig") && Lying("DraggableKnife")},
            {"three small crowns in each big one",
             l.crown1Pieces && l.crown2Pieces && l.crown1Pieces->transform()->childCount() == 3 &&
                 l.crown2Pieces->transform()->childCount() == 3 && Hidden(l.crown1Pieces) && Hidden(l.crown2Pieces)}};
}

template <>
ReferenceSet Fields<game::PromDates20>() {
    auto& l = testkit::LevelOf<game::PromDates20>();
    // Exactly six characters: a seventh fails the row as a missing one does.
    bool swipes = l.characters.size() == 6;
    // Each entry must be set and offer at least one swipe; once one fails, swipes stays false for
    // the rest.
    for (const auto& c : l.characters) swipes = swipes && c && !c->swipeOptions.empty();
    // photoCharacterPositions is checked by length alone, six places for six characters. Only the
    // first happy face is looked at, and the empty() test guards its index.
    return {REF(cam), REF(flash), REF(darkness), REF(photo), LIST(characters, 6), LIST(photoCharacters, 6),
            LIST(sadFaces, 6), LIST(happyFaces, 6), {"every character swipes", swipes},
            {"the photo's places", l.photoCharacterPositions.size() == 6},
            {"what waits hidden", Hidden(l.photo) && Hidden(l.darkness) && !l.happyFaces.empty() && Hidden(l.happyFaces[0])}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(PromDatesLevelTest, EverySceneSetsItsReferences) {
    // With the frame that the fixture's Open steps, the rows see the level three steps after it
    // opened. Whatever a level shows or switches on within those steps counts against its rows on
    // what waits.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // The functions are handed over uncalled, since each may read its level only once that level
    // is open. They stand in level order, which has to be kept; a new level needs its entry here
    // as well as its specialization above.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::PromDates1>, Fields<game::PromDates2>, Fields<game::PromDates3>, Fields<game::PromDates4>,
         Fields<game::PromDates5>, Fields<game::PromDates6>, Fields<game::PromDates7>, Fields<game::PromDates8>,
         Fields<game::PromDates9>, Fields<game::PromDates10>, Fields<game::PromDates11>, Fields<game::PromDates12>,
         Fields<game::PromDates13>, Fields<game::PromDates14>, Fields<game::PromDates15>, Fields<game::PromDates16>,
         Fields<game::PromDates17>, Fields<game::PromDates18>, Fields<game::PromDates19>, Fields<game::PromDates20>},
        open);
}

}  // namespace
