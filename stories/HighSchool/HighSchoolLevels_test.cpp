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

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "stories/HighSchool/HighSchool11.h"
#include "stories/HighSchool/HighSchool12.h"
#include "stories/HighSchool/HighSchool13.h"
#include "stories/HighSchool/HighSchool14.h"
#include "stories/HighSchool/HighSchool15.h"
#include "stories/HighSchool/HighSchool16.h"
#include "stories/HighSchool/HighSchool17.h"
#include "stories/HighSchool/HighSchool18.h"
#include "stories/HighSchool/HighSchool19.h"
#include "stories/HighSchool/HighSchool20.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace {

using highschooltest::HighSchoolLevelTest;
using testkit::ReferenceSet;

// Declared without a body, so a level type that has no specialization fails to link instead of
// passing with an empty set. A specialization yields pairs of a label and a flag, worked out at
// the moment of the call, so the scene of that very level must be open by then.
template <class L>
ReferenceSet Fields();

// The reference is tested before anything is called through it, in this row and the later ones:
// with hairband unset the && stops there, and the row reports a false flag where a call through an
// empty reference would end the whole test.
template <>
ReferenceSet Fields<game::HighSchool1>() {
    auto& l = testkit::LevelOf<game::HighSchool1>();
    // Beyond being set, the two after-pictures must be inactive at the start. They share one flag,
    // so a false value means that at least one of the two is unset or already showing.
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
    // The arrow's field can be set while its object lacks the part that reads swipes, so the
    // SwipeableItem is looked up as a flag of its own.
    return {REF(muslukAcma), REF(shift), REF(buhar), REF(laugh), REF(faucet), REF(faucetWater), REF(water), REF(arrow),
            LIST(arrowPositions, 2), REF(fog), LIST(reginas, 2), REF(reginaLastPos), REF(mirrorReflection),
            {"the arrow's swipe", l.arrow && l.arrow->gameObject()->GetComponent<game::SwipeableItem>()}};
}

template <>
ReferenceSet Fields<game::HighSchool3>() {
    auto& l = testkit::LevelOf<game::HighSchool3>();
    // One swipe option is enough for Jack here. The engine flag needs the AudioSource on the bus's
    // own object, since GetComponent is called on that object and not on the level.
    return {REF(yerlesme), REF(paten), REF(otobusHizli), REF(jackYes), LIST(rollers, 2), LIST(foot, 2),
            LIST(footRollers, 2), REF(jack), REF(jack2), REF(bus), REF(jackPosition2), REF(jackPosition3),
            {"Jack's first swipe", l.jack && !l.jack->swipeOptions.empty()},
            {"the bus's engine", l.bus && l.bus->gameObject()->GetComponent<engine::AudioSource>()}};
}

template <>
ReferenceSet Fields<game::HighSchool4>() {
    auto& l = testkit::LevelOf<game::HighSchool4>();
    // This row asks only whether the fields are set and adds no flag about the scene's state. The
    // local still has to be there under the name l, because REF and LIST are handed nothing but
    // the field's name.
    return {REF(yerlesme),         LIST(jackFriends, 2), LIST(jackFriendPos, 2), REF(jack),
            LIST(reginaFriends, 2), LIST(reginaFriendPos, 2), REF(regina),       REF(megan),
            LIST(jackFaces, 2),    LIST(reginaFaces, 2),  LIST(meganFaces, 2)};
}

template <>
ReferenceSet Fields<game::HighSchool5>() {
    auto& l = testkit::LevelOf<game::HighSchool5>();
    // The name is compared in full and by case, so an object called "Banana" gives false. Name and
    // collider are separate flags, which tells a renamed banana from one that cannot be touched.
    return {REF(trashCan), REF(yerlesme), REF(dusme), REF(trashLid), REF(lid), REF(banana), REF(meganTE), REF(megan2),
            REF(meganTargetPos),
            {"the banana's name", l.banana && l.banana->gameObject()->name() == "banana"},
            {"the banana's collider", l.banana && l.banana->gameObject()->GetComponent<engine::Collider2D>()}};
}

template <>
ReferenceSet Fields<game::HighSchool6>() {
    auto& l = testkit::LevelOf<game::HighSchool6>();
    // The book must hang directly under the object Regina's field points to. A book that sits one
    // level deeper, under a hand of hers for instance, has another parent and gives false.
    return {REF(glassesRemove), REF(basDonme), REF(yerlesme),   REF(laugh),         REF(glasses),
            REF(book1),         REF(book2),    REF(reginasBook), REF(dizzySign),     REF(regina),
            LIST(meganFaces, 2), LIST(reginaFaces, 2),
            {"Regina holds her book", l.reginasBook && l.regina && l.reginasBook->parent() == l.regina.get()}};
}

