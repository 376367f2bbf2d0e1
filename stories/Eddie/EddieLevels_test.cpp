// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie1.h"
#include "stories/Eddie/Eddie2.h"
#include "stories/Eddie/Eddie3.h"
#include "stories/Eddie/Eddie4.h"
#include "stories/Eddie/Eddie5.h"
#include "stories/Eddie/EddieLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using eddietest::EddieLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Eddie1>() {
    auto& l = testkit::LevelOf<game::Eddie1>();
    return {REF(open),  REF(pickup),   REF(yerlesmeTom), REF(yereDusme), REF(manLaugh),
            REF(guard), REF(guardPos), REF(guardPos2),   REF(hole),      REF(sewerLid)};
}

template <>
ReferenceSet Fields<game::Eddie2>() {
    auto& l = testkit::LevelOf<game::Eddie2>();
    return {REF(manLaugh), REF(siren),      REF(pickup), REF(kilitSesi),      REF(bulutAppear),
            REF(birlesmeSesi), REF(dogsFight), REF(door), REF(doorOpen),     REF(bully),
            LIST(guards, 3), REF(eddie),    REF(key)};
}

template <>
ReferenceSet Fields<game::Eddie3>() {
    auto& l = testkit::LevelOf<game::Eddie3>();
    return {REF(siren), REF(disappear), REF(manLaugh), REF(eddie),    REF(guards),
            REF(pos1),  REF(pos2),      REF(building), REF(buildingDownPos)};
}

template <>
ReferenceSet Fields<game::Eddie4>() {
    auto& l = testkit::LevelOf<game::Eddie4>();
    return {REF(boyLaugh), REF(oldmanLaugh), REF(pickup),   REF(ekranDisi), REF(yerineYerlesme),
            REF(sopaylaVurma), REF(kaybolma), REF(boyOuch), REF(eddie),     REF(stick),
            LIST(faces, 3), REF(pos1),       REF(oldman),   REF(key),       REF(eddieHand),
            REF(dizySign)};
}

template <>
ReferenceSet Fields<game::Eddie5>() {
    auto& l = testkit::LevelOf<game::Eddie5>();
    return {REF(carSwipeAudio),      REF(dogFight),           REF(sirenAS),         REF(swiper),
            REF(car),                REF(police),             LIST(carPoses, 3),    LIST(policePoses, 3),
            LIST(zombiePos, 3),      LIST(zombieTargetPos, 3), {"humanPrefab", static_cast<bool>(l.humanPrefab)},
            {"swipeOptions", l.swiper && l.swiper->swipeOptions.size() >= 2}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(EddieLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Eddie1>, Fields<game::Eddie2>, Fields<game::Eddie3>, Fields<game::Eddie4>,
                            Fields<game::Eddie5>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
