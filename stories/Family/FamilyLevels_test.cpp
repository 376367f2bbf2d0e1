// What every level of the story relies on, one row per level.
#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family1.h"
#include "stories/Family/FamilyLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using familytest::FamilyLevelTest;
using testkit::ReferenceSet;

// Every tile a draggable relay.
template <class L>
bool TilesDraggable(const L& l) {
    bool all = !l.items.empty();
    for (const auto& tile : l.items) all = all && tile && tile->template GetComponent<game::DraggableItem>();
    return all;
}

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Family1>() {
    auto& l = testkit::LevelOf<game::Family1>();
    return {REF(correctAudio), REF(slideAudio), LIST(ticks, 5), LIST(items, 5),
            {"tiles' drags", TilesDraggable(l)},
            {"ticks hidden", std::none_of(l.ticks.begin(), l.ticks.end(), [](const auto& t) { return t->activeSelf(); })}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(FamilyLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Family1>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
