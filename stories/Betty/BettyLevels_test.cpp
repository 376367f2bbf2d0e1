// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty1.h"
#include "stories/Betty/Betty2.h"
#include "stories/Betty/Betty3.h"
#include "stories/Betty/Betty4.h"
#include "stories/Betty/Betty5.h"
#include "stories/Betty/Betty6.h"
#include "stories/Betty/Betty7.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Betty/BettyLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using bettytest::BettyLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Betty1>() {
    auto& l = testkit::LevelOf<game::Betty1>();
    return {REF(muzAudio), REF(wipeAudio), REF(doorAudio), REF(doorClosed), REF(doorOpen),  REF(betty),
            REF(body),     REF(body2),     REF(head),      REF(head2),      REF(bettyTarget), REF(bez)};
}

template <>
ReferenceSet Fields<game::Betty2>() {
    auto& l = testkit::LevelOf<game::Betty2>();
    return {REF(kovaFillAudio), REF(kovaEmptyAudio), REF(smileAudio),     REF(boat),   REF(betty),
            REF(betty2),        REF(kova),           REF(kovaNormal),     REF(kovaNormalEmpty),
            REF(kovaNormalFull), REF(kovaEmptying),  REF(water1),         REF(water2), REF(plug),
            REF(plugPlugged),   REF(waterDrop),      REF(olta)};
}

template <>
ReferenceSet Fields<game::Betty3>() {
    auto& l = testkit::LevelOf<game::Betty3>();
    return {REF(bubbleAudio), REF(armRipOffAudio), REF(dieAudio), LIST(stars, 1),  LIST(armImages, 6),
            REF(mobRT),       REF(mob),            REF(body),     REF(scaredSprite), REF(betty),
            REF(mouth),       REF(bubblePrefab),   LIST(arms, 6), LIST(armTriggers, 6)};
}

template <>
ReferenceSet Fields<game::Betty4>() {
    auto& l = testkit::LevelOf<game::Betty4>();
    return {LIST(rocks, 1), REF(betty), LIST(betty1, 2), REF(betty2), REF(bettyBody), LIST(seaLines, 1)};
}

template <>
ReferenceSet Fields<game::Betty5>() {
    auto& l = testkit::LevelOf<game::Betty5>();
    return {REF(kissAudio),     REF(sismeAudio),  REF(frog),       REF(frog1),         REF(frog2),
            REF(frogDraggable), REF(frogKissing), REF(eyesClosed), LIST(eyesOpen, 2)};
}

template <>
ReferenceSet Fields<game::Betty6>() {
    auto& l = testkit::LevelOf<game::Betty6>();
    return {REF(appleHitAudio), REF(appleDropAudio), LIST(betty1, 1), LIST(betty2, 1), REF(apple),
            REF(appleTE),       REF(appleTarget),    REF(bear),       REF(betty),      REF(shakeDetector),
            {"gurva", l.gurva.length() > 0}};
}

template <>
ReferenceSet Fields<game::Betty7>() {
    auto& l = testkit::LevelOf<game::Betty7>();
    return {REF(beeAudio), LIST(stars, 1), REF(beeHive), REF(bear1), REF(bear2), REF(beeHiveFloor)};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(BettyLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Betty1>, Fields<game::Betty2>, Fields<game::Betty3>, Fields<game::Betty4>, Fields<game::Betty5>, Fields<game::Betty6>, Fields<game::Betty7>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
