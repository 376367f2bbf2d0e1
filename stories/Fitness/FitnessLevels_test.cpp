// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/Fitness1.h"
#include "stories/Fitness/FitnessLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using fitnesstest::FitnessLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Fitness1>() {
    auto& l = testkit::LevelOf<game::Fitness1>();
    return {REF(cipsAudio), REF(hit1Audio), REF(raf),    REF(girl),  REF(ketchup), REF(chips),
            REF(chipsTarget), REF(face1),   REF(face2),  REF(hand1), REF(hand2),
            {"curve", l.curve.length() > 1},
            {"girl's drag", l.girl && l.girl->gameObject()->GetComponent<game::DraggableItem>()},
            {"a step back before the push", l.pos1 < l.pos2}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(FitnessLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Fitness1>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
