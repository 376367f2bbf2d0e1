// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool1.h"
#include "stories/HighSchool/HighSchoolLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using highschooltest::HighSchoolLevelTest;
using testkit::ReferenceSet;

template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::HighSchool1>() {
    auto& l = testkit::LevelOf<game::HighSchool1>();
    return {REF(snapAudio), REF(yerlesme), REF(toka), REF(bagOpen), REF(bagReady), LIST(books, 3), REF(hairband),
            REF(meganHead), REF(meganHeadAfter),
            {"hairband's drag", l.hairband && l.hairband->gameObject()->GetComponent<game::DraggableItem>()},
            {"the packed bag and Megan's new head hidden", l.bagReady && !l.bagReady->activeSelf() &&
                                                              l.meganHeadAfter &&
                                                              !l.meganHeadAfter->gameObject()->activeSelf()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(HighSchoolLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::HighSchool1>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
