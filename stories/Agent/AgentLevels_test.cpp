// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent1.h"
#include "stories/Agent/AgentLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using agenttest::AgentLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Agent1>() {
    auto& l = testkit::LevelOf<game::Agent1>();
    return {REF(dolapOpenAudio), REF(dolapCloseAudio), REF(glass), REF(glassBlack), REF(glassSnapped), REF(dolap),
            REF(dolap1),         REF(dolap2),          REF(kalem), REF(kapak),      REF(hand1),        REF(hand2),
            {"pen's relay", l.kalem && l.kalem->gameObject()->GetComponent<game::TriggerEmitter>()},
            {"cupboard's button", l.dolap && l.dolap->gameObject()->GetComponent<game::ButtonExtended>()},
            {"dark glasses draggable", l.glassBlack && l.glassBlack->gameObject()->GetComponent<game::DraggableItem>()},
            {"cupboard shut", l.dolap && l.dolap->sprite() == l.dolap1}};
}

struct Row {
    int number;
    ReferenceSet (*check)();
};

TEST_F(AgentLevelTest, EverySceneSetsItsReferences) {
    const Row rows[] = {{1, Fields<game::Agent1>}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        Open(row.number);
        h.Steps(2);
        for (const auto& [field, set] : row.check()) EXPECT_TRUE(set) << field;
    }
}

// The list skips 3: no scene of that number exists, and the third place opens level 4.
TEST_F(AgentLevelTest, TheListHasNoLevelThree) {
    EXPECT_EQ(IndexOf(3), 0);
    EXPECT_EQ(IndexOf(2), 2);
    EXPECT_EQ(IndexOf(4), 3);
    EXPECT_EQ(IndexOf(20), 19);
}

}  // namespace
