// What every level of the story relies on, one row per level.
#include <initializer_list>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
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

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Emily1>() {
    auto& l = testkit::LevelOf<game::Emily1>();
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
    return {REF(sheep),    REF(boxOpenAudio), REF(woolAudio), REF(AS),    REF(boxClosed),
            REF(boxOpen),  REF(shears),       LIST(woolPoses, 4), LIST(wools, 4), REF(sheepPos),
            REF(emily),    REF(emilyFace),    REF(emilyHappy),
            {"shears' relay", l.shears && l.shears->gameObject()->GetComponent<game::TriggerEmitter>()}};
}

template <>
ReferenceSet Fields<game::Emily4>() {
    auto& l = testkit::LevelOf<game::Emily4>();
    return {REF(winAudio), REF(hay), REF(emilyFace), REF(emilyHappy), LIST(cows, 1),
            {"a fed picture for each cow", l.cowSprites.size() == l.cows.size()}};
}

template <>
ReferenceSet Fields<game::Emily5>() {
    auto& l = testkit::LevelOf<game::Emily5>();
    return {REF(cowPokeAudio), REF(winAudio),    REF(flowerAudio), REF(muslukAudio), REF(waterAS),
            REF(cloud),        REF(cowSleeping), REF(cowAwake),    REF(valve),       REF(water),
            LIST(spouts, 1),   LIST(flowers, 1), REF(emilyFace),   REF(emilyHappy),
            {"handle's picture", l.valve && l.valve->transform()->childCount() > 0}};
}

template <>
ReferenceSet Fields<game::Emily6>() {
    auto& l = testkit::LevelOf<game::Emily6>();
    return {LIST(allItems, 2), REF(bot), REF(botRT), REF(canvas),
            {"bread's relay", l.bot && l.bot->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"items on the level", l.allItems.size() > 0 && l.allItems[0]->parent() == l.transform()}};
}

template <>
ReferenceSet Fields<game::Emily7>() {
    auto& l = testkit::LevelOf<game::Emily7>();
    return {REF(beeAudio), REF(flowerAudio), REF(polenAudio), REF(bee), REF(honey), REF(beeHoneyed),
            REF(flowerSprite), REF(emilyFace), REF(emilyHappySprite),
            {"bee and honey side by side", l.bee && l.honey && l.bee->transform()->parent() == l.honey->transform()->parent()}};
}

template <>
ReferenceSet Fields<game::Emily8>() {
    auto& l = testkit::LevelOf<game::Emily8>();
    return {REF(beeAudio), REF(sawAudio), REF(breakAudio), REF(emilyFace), REF(emilySadSprite),
            REF(saw),      REF(table),    REF(tableBroken), REF(bee)};
}

template <>
ReferenceSet Fields<game::Emily9>() {
    auto& l = testkit::LevelOf<game::Emily9>();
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

template <class C, class T>
bool Has(const engine::Ref<T>& item) {
    return item && item->gameObject()->template GetComponent<C>();
}

template <>
ReferenceSet Fields<game::Emily17>() {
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
    bool applesRelayed = l.apples.size() == 3;
    for (const auto& apple : l.apples) applesRelayed = applesRelayed && Has<game::TriggerEmitter>(apple);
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
    using Check = ReferenceSet (*)();
    const auto expect = [this](int first, std::initializer_list<Check> checks) {
        int level = first;
        for (Check check : checks) {
            SCOPED_TRACE(level);
            Open(level++);
            h.Steps(2);
            for (const auto& [field, set] : check()) EXPECT_TRUE(set) << field;
        }
    };
    expect(1, {Fields<game::Emily1>, Fields<game::Emily2>, Fields<game::Emily3>, Fields<game::Emily4>, Fields<game::Emily5>,
               Fields<game::Emily6>, Fields<game::Emily7>, Fields<game::Emily8>, Fields<game::Emily9>, Fields<game::Emily10>});
    expect(17, {Fields<game::Emily17>, Fields<game::Emily18>, Fields<game::Emily19>, Fields<game::Emily20>, Fields<game::Emily21>});
}

}  // namespace
