// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Prison/Prison1.h"
#include "stories/Prison/PrisonLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using prisontest::PrisonLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::Prison1>() {
    auto& l = testkit::LevelOf<game::Prison1>();
    return {REF(swoshAudio), REF(photoAudio), REF(darkness2), REF(photo), REF(photo2), REF(flash), REF(cam),
            REF(guy1),       REF(guy2),       REF(hand1),     REF(hand2),
            {"the dark layer waits", l.darkness2 && !l.darkness2->gameObject()->activeSelf()},
            {"the side view waits", l.guy2 && !l.guy2->gameObject()->activeSelf()}};
}

TEST_F(PrisonLevelTest, EverySceneOfTheFirstHalfSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::Prison1>};
    for (int i = 0; i < static_cast<int>(std::size(checks)); ++i) {
        SCOPED_TRACE(1 + i);
        Open(1 + i);
        h.Steps(2);
        for (const auto& [field, set] : checks[i]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
