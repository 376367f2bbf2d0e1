// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary1.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using marytest::CaptainMaryLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::CaptainMary1>() {
    auto& l = testkit::LevelOf<game::CaptainMary1>();
    return {REF(appearAudio), REF(hmm), REF(mapDraggable), REF(stage1), REF(stage2), REF(stage3), REF(candle),
            REF(candle2),
            {"map's drag", l.mapDraggable && l.mapDraggable->GetComponent<game::DraggableItem>()},
            {"holder's image", l.candle2 && l.candle2->GetComponent<engine::Image>()},
            {"candle named for the holder", l.candle && l.candle->gameObject()->name() == "candle"}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(CaptainMaryLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::CaptainMary1>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
