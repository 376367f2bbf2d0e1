// What every level of the story relies on, one row per level.
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/HighSchool/HighSchool1.h"
#include "stories/HighSchool/HighSchool2.h"
#include "stories/HighSchool/HighSchool3.h"
#include "stories/HighSchool/HighSchool4.h"
#include "stories/HighSchool/HighSchool5.h"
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

template <>
ReferenceSet Fields<game::HighSchool2>() {
    auto& l = testkit::LevelOf<game::HighSchool2>();
    return {REF(muslukAcma), REF(shift), REF(buhar), REF(laugh), REF(faucet), REF(faucetWater), REF(water), REF(arrow),
            LIST(arrowPositions, 2), REF(fog), LIST(reginas, 2), REF(reginaLastPos), REF(mirrorReflection),
            {"the arrow's swipe", l.arrow && l.arrow->gameObject()->GetComponent<game::SwipeableItem>()}};
}

template <>
ReferenceSet Fields<game::HighSchool3>() {
    auto& l = testkit::LevelOf<game::HighSchool3>();
    return {REF(yerlesme), REF(paten), REF(otobusHizli), REF(jackYes), LIST(rollers, 2), LIST(foot, 2),
            LIST(footRollers, 2), REF(jack), REF(jack2), REF(bus), REF(jackPosition2), REF(jackPosition3),
            {"Jack's first swipe", l.jack && !l.jack->swipeOptions.empty()},
            {"the bus's engine", l.bus && l.bus->gameObject()->GetComponent<engine::AudioSource>()}};
}

template <>
ReferenceSet Fields<game::HighSchool4>() {
    auto& l = testkit::LevelOf<game::HighSchool4>();
    return {REF(yerlesme),         LIST(jackFriends, 2), LIST(jackFriendPos, 2), REF(jack),
            LIST(reginaFriends, 2), LIST(reginaFriendPos, 2), REF(regina),       REF(megan),
            LIST(jackFaces, 2),    LIST(reginaFaces, 2),  LIST(meganFaces, 2)};
}

template <>
ReferenceSet Fields<game::HighSchool5>() {
    auto& l = testkit::LevelOf<game::HighSchool5>();
    return {REF(trashCan), REF(yerlesme), REF(dusme), REF(trashLid), REF(lid), REF(banana), REF(meganTE), REF(megan2),
            REF(meganTargetPos),
            {"the banana's name", l.banana && l.banana->gameObject()->name() == "banana"},
            {"the banana's collider", l.banana && l.banana->gameObject()->GetComponent<engine::Collider2D>()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(HighSchoolLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::HighSchool1>, Fields<game::HighSchool2>, Fields<game::HighSchool3>,
                            Fields<game::HighSchool4>, Fields<game::HighSchool5>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
