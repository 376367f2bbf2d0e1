// What every level of the story relies on, one row per level.
#include <algorithm>
#include <iterator>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/Fitness/Fitness1.h"
#include "stories/Fitness/Fitness2.h"
#include "stories/Fitness/Fitness3.h"
#include "stories/Fitness/Fitness4.h"
#include "stories/Fitness/Fitness4_old.h"
#include "stories/Fitness/Fitness5.h"
#include "stories/Fitness/Fitness6.h"
#include "stories/Fitness/Fitness7.h"
#include "stories/Fitness/Fitness8.h"
#include "stories/Fitness/Fitness9.h"
#include "stories/Fitness/Fitness10.h"
#include "stories/Fitness/Fitness11.h"
#include "stories/Fitness/Fitness12.h"
#include "stories/Fitness/Fitness13.h"
#include "stories/Fitness/Fitness14.h"
#include "stories/Fitness/Fitness15.h"
#include "stories/Fitness/Fitness16.h"
#include "stories/Fitness/Fitness17.h"
#include "stories/Fitness/Fitness18.h"
#include "stories/Fitness/Fitness19.h"
#include "stories/Fitness/Fitness20.h"
#include "stories/Fitness/FitnessLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using fitnesstest::FitnessLevelTest;
using testkit::ReferenceSet;

// Declared without a body on purpose: asking for a level that has no specialisation below fails at
// link time instead of passing with an empty set. A set pairs a field's name with whether the
// scene has filled it.
template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Fitness1>() {
    // REF and LIST are given bare member names, so they rely on this variable being called l. In
    // levels such as Fitness5 and Fitness7 nothing else uses it.
    auto& l = testkit::LevelOf<game::Fitness1>();
    // Entries written out by hand cover what a set reference cannot show. The girl is tested
    // before her component is looked up, so a missing girl gives a failed entry and not a crash.
    // The curve needs a length of at least 2, and pos1 must lie strictly below pos2.
    return {REF(cipsAudio), REF(hit1Audio), REF(raf),    REF(girl),  REF(ketchup), REF(chips),
            REF(chipsTarget), REF(face1),   REF(face2),  REF(hand1), REF(hand2),
            {"curve", l.curve.length() > 1},
            {"girl's drag", l.girl && l.girl->gameObject()->GetComponent<game::DraggableItem>()},
            {"a step back before the push", l.pos1 < l.pos2}};
}

