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
#include "stories/Betty/Betty8.h"
#include "stories/Betty/Betty9.h"
#include "stories/Betty/Betty10.h"
#include "stories/Betty/Betty11.h"
#include "stories/Betty/Betty12.h"
#include "stories/Betty/Betty13.h"
#include "engine/audio/AudioSource.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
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

template <>
ReferenceSet Fields<game::Betty8>() {
    auto& l = testkit::LevelOf<game::Betty8>();
    return {REF(blinkAudio), REF(eatAudio),   REF(otmeAudio), REF(poopAudio),  REF(dalBreakAudio),
            REF(dalPressAudio), REF(birdAss), REF(sign),      REF(pooOnFace),  REF(eyeClosed),
            LIST(eyesOpen, 1),  REF(dal),     REF(dalTarget), REF(bird),       REF(bird1),
            REF(bird2),         REF(birdTarget), REF(birdMouth), REF(poo),     REF(pooTarget),
            {"the flight's sound source", l.GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::Betty9>() {
    auto& l = testkit::LevelOf<game::Betty9>();
    return {REF(yayAudio), REF(washFaceAudio), REF(kurulamaAudio), REF(damlaAudio), LIST(seaLines, 1), REF(hand1),
            REF(hand2),    REF(handsTogether), REF(handsTogether2), REF(face),      REF(face2),        REF(face3),
            REF(leaf)};
}

template <>
ReferenceSet Fields<game::Betty10>() {
    auto& l = testkit::LevelOf<game::Betty10>();
    return {REF(smileAudio), REF(eatAudio), REF(karinAudio), LIST(items, 4), REF(fruit),
            REF(betty),      REF(face1),    REF(face2),      REF(mouth),     REF(bubble)};
}

template <>
ReferenceSet Fields<game::Betty11>() {
    auto& l = testkit::LevelOf<game::Betty11>();
    return {REF(biteAudio), REF(arabaAudio), REF(beeAudio), REF(bee),       REF(honey),
            REF(arm),       REF(finger2),    REF(car),      REF(carTarget), REF(betty)};
}

template <>
ReferenceSet Fields<game::Betty12>() {
    auto& l = testkit::LevelOf<game::Betty12>();
    return {REF(failAudio), REF(handBreakAudio), REF(kemerAudio), REF(beltPiece), REF(belt),  REF(betty),
            LIST(guys, 1),  REF(fren),           REF(fren2),      REF(car),       REF(face1), REF(face2)};
}

template <>
ReferenceSet Fields<game::Betty13>() {
    auto& l = testkit::LevelOf<game::Betty13>();
    return {REF(hitAudio), REF(jumpAudio), REF(betty), REF(rock), REF(rockTarget),
            {"the roll's sound source", l.GetComponent<engine::AudioSource>() != nullptr}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(BettyLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Betty1>, Fields<game::Betty2>, Fields<game::Betty3>, Fields<game::Betty4>, Fields<game::Betty5>, Fields<game::Betty6>, Fields<game::Betty7>,
                            Fields<game::Betty8>, Fields<game::Betty9>, Fields<game::Betty10>, Fields<game::Betty11>,
                            Fields<game::Betty12>, Fields<game::Betty13>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