template <>
ReferenceSet Fields<game::HighSchool7>() {
    auto& l = testkit::LevelOf<game::HighSchool7>();
    // The last flag compares lengths alone: two flying things with one target give false even when
    // all three entries are set.
    return {REF(yerlesme),     REF(yemekBulasma),     REF(kafaCevirme),      REF(manAngry),    REF(kayma),
            REF(tabaklarUcusma), REF(jackMeshPot),    REF(head),             REF(headMeshPot), LIST(grayHeads, 2),
            REF(spoon),        REF(brownHand),        LIST(beforeFight, 1),  LIST(afterFight, 1),
            LIST(flyingObjects, 1), LIST(targetPos, 1),
            {"a target a flying thing", l.flyingObjects.size() == l.targetPos.size()}};
}

template <>
ReferenceSet Fields<game::HighSchool8>() {
    auto& l = testkit::LevelOf<game::HighSchool8>();
    // The window needs at least four swipe options and the plane at least one. A window with three
    // gives false, while a fifth would still pass, so options can be added to the scene without
    // touching this row.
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
    // The shoe is a plain object, so its button is asked from it directly, whereas op2head is
    // itself the swipe component and carries its options. Three options are the lower bound, not
    // an exact count.
    return {REF(kutukSokme),  REF(appear),       REF(jackDown),  REF(jackYes), REF(jack),      REF(opponent1),
            REF(opponent2),   REF(opponentYPos), REF(targetPos), REF(shoe),    REF(shoeOut),   LIST(op1heads, 2),
            REF(op2head),     REF(op2head2),
            {"the head's three swipes", l.op2head && l.op2head->swipeOptions.size() >= 3},
            {"the shoe's press", l.shoe && l.shoe->GetComponent<game::ButtonExtended>()}};
}

// The in-place reset sits beside the base's fail call; it does not hide it.
template <class L>
constexpr bool kBothResets = requires(L& l) {
    // The requires expression asks only whether both calls compile and runs neither. In C++ a
    // member named Res in a derived class hides each Res of its base whatever the parameters,
    // unless a using-declaration brings them back, and then one of these two forms can stop
    // compiling and turn the constant false.
    l.Res();
    l.Res(0.5f);
};
// Evaluated while compiling, so if one of these six levels loses either form of the call, the test
// program does not build and no scene has to be opened to find out.
static_assert(kBothResets<game::HighSchool3> && kBothResets<game::HighSchool5> && kBothResets<game::HighSchool6> &&
              kBothResets<game::HighSchool7> && kBothResets<game::HighSchool8> && kBothResets<game::HighSchool10>);

// Each level scene sets what its level reads, once the level has started.
TEST_F(HighSchoolLevelTest, EverySceneSetsItsReferences) {
    // Open has already run one frame, so with these two steps three have passed before the flags
    // are read. They therefore describe the level after its start, including what the start itself
    // shows, hides or switches off.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // The functions are handed over uncalled, together with the way to open a level. Calling them
    // here, while the list is being built, would look for ten levels before a scene was loaded.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::HighSchool1>, Fields<game::HighSchool2>, Fields<game::HighSchool3>, Fields<game::HighSchool4>,
         Fields<game::HighSchool5>, Fields<game::HighSchool6>, Fields<game::HighSchool7>, Fields<game::HighSchool8>,
         Fields<game::HighSchool9>, Fields<game::HighSchool10>},
        open);
}

// ---- levels 11 to 20

bool HasDrag(const engine::Ref<engine::GameObject>& go) { return go && go->GetComponent<game::DraggableItem>(); }
// An unset reference counts as not hidden, so a missing picture cannot pass for one that waits out
// of sight. Only the object's own flag is read: one that is active itself under an inactive parent
// gives false too.
bool Hidden(const engine::Ref<engine::GameObject>& go) { return go && !go->activeSelf(); }

template <>
ReferenceSet Fields<game::HighSchool11>() {
    auto& l = testkit::LevelOf<game::HighSchool11>();
    // The music has no field of its own. It is looked up on the level's own object, so moving that
    // AudioSource to a child in the scene turns the flag false.
    return {REF(moveArm), REF(ziplama), REF(cheerleading), LIST(girls, 2), LIST(leftArmsDown, 2), LIST(leftArmsUp, 2),
            LIST(rightArmsDown, 2), LIST(rightArmsUp, 2), REF(regina), LIST(leftArms, 2), LIST(rightArms, 2),
            {"the dance music", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr},
            {"the raised arms hidden", Hidden(l.rightArmsUp[0]) && Hidden(l.leftArmsUp[1]) && Hidden(l.rightArms[1])}};
}

