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
#include "stories/HighSchool/HighSchool6.h"
#include "stories/HighSchool/HighSchool7.h"
#include "stories/HighSchool/HighSchool8.h"
#include "stories/HighSchool/HighSchool9.h"
#include "stories/HighSchool/HighSchool10.h"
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

template <>
ReferenceSet Fields<game::HighSchool6>() {
    auto& l = testkit::LevelOf<game::HighSchool6>();
    return {REF(glassesRemove), REF(basDonme), REF(yerlesme),   REF(laugh),         REF(glasses),
            REF(book1),         REF(book2),    REF(reginasBook), REF(dizzySign),     REF(regina),
            LIST(meganFaces, 2), LIST(reginaFaces, 2),
            {"Regina holds her book", l.reginasBook && l.regina && l.reginasBook->parent() == l.regina.get()}};
}

template <>
ReferenceSet Fields<game::HighSchool7>() {
    auto& l = testkit::LevelOf<game::HighSchool7>();
    return {REF(yerlesme),     REF(yemekBulasma),     REF(kafaCevirme),      REF(manAngry),    REF(kayma),
            REF(tabaklarUcusma), REF(jackMeshPot),    REF(head),             REF(headMeshPot), LIST(grayHeads, 2),
            REF(spoon),        REF(brownHand),        LIST(beforeFight, 1),  LIST(afterFight, 1),
            LIST(flyingObjects, 1), LIST(targetPos, 1),
            {"a target a flying thing", l.flyingObjects.size() == l.targetPos.size()}};
}

template <>
ReferenceSet Fields<game::HighSchool8>() {
    auto& l = testkit::LevelOf<game::HighSchool8>();
    return {REF(pencere), REF(pushButton), REF(kayma),     REF(appear),          REF(sasirma),
            REF(laugh),   REF(fanWind),    REF(fan),       REF(window),          REF(windowOpen),
            REF(plane),   LIST(planeTargets, 3), LIST(jackFaces, 2), LIST(reginaFaces, 2),
            {"the window's four swipes", l.window && l.window->swipeOptions.size() >= 4},
            {"the plane's throw", l.plane && !l.plane->swipeOptions.empty()}};
}

template <>
ReferenceSet Fields<game::HighSchool9>() {
    auto& l = testkit::LevelOf<game::HighSchool9>();
    return {REF(kayma),       REF(kafaCevirme), REF(yerlesme),          REF(pencilCase), REF(pencilCaseDropPos),
            LIST(meganHeads, 3), LIST(reginaFaces, 2), REF(reginaPaper), REF(meganPaper)};
}

template <>
ReferenceSet Fields<game::HighSchool10>() {
    auto& l = testkit::LevelOf<game::HighSchool10>();
    return {REF(kutukSokme),  REF(appear),       REF(jackDown),  REF(jackYes), REF(jack),      REF(opponent1),
            REF(opponent2),   REF(opponentYPos), REF(targetPos), REF(shoe),    REF(shoeOut),   LIST(op1heads, 2),
            REF(op2head),     REF(op2head2),
            {"the head's three swipes", l.op2head && l.op2head->swipeOptions.size() >= 3},
            {"the shoe's press", l.shoe && l.shoe->GetComponent<game::ButtonExtended>()}};
}

// The in-place reset sits beside the base's fail call; it does not hide it.
template <class L>
constexpr bool kBothResets = requires(L& l) {
    l.Res();
    l.Res(0.5f);
};
static_assert(kBothResets<game::HighSchool3> && kBothResets<game::HighSchool5> && kBothResets<game::HighSchool6> &&
              kBothResets<game::HighSchool7> && kBothResets<game::HighSchool8> && kBothResets<game::HighSchool10>);

// Each level scene sets what its level reads, once the level has started.
TEST_F(HighSchoolLevelTest, EverySceneSetsItsReferences) {
    using Check = ReferenceSet (*)();
    const Check checks[] = {Fields<game::HighSchool1>, Fields<game::HighSchool2>, Fields<game::HighSchool3>,
                            Fields<game::HighSchool4>, Fields<game::HighSchool5>, Fields<game::HighSchool6>,
                            Fields<game::HighSchool7>, Fields<game::HighSchool8>, Fields<game::HighSchool9>,
                            Fields<game::HighSchool10>};
    const int levels = static_cast<int>(std::size(checks));
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        h.Steps(2);
        for (const auto& [field, set] : checks[level - 1]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
