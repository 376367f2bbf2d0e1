// What every level of the pack relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "stories/Virus/Virus1.h"
#include "stories/Virus/VirusLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using testkit::ReferenceSet;
using virustest::VirusLevelTest;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Virus1>() {
    auto& l = testkit::LevelOf<game::Virus1>();
    bool movable = !l.customers.empty();
    for (const auto& c : l.customers) movable = movable && c && c->gameObject()->GetComponent<game::DraggableItem>();
    return {LIST(customers, 2), {"each customer's drag", movable}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(VirusLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Virus1>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
