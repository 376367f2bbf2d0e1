// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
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

// Each level scene sets what its level reads, once the level has started.
TEST_F(EmilyLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Emily1>, Fields<game::Emily2>, Fields<game::Emily3>, Fields<game::Emily4>,
                            Fields<game::Emily5>, Fields<game::Emily6>, Fields<game::Emily7>, Fields<game::Emily8>,
                            Fields<game::Emily9>, Fields<game::Emily10>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
