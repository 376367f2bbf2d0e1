// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily1.h"
#include "stories/Emily/Emily2.h"
#include "stories/Emily/Emily3.h"
#include "stories/Emily/Emily4.h"
#include "stories/Emily/Emily5.h"
#include "stories/Emily/Emily6.h"
#include "stories/Emily/Emily7.h"
#include "stories/Emily/Emily8.h"
#include "stories/Emily/Emily9.h"
#include "stories/Emily/Emily10.h"
#include "stories/Emily/Emily11.h"
#include "stories/Emily/Emily12.h"
#include "stories/Emily/Emily13.h"
#include "stories/Emily/Emily14.h"
#include "stories/Emily/Emily15.h"
#include "stories/Emily/Emily16.h"
#include "stories/Emily/Emily17.h"
#include "stories/Emily/Emily18.h"
#include "stories/Emily/Emily19.h"
#include "stories/Emily/Emily20.h"
#include "stories/Emily/Emily21.h"
#include "stories/Emily/EmilyImage.h"
#include "stories/Emily/EmilyLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using emilytest::EmilyLevelTest;
using testkit::ReferenceSet;

// The general template is declared but never defined, so a level listed in the test without a
// specialisation of its own fails the build instead of passing with an empty set.
template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Emily1>() {
    // The level is looked up when the function runs, not when the test's list is built, so its
    // scene has to be open by then.
    auto& l = testkit::LevelOf<game::Emily1>();
    // An entry in braces pairs a label with a condition. The bone is tested before its object is
    // asked for the drag, so an unset bone makes the entry false and is never followed.
    return {REF(misirAudio), REF(tavukAudio), REF(dogAudio),  REF(winAudio), REF(bone),
            LIST(corns, 2),  REF(emilyFace),  REF(emilyHappy),
            {"bone's drag", l.bone && l.bone->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::Emily2>() {
    auto& l = testkit::LevelOf<game::Emily2>();
    return {REF(canvas), LIST(customers, 2)};
}

template <>
ReferenceSet Fields<game::Emily3>() {
    auto& l = testkit::LevelOf<game::Emily3>();
    // Setting the shears reference is not enough: the object it points to must carry a
    // TriggerEmitter as well, and that is a separate entry with its own label.
    return {REF(sheep),    REF(boxOpenAudio), REF(woolAudio), REF(AS),    REF(boxClosed),
            REF(boxOpen),  REF(shears),       LIST(woolPoses, 4), LIST(wools, 4), REF(sheepPos),
            REF(emily),    REF(emilyFace),    REF(emilyHappy),
            {"shears' relay", l.shears && l.shears->gameObject()->GetComponent<game::TriggerEmitter>()}};
}

template <>
ReferenceSet Fields<game::Emily4>() {
    auto& l = testkit::LevelOf<game::Emily4>();
    // The two lists are compared by length, so the entry follows the scene: two cows with one fed
    // picture fail, and a third cow asks for a third picture.
    return {REF(winAudio), REF(hay), REF(emilyFace), REF(emilyHappy), LIST(cows, 1),
            {"a fed picture for each cow", l.cowSprites.size() == l.cows.size()}};
}

template <>
ReferenceSet Fields<game::Emily5>() {
    auto& l = testkit::LevelOf<game::Emily5>();
    // The handle's picture has no field of its own. It is expected as a child of the valve, so the
    // entry asks for at least one child there.
    return {REF(cowPokeAudio), REF(winAudio),    REF(flowerAudio), REF(muslukAudio), REF(waterAS),
            REF(cloud),        REF(cowSleeping), REF(cowAwake),    REF(valve),       REF(water),
            LIST(spouts, 1),   LIST(flowers, 1), REF(emilyFace),   REF(emilyHappy),
            {"handle's picture", l.valve && l.valve->transform()->childCount() > 0}};
}

template <>
ReferenceSet Fields<game::Emily6>() {
    auto& l = testkit::LevelOf<game::Emily6>();
    // The size is tested before the first item is read, so an empty list fails without being
    // indexed. That first item must hang directly on the level's own transform, not on a group
    // within it.
    return {LIST(allItems, 2), REF(bot), REF(botRT), REF(canvas),
            {"bread's relay", l.bot && l.bot->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"items on the level", l.allItems.size() > 0 && l.allItems[0]->parent() == l.transform()}};
}

template <>
ReferenceSet Fields<game::Emily7>() {
    auto& l = testkit::LevelOf<game::Emily7>();
    // Bee and honey must have the same parent, which puts their local positions in one space.
    // Moving either of them under a holder of its own makes this entry false.
    return {REF(beeAudio), REF(flowerAudio), REF(polenAudio), REF(bee), REF(honey), REF(beeHoneyed),
            REF(flowerSprite), REF(emilyFace), REF(emilyHappySprite),
            {"bee and honey side by side", l.bee && l.honey && l.bee->transform()->parent() == l.honey->transform()->parent()}};
}

template <>
ReferenceSet Fields<game::Emily8>() {
    auto& l = testkit::LevelOf<game::Emily8>();
    // Emily8 passes over an unset bee, saw or emilyFace in silence, so a reference the scene
    // forgot would be hard to notice in play. The run state (lastTouch, count, over) is left out
    // because the level sets it, not the scene.
    return {REF(beeAudio), REF(sawAudio), REF(breakAudio), REF(emilyFace), REF(emilySadSprite),
            REF(saw),      REF(table),    REF(tableBroken), REF(bee)};
}

template <>
ReferenceSet Fields<game::Emily9>() {
    auto& l = testkit::LevelOf<game::Emily9>();
    // Emily9 clears the reference of an animal that falls, so these fields are complete only while
    // no door has been opened. The scene fills the three lists in one loop, so an index means the
    // same door in each: 1 is the middle door, its lever and its button.
    return {REF(switchAudio), REF(fallAudio), REF(cow), REF(sheep1), REF(sheep2),
            LIST(buttons, 3), LIST(levers, 3), LIST(platforms, 3)};
}

template <>
ReferenceSet Fields<game::Emily10>() {
    auto& l = testkit::LevelOf<game::Emily10>();
    return {REF(doorAudio),     REF(hitAudio),      REF(appleAudio), REF(fenceDoor),
            REF(bullTE),        REF(bullImage),     REF(bullRunningSprite), REF(bullHitSprite),
            REF(bullTargetPos), REF(cow),           LIST(apples, 1), REF(emilyFace), REF(emilyHappySprite)};
}

template <>
ReferenceSet Fields<game::Emily11>() {
    // The rubbing sound is not reached through a field but looked up on the level's own object, so
    // the scene must add the AudioSource there.
    auto& l = testkit::LevelOf<game::Emily11>();
    return {REF(breastAudio), REF(hitAudio),        REF(milkAudio), REF(image),      LIST(catStages, 2),
            REF(button),      REF(cow),             REF(cowAngrySprite), REF(emily), REF(emilyFallen),
            REF(emilyFace),   REF(emilyHappySprite), REF(bucket),   REF(bucketFull), REF(breasts),
            LIST(breasRT, 2),
            {"rubbing sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Emily12>() {
    auto& l = testkit::LevelOf<game::Emily12>();
    return {REF(appearAudio), REF(disappearAudio), REF(nut), LIST(trees, 1)};
}

template <>
ReferenceSet Fields<game::Emily13>() {
    auto& l = testkit::LevelOf<game::Emily13>();
    // Starting from "not empty" makes a scene without lemons fail; starting from true would let it
    // pass, as the loop below would never run.
    bool lemonsDrag = !l.lemons.empty();
    // One lemon that is unset or has no drag turns the flag false, and it stays false for the rest
    // of the loop. The order of the tests keeps an unset lemon from being followed.
    for (const auto& lemon : l.lemons)
        lemonsDrag = lemonsDrag && lemon && lemon->gameObject()->GetComponent<game::DraggableItem>();
    // The landing points are held to the number of lemons in the scene, not to a fixed figure.
    // Emily's entry looks one step further than the reference: EmilyImage does nothing on Smile or
    // Cry while its face is unset.
    return {REF(limonataAppearAudio), REF(limonFallAudio), REF(bucketFillAudio), REF(bucketEmptyAudio),
            REF(limonPutAudio),       REF(muslukButton),   REF(bucket),          REF(bucketEmptySprite),
            REF(bucketFullSprite),    REF(bucketFront),    REF(bucketRT),        LIST(lemons, 3),
            {"a landing point a lemon", testkit::All(l.lemonPoses, l.lemons.size())},
            REF(tapWater),            REF(pot),            REF(pot1),            REF(pot2),
            REF(pot3),                REF(emily),
            {"lemons' drags", lemonsDrag},
            {"bucket's drag", l.bucket && l.bucket->gameObject()->GetComponent<game::DraggableItem>()},
            {"shake detector", l.gameObject()->GetComponent<game::ShakeDetector>() != nullptr},
            {"emily's face", l.emily && l.emily->face}};
}

template <>
ReferenceSet Fields<game::Emily14>() {
    // The note has to share its parent with notaTarget1, so that positions of the two can be
    // compared directly. Both references are tested before either parent is read.
    auto& l = testkit::LevelOf<game::Emily14>();
    return {REF(nota),           REF(notaTarget1),      REF(notaTarget2), REF(emilyAudio), REF(horozAudio),
            REF(windowOpenAudio), REF(windowCloseAudio), REF(window),      REF(sun),        REF(horoz),
            REF(hozor1),         REF(hozor2),           REF(emily),
            {"sun's drag", l.sun && l.sun->gameObject()->GetComponent<game::DraggableItem>()},
            {"note on the targets' canvas", l.nota && l.notaTarget1 && l.nota->parent() == l.notaTarget1->parent()}};
}

template <>
ReferenceSet Fields<game::Emily15>() {
    // The ropes and their pictures must be equal in number: three ropes with two pictures fail.
    // The tractor's AudioSource is looked up on the level's object, as it has no field in this
    // list.
    auto& l = testkit::LevelOf<game::Emily15>();
    return {REF(kutukAudio), REF(traktorAudio), REF(emily), REF(farmCleanSprite), LIST(ropes, 3),
            {"a picture a rope", l.ropeSprites.size() == l.ropes.size()}, REF(farm),
            {"tractor sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Emily16>() {
    auto& l = testkit::LevelOf<game::Emily16>();
    // Built like the lemons' flag of Emily13: no bales at all counts as a failure, and so does a
    // single bale without its drag.
    bool balesDrag = !l.balyas.empty();
    for (const auto& bale : l.balyas)
        balesDrag = balesDrag && bale && bale->gameObject()->GetComponent<game::DraggableItem>();
    return {REF(kisnemeAudio), REF(eatAudio), REF(normal),   REF(lose),      REF(win),
            LIST(horse, 1),    REF(horseFatSprite), REF(arm), LIST(balyas, 5), REF(horseEye),
            REF(horseEyeHappySprite), REF(startButton), {"bales' drags", balesDrag}};
}

// C, the component sought, comes first because the caller must name it, while T is deduced from
// the reference. An unset reference gives false, so callers need no test of their own.
template <class C, class T>
bool Has(const engine::Ref<T>& item) {
    // The word template is required: the type of item depends on T, and without it the compiler
    // would read the following < as "less than".
    return item && item->gameObject()->template GetComponent<C>();
}

template <>
ReferenceSet Fields<game::Emily17>() {
    // The size is tested before carrots 0 and 2 are indexed. In the last entry the carrot is
    // itself one child of its parent, so a count of two means that something else stands there
    // with it.
    auto& l = testkit::LevelOf<game::Emily17>();
    return {REF(havusSokmeAudio), REF(havucEatAudio), REF(XPos),  REF(emily),        LIST(carrots, 3),
            LIST(carrotsPlaced, 3), REF(hole),        REF(holeTargetPos), REF(rabbit), REF(rabbitEating),
            REF(rabbitTargetPos),
            {"carrots' drags", l.carrots.size() == 3 && Has<game::DraggableItem>(l.carrots[0]) && Has<game::DraggableItem>(l.carrots[2])},
            {"hole's drag", Has<game::DraggableItem>(l.hole)},
            {"a face on Emily", l.emily && l.emily->face},
            {"carrots behind something", l.carrots.size() == 3 && l.carrots[0] && l.carrots[0]->transform()->parent()->childCount() >= 2}};
}

template <>
ReferenceSet Fields<game::Emily18>() {
    // Every entry is worked out whatever the others give, so the side-by-side entry tests seed and
    // water again although the drag entries have done so already.
    auto& l = testkit::LevelOf<game::Emily18>();
    return {REF(sulamaAudio), REF(digAudio), REF(kurekAudio), REF(flowerAudio), REF(emily),
            REF(sheep),       REF(seed),     REF(water),      REF(waterActive), REF(waterFX),
            REF(plant),       REF(sheepOnPlant),
            {"seed's drag", Has<game::DraggableItem>(l.seed)},
            {"can's drag", Has<game::DraggableItem>(l.water)},
            {"seed and can side by side", l.seed && l.water && l.seed->transform()->parent() == l.water->transform()->parent()}};
}

template <>
ReferenceSet Fields<game::Emily19>() {
    // testCurve is judged by its length, since being present says nothing about its content: a
    // length of 0 or 1 fails, 2 passes.
    auto& l = testkit::LevelOf<game::Emily19>();
    return {REF(emilyAudio), REF(chickenAudio), {"testCurve", l.testCurve.length() > 1},
            REF(tree),       REF(treeFront),    REF(canvas), REF(emily), REF(treeButton),
            REF(stone),      REF(shovel),       REF(snow),   REF(AS),
            {"shovel's relay", Has<game::TriggerEmitter>(l.shovel)},
            {"stone's drag", Has<game::DraggableItem>(l.stone)}};
}

template <>
ReferenceSet Fields<game::Emily20>() {
    auto& l = testkit::LevelOf<game::Emily20>();
    return {REF(darkness1), REF(darkness2), REF(hair), REF(canvas), REF(emily), REF(comb), REF(AS),
            {"comb's relay", Has<game::TriggerEmitter>(l.comb)}};
}

template <>
ReferenceSet Fields<game::Emily21>() {
    auto& l = testkit::LevelOf<game::Emily21>();
    // The flag starts from an exact count, so two apples fail even when both have their relays;
    // each apple must then have one.
    bool applesRelayed = l.apples.size() == 3;
    for (const auto& apple : l.apples) applesRelayed = applesRelayed && Has<game::TriggerEmitter>(apple);
    // The pouring milk is sought as a child of bucketActive, so the scene must build it under that
    // object; a picture placed beside it does not count.
    return {REF(bucketFillAudio), REF(appleFallAudio), REF(putAudio),  REF(eggAudio),   REF(pastaAudio),
            REF(emily),           LIST(apples, 3),     REF(bucket),    REF(bucketEmptySprite),
            REF(bucketFullSprite), REF(bucketActive),  REF(milkIn),    REF(eggIn),      REF(flourIn),
            REF(chicken),         REF(egg),            REF(eggBroken), REF(flourSpoon), LIST(bowl, 1),
            REF(cake),
            {"apples' relays", applesRelayed},
            {"bucket's drag", Has<game::DraggableItem>(l.bucket)},
            {"spoon's drag", Has<game::DraggableItem>(l.flourSpoon)},
            {"pouring milk", l.bucketActive && l.bucketActive->transform()->childCount() > 0},
            {"shake detector", l.gameObject()->GetComponent<game::ShakeDetector>()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(EmilyLevelTest, EverySceneSetsItsReferences) {
    // Open already runs one frame so that the level has started; the two further steps mean that
    // three have passed before any field is read.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // The functions are handed over uncalled, since each may run only once its scene is open. No
    // level numbers are given, so an entry's place ties it to its scene: Emily1 comes first, and a
    // new level goes in at its own number. Two entries swapped would look for a level class that
    // the open scene does not have.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::Emily1>, Fields<game::Emily2>, Fields<game::Emily3>, Fields<game::Emily4>, Fields<game::Emily5>,
         Fields<game::Emily6>, Fields<game::Emily7>, Fields<game::Emily8>, Fields<game::Emily9>,
         Fields<game::Emily10>, Fields<game::Emily11>, Fields<game::Emily12>, Fields<game::Emily13>,
         Fields<game::Emily14>, Fields<game::Emily15>, Fields<game::Emily16>, Fields<game::Emily17>,
         Fields<game::Emily18>, Fields<game::Emily19>, Fields<game::Emily20>, Fields<game::Emily21>},
        open);
}

}  // namespace