// The chase sound is looked up on the level's own object, not in a field. The last entry compares
// parents, so a face that is set but hangs anywhere other than directly under the boy still fails.
template <>
ReferenceSet Fields<game::Fitness2>() {
    auto& l = testkit::LevelOf<game::Fitness2>();
    return {REF(changeAudio), REF(breatheAudio), REF(exp),    REF(face),  REF(ter1), REF(ter2),
            REF(burger),      REF(burgerRT),     REF(boy),    REF(hand1), LIST(boySprites, 2),
            {"boy's relay", l.boy && l.boy->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"the chase sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr},
            {"face on the boy", l.face && l.boy && l.face->parent() == l.boy->transform()}};
}

// The name check on door2 catches a scene that has the two doors swapped, where both references
// would be set and look right.
template <>
ReferenceSet Fields<game::Fitness3>() {
    auto& l = testkit::LevelOf<game::Fitness3>();
    return {REF(open2Audio), REF(openAudio), REF(bellAudio), REF(btn),   REF(baston), REF(bastonSnapped),
            REF(cindy),      REF(target1),   REF(target2),   REF(face1), REF(face2),  REF(door1),
            REF(door2),      REF(hand1),     REF(hand2),     REF(hand3),
            {"stick's relay", l.baston && l.baston->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"stick's drag", l.baston && l.baston->gameObject()->GetComponent<game::DraggableItem>()},
            {"the open door is door2", l.door2 && l.door2->name() == "door2"}};
}

// Shared by Fitness4 and Fitness4_old. Being a template, it needs no common base class, just
// members with the same names in both scripts.
template <class Stairs>
ReferenceSet StairsFields(Stairs& l) {
    // Starting from the list's state makes an empty list fail; starting from true would let it
    // pass, as the loop would never run.
    bool drags = !l.btns.empty();
    // Once one handle fails, drags stays false and the later ones are not looked at. The word
    // template is required because the type of btn depends on Stairs; without it the < would be
    // read as less-than.
    for (const auto& btn : l.btns) drags = drags && btn && btn->gameObject()->template GetComponent<game::DraggableItem>();
    // RecordStairs gives a handle without a platform the height 0 and carries on, so a platform
    // list that is too short has to be caught by comparing the sizes here.
    return {REF(face1), REF(face2), REF(girl), LIST(btns, 6), LIST(platforms, 6),
            {"a platform a handle", l.btns.size() == l.platforms.size()},
            {"handles' drags", drags}};
}

template <>
ReferenceSet Fields<game::Fitness4>() {
    auto& l = testkit::LevelOf<game::Fitness4>();
    ReferenceSet set = StairsFields(l);
    // The two sounds are added outside the shared set, so the test of the earlier script is not
    // held to them.
    set.insert(set.end(), {REF(stairMoveAudio), REF(girlMoveAudio)});
    return set;
}

template <>
ReferenceSet Fields<game::Fitness5>() {
    auto& l = testkit::LevelOf<game::Fitness5>();
    return {REF(waterAudio), REF(openFridgeAudio), REF(fridge1), REF(fridge2), REF(legen),
            REF(girl1),      REF(girl2),           REF(water),   REF(water2),  LIST(waterInLegen, 2),
            REF(face1),      REF(face2)};
}

// The relay and the child are looked for on the level's own object, because the level's script
// component sits there. Any one child is enough for that entry; the television needs an Image as
// well as being set.
template <>
ReferenceSet Fields<game::Fitness6>() {
    auto& l = testkit::LevelOf<game::Fitness6>();
    return {REF(openDrawerAudio), REF(openTVAudio), REF(drawer1), REF(drawer2), REF(face1), REF(face2), REF(tv),
            {"the spot's relay", l.gameObject()->GetComponent<game::TriggerEmitter>() != nullptr},
            {"the win's child", l.transform()->childCount() > 0},
            {"the television's picture", l.tv && l.tv->gameObject()->GetComponent<engine::Image>()}};
}

template <>
ReferenceSet Fields<game::Fitness7>() {
    auto& l = testkit::LevelOf<game::Fitness7>();
    return {REF(phone), REF(card), REF(cardInHand), REF(phoneInHand), REF(face1), REF(face2)};
}

// Covers the clips and references of the class. The timers, the count and bantSpeed are left out
// because they have defaults in the header. A reference added to the class has to be added here by
// hand.
template <>
ReferenceSet Fields<game::Fitness8>() {
    auto& l = testkit::LevelOf<game::Fitness8>();
    return {REF(flyAudio),   REF(treadmill1AS), REF(treadmill2AS), REF(breatheAudio), REF(bant),
            REF(bantTarget), REF(girl),         REF(btn),          REF(face1),        REF(face2),
            REF(ter1),       REF(ter2),         REF(btn1),         REF(btn2),         REF(sholace1_1),
            REF(sholace2_1), REF(sholace1_2),   REF(sholace2_2),   REF(exp),          REF(girl2)};
}

template <>
ReferenceSet Fields<game::Fitness9>() {
    auto& l = testkit::LevelOf<game::Fitness9>();
    // Fitness9::Start quietly passes over a handle that lacks its drag helper or its trigger
    // relay. Without the relay the handle could never be hooked and the count would never reach
    // the number of bands, so both are demanded of every handle.
    bool helpers = !l.itemsBtn.empty();
    for (const auto& handle : l.itemsBtn)
        helpers = helpers && handle && handle->gameObject()->GetComponent<game::DraggableItem>() &&
                  handle->gameObject()->GetComponent<game::TriggerEmitter>();
    return {REF(stretchAudio), LIST(items, 1), LIST(itemsBtn, 1),
            {"a handle a band", l.items.size() == l.itemsBtn.size()},
            {"handles' drags and relays", helpers}};
}

// The cake is both a field of its own and a member of the food list. The search makes sure the two
// agree, as a cake set in its field alone would satisfy the plain reference check.
template <>
ReferenceSet Fields<game::Fitness10>() {
    auto& l = testkit::LevelOf<game::Fitness10>();
    return {REF(throwAudio), REF(fridgeOpenAudio), LIST(allitems, 6), REF(fridge1), REF(fridge2), REF(trash),
            REF(arm),        REF(cake),            REF(face1),        REF(face2),
            {"the cake among the foods",
             std::find(l.allitems.begin(), l.allitems.end(), l.cake) != l.allitems.end()}};
}

template <>
ReferenceSet Fields<game::Fitness11>() {
    auto& l = testkit::LevelOf<game::Fitness11>();
    // Starting from the size test means one dumbbell with a good drag helper still fails; at least
    // two are needed, each with its own helper.
    bool dragged = l.dumbles.size() >= 2;
    for (const auto& d : l.dumbles) dragged = dragged && d && d->gameObject()->GetComponent<game::DraggableItem>();
    return {REF(swishAudio), REF(breatheAudio), REF(armL), REF(armR), REF(faceRed), LIST(dumbles, 2),
            LIST(dumblesPlaced, 2), REF(moon),
            {"dumbbells' drags", dragged},
            {"moon's pinch", l.moon && l.moon->gameObject()->GetComponent<game::PinchableItem>()}};
}

// The image and the animator are components the scene must put on the girl's and the lock's
// objects. Setting the references alone does not prove they are there.
template <>
ReferenceSet Fields<game::Fitness12>() {
    auto& l = testkit::LevelOf<game::Fitness12>();
    return {REF(rockAudio), REF(javAudio), REF(openLockAudio), REF(door), REF(door2), REF(girl), REF(girl2),
            REF(lck), REF(trig),
            {"girl's image", l.girl && l.girl->gameObject()->GetComponent<engine::Image>()},
            {"lock's animator", l.lck && l.lck->gameObject()->GetComponent<engine::Animator>()}};
}

// The ball must carry its trigger relay on the same object the reference points to; a relay on a
// parent or child would not be found by this lookup.
template <>
ReferenceSet Fields<game::Fitness13>() {
    auto& l = testkit::LevelOf<game::Fitness13>();
    return {REF(dumbellSnapAudio), REF(yuvarAS), REF(girlFallAudio), REF(takoz), REF(ball), REF(armGirl),
            REF(armGirlF1), REF(armGirlF2), REF(weightTrigL), REF(weightTrigR), LIST(weightSnappedL, 2),
            LIST(weightSnappedR, 2), REF(girl2), REF(girl2F1), REF(girl2F2), REF(face1), REF(face2),
            {"ball's trigger", l.ball && l.ball->gameObject()->GetComponent<game::TriggerEmitter>()}};
}

// The coach's moves are data and not a reference to a scene object, so the entry asks just that
// the list has something in it.
template <>
ReferenceSet Fields<game::Fitness14>() {
    auto& l = testkit::LevelOf<game::Fitness14>();
    return {REF(fingerAudio), REF(swishAudio), REF(btnUp), REF(btnDown), REF(armL), REF(armR), REF(body),
            REF(legL), REF(legR), REF(hand), REF(handIdle), REF(handUp), REF(handDown), LIST(exp, 1),
            {"the coach's moves", !l.correctMoves.empty()}};
}

template <>
ReferenceSet Fields<game::Fitness15>() {
    auto& l = testkit::LevelOf<game::Fitness15>();
    // The heart is converted by hand because its entry needs a plain bool. The other handwritten
    // entries get one from a comparison or from &&.
    return {REF(tapAudio), LIST(allButtons, 4), REF(homeBtn), LIST(uselessBtn, 1), REF(instaBtn),
            REF(plusButton), REF(likeButton), REF(screen), REF(black), REF(home), REF(insta1), REF(insta2),
            REF(counter), REF(heartPos),
            {"heart", static_cast<bool>(l.heart)}};
}

// A pad that is set but has no swipe options fails its second entry. The options are read from the
// pad itself, with no component lookup in between.
template <>
ReferenceSet Fields<game::Fitness16>() {
    auto& l = testkit::LevelOf<game::Fitness16>();
    return {REF(touchAudio), REF(btnL), REF(btnR), LIST(items, 1),
            {"left pad's swipe", l.btnL && !l.btnL->swipeOptions.empty()},
            {"right pad's swipe", l.btnR && !l.btnR->swipeOptions.empty()}};
}

// Comparing the sizes catches an item added without a spot, which the two separate list checks
// would not notice.
template <>
ReferenceSet Fields<game::Fitness17>() {
    auto& l = testkit::LevelOf<game::Fitness17>();
    return {REF(brokoliAudio), REF(dropAudio), REF(fallAudio), REF(cream), REF(creamTarget), REF(bag), REF(bag2),
            LIST(items, 1), LIST(itemTargets, 1), REF(iceCream), REF(face1), REF(face2),
            {"a spot for each item", l.items.size() == l.itemTargets.size()},
            {"bag's drag", l.bag && l.bag->gameObject()->GetComponent<game::DraggableItem>()}};
}

// The first drawer is a single reference and the second a list, hence REF for one and LIST for the
// other. The drag helper belongs on the new bulb, lampDrag, not on the lamp.
template <>
ReferenceSet Fields<game::Fitness18>() {
    auto& l = testkit::LevelOf<game::Fitness18>();
    return {REF(openDrawerAudio), REF(removeBulbAudio), REF(moveAudio), REF(drawer1), LIST(drawer2, 1),
            REF(lampDrag), REF(btn), REF(btnImage), REF(btnOn), REF(btnOff), REF(lamp), REF(lampOn),
            REF(lampOff), REF(lampNull), REF(bed), REF(bedFull), REF(bedEmpty), REF(girlWalking),
            REF(girlWalkingArm), REF(girlWalkingTarget), REF(girlOnBed), REF(girlOnBedArm), REF(lampInHand),
            REF(girlTarget2),
            {"new bulb's drag", l.lampDrag && l.lampDrag->gameObject()->GetComponent<game::DraggableItem>()}};
}

// The drag is looked up on girl1; the separate field girl is checked just for being set.
template <>
ReferenceSet Fields<game::Fitness19>() {
    auto& l = testkit::LevelOf<game::Fitness19>();
    return {REF(swishAudio), REF(convertAudio), REF(face1), REF(face2), REF(girl1), REF(girl2), REF(exp),
            LIST(hands, 1), REF(horBar), REF(bar), REF(girl),
            {"girl's drag", l.girl1 && l.girl1->GetComponent<game::DraggableItem>()}};
}

// The blender has two fields, and both must be set. Its drag helper is looked up through blender,
// and the banana must also have an Image on its object.
template <>
ReferenceSet Fields<game::Fitness20>() {
    auto& l = testkit::LevelOf<game::Fitness20>();
    return {REF(juiceAudio), REF(mixerAudio), REF(snapAudio), REF(fridgeAudio), REF(girl1), REF(girl2),
            REF(blender), REF(blenderRT), REF(fridge), LIST(fridge2, 1), REF(milk), REF(berry), REF(banana),
            REF(apple), REF(blackBerry), REF(smoothie),
            {"blender's drag", l.blender && l.blender->gameObject()->GetComponent<game::DraggableItem>()},
            {"banana's image", l.banana && l.banana->gameObject()->GetComponent<engine::Image>()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(FitnessLevelTest, EverySceneSetsItsReferences) {
    // Open has already run one frame, so with these two the fields are read after three, when the
    // level has started.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // The functions carry no level numbers, so the list runs from level 1 to 20 in order and a new
    // level goes at its own place. Leaving one out or swapping two would pair a scene with another
    // level's fields.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Fitness1>, Fields<game::Fitness2>, Fields<game::Fitness3>, Fields<game::Fitness4>,
         Fields<game::Fitness5>, Fields<game::Fitness6>, Fields<game::Fitness7>, Fields<game::Fitness8>,
         Fields<game::Fitness9>, Fields<game::Fitness10>, Fields<game::Fitness11>, Fields<game::Fitness12>,
         Fields<game::Fitness13>, Fields<game::Fitness14>, Fields<game::Fitness15>, Fields<game::Fitness16>,
         Fields<game::Fitness17>, Fields<game::Fitness18>, Fields<game::Fitness19>, Fields<game::Fitness20>},
        open);
}

// The level-4 scene of the earlier script.
TEST_F(FitnessLevelTest, TheEarlierLevelFourSceneSetsItsReferences) {
    // Opens level 4 first and then loads the other scene in its place, so the script found
    // afterwards is Fitness4_old and not Fitness4.
    OpenAs(4, "Fitness4_old");
    h.Steps(2);
    auto& l = testkit::LevelOf<game::Fitness4_old>();
    // EXPECT_TRUE does not stop at the first failure, so one run names all the fields the scene
    // has left unset.
    for (const auto& [field, set] : StairsFields(l)) EXPECT_TRUE(set) << field;
}

}  // namespace