template <>
ReferenceSet Fields<game::HighSchool12>() {
    auto& l = testkit::LevelOf<game::HighSchool12>();
    // Starting from the size test keeps the loop from indexing a list of another length: with four
    // places apart is false at once and the body does not run.
    bool apart = l.pos.size() == 5;
    // Places are read in pairs, 0 with 1 and then 2 with 3, while place 4 has no partner and is
    // not measured. Exactly 100 passes. A first pair 80 apart sets the flag false, which ends the
    // loop before the second pair.
    for (size_t p = 0; apart && p < 4; p += 2)
        apart = game::highschool::Distance(l.pos[p].get(), l.pos[p + 1].get()) >= 100.0f;
    return {REF(yerlesme), REF(bugAppear), REF(cheerleading), LIST(pos, 5), LIST(girls, 5), REF(reginaAfter),
            {"each girl's two places more than a drop apart", apart},
            {"Regina on top hidden", Hidden(l.reginaAfter)}};
}

template <>
ReferenceSet Fields<game::HighSchool13>() {
    auto& l = testkit::LevelOf<game::HighSchool13>();
    // The last flag needs the strict order jackTarget1, jackTarget2, Jack from left to right. With
    // Jack at x 300, the line at 0 and the far target at -300 it holds; a line at 300 fails, since
    // Jack would then start on it and not beyond it.
    return {REF(glassesRemove), REF(appear), REF(kafaCevirme), REF(jackWow), REF(giggle), REF(dogFight), REF(glasses),
            LIST(meganFaces, 2), REF(hairband), LIST(meganHairs, 2), REF(jack), REF(jackTarget1), REF(jackTarget2),
            LIST(jackFaces, 2), LIST(pyramids, 2),
            {"the hairband's image", l.hairband && l.hairband->gameObject()->GetComponent<engine::Image>()},
            {"Jack crosses the line from right to left", l.jack && l.jackTarget1 && l.jackTarget2 &&
                                                            l.jack->position().x > l.jackTarget2->position().x &&
                                                            l.jackTarget1->position().x < l.jackTarget2->position().x}};
}

template <>
ReferenceSet Fields<game::HighSchool14>() {
    auto& l = testkit::LevelOf<game::HighSchool14>();
    // The size test stands before supports[0], so an empty list gives false and is not indexed.
    // The pictures before and after are compared by count, which says nothing about which belongs
    // to which.
    return {REF(laugh), REF(kutukSokme), REF(masaKirilma), REF(giggle), LIST(supports, 2), LIST(before, 1),
            LIST(after, 1), LIST(meganFaces, 2), REF(reginaHand),
            {"a broken picture for each whole one", l.before.size() == l.after.size()},
            {"the supports are buttons", l.supports.size() == 2 && l.supports[0] &&
                                             l.supports[0]->GetComponent<game::ButtonExtended>()}};
}

template <>
ReferenceSet Fields<game::HighSchool15>() {
    auto& l = testkit::LevelOf<game::HighSchool15>();
    // The upright and the sliding Jack are separate fields, and the sliding one must still be
    // inactive once the level has started, or both would be on show together.
    return {REF(kaydirak), REF(yerlesme), REF(kaybolma), REF(carpma), REF(student), REF(studentTP), REF(jack),
            REF(jackSliding), REF(jackSlidingScaredFace), REF(jackSlidingT1), REF(jackSlidingT2), REF(jackAfter),
            {"sliding Jack hidden", l.jackSliding && !l.jackSliding->gameObject()->activeSelf()}};
}

template <>
ReferenceSet Fields<game::HighSchool16>() {
    auto& l = testkit::LevelOf<game::HighSchool16>();
    // Waiting means here that the component is switched off, not that its object is hidden:
    // enabled() is read and activeSelf() is not. One unset or enabled square is enough to make the
    // flag false.
    return {REF(kayma), REF(isikYansima), REF(yerlesme), REF(shape1), REF(shape2), REF(shape3),
            LIST(speechBaloons, 2), LIST(shapes, 3), REF(sq1), REF(sq2), REF(sq3),
            {"the squares wait", l.sq1 && !l.sq1->enabled() && l.sq2 && !l.sq2->enabled() && l.sq3 && !l.sq3->enabled()}};
}

template <>
ReferenceSet Fields<game::HighSchool17>() {
    auto& l = testkit::LevelOf<game::HighSchool17>();
    // The two Jacks play different parts: index 0 must be draggable and index 1 must carry the
    // trigger. The list's size is tested first, so neither index is read from a shorter list.
    return {REF(laugh), REF(jackHey), REF(reginaOh), LIST(jacks, 2), REF(col), REF(regina), LIST(reginaFaces, 2),
            LIST(reginaHairs, 2), REF(megan), REF(reginaMegan),
            {"Jack's drag", l.jacks.size() == 2 && HasDrag(l.jacks[0])},
            {"waving Jack's trigger", l.jacks.size() == 2 && l.jacks[1] && l.jacks[1]->GetComponent<game::TriggerEmitter>()},
            {"Regina's collider", l.regina && l.regina->gameObject()->name() == "Regina" &&
                                      l.regina->gameObject()->GetComponent<engine::Collider2D>()}};
}

template <>
ReferenceSet Fields<game::HighSchool18>() {
    auto& l = testkit::LevelOf<game::HighSchool18>();
    // Two separate sound sources are needed, one on the cloud's object and one on the level's own.
    // Finding either does not satisfy the flag of the other.
    return {REF(prin), REF(principal), REF(targetPos), REF(sign), REF(cloud),
            {"the cloud's voice", l.cloud && l.cloud->gameObject()->GetComponent<engine::AudioSource>()},
            {"the alarm bell", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::HighSchool19>() {
    auto& l = testkit::LevelOf<game::HighSchool19>();
    // Name, collider and drag must all be found on the very object the field points to. A collider
    // on a child does not count, and an unset field gives false before its name is asked.
    auto named = [](const engine::Ref<engine::Transform>& t, const char* name) {
        return t && t->gameObject()->name() == name && t->gameObject()->GetComponent<engine::Collider2D>() &&
               t->gameObject()->GetComponent<game::DraggableItem>();
    };
    return {REF(principalSound), REF(cough), REF(principal), REF(principalTired), REF(megan), REF(regina),
            {"Megan's collider and drag", named(l.megan, "Megan")},
            {"Regina's collider and drag", named(l.regina, "Regina")}};
}

template <>
ReferenceSet Fields<game::HighSchool20>() {
    auto& l = testkit::LevelOf<game::HighSchool20>();
    // Regina's paper has to be switched off as a component while its object already carries an
    // Image. The wardrobe flag compares the two lists by length only.
    return {REF(locker), REF(glueSound), REF(yerlesme), REF(yaziYazma), REF(giggle), REF(laugh), REF(kayma),
            LIST(wardrobeClosed, 1), LIST(wardrobeOpen, 1), REF(glue), LIST(glassesGlue, 1), LIST(glassParts, 2),
            LIST(meganFaces, 3), REF(writeAnim), REF(meganPaper), REF(reginaPaper), LIST(reginaFaces, 3),
            {"a written paper", static_cast<bool>(l.fullSprite)},
            {"one open picture a wardrobe", l.wardrobeClosed.size() == l.wardrobeOpen.size()},
            {"Regina's paper waits", l.reginaPaper && !l.reginaPaper->enabled() &&
                                         l.reginaPaper->gameObject()->GetComponent<engine::Image>()}};
}

TEST_F(HighSchoolLevelTest, EverySceneOfTheSecondHalfSetsItsReferences) {
    using Check = ReferenceSet (*)();
    // The order is part of the check: entry 0 belongs to level 11 and entry 9 to level 20, because
    // the loop derives the level number from the index. A new entry goes at the end, or those
    // after it meet the wrong scene.
    const Check checks[] = {Fields<game::HighSchool11>, Fields<game::HighSchool12>, Fields<game::HighSchool13>,
                            Fields<game::HighSchool14>, Fields<game::HighSchool15>, Fields<game::HighSchool16>,
                            Fields<game::HighSchool17>, Fields<game::HighSchool18>, Fields<game::HighSchool19>,
                            Fields<game::HighSchool20>};
    for (int i = 0; i < static_cast<int>(std::size(checks)); ++i) {
        // Adds the level number to each failure inside this pass. Without it a message would carry
        // only the field's label, and labels such as yerlesme occur in several levels.
        SCOPED_TRACE(11 + i);
        Open(11 + i);
        h.Steps(2);
        // EXPECT_TRUE lets the loop go on after a failure, so one run names all the unset fields
        // of all ten levels and does not stop at the first.
        for (const auto& [field, set] : checks[i]()) EXPECT_TRUE(set) << field;
    }
}

}  // namespace
