// What every level of the story relies on, one row per level.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe1.h"
#include "stories/SmithJoe/SmithJoe10.h"
#include "stories/SmithJoe/SmithJoe11.h"
#include "stories/SmithJoe/SmithJoe12.h"
#include "stories/SmithJoe/SmithJoe13.h"
#include "stories/SmithJoe/SmithJoe14.h"
#include "stories/SmithJoe/SmithJoe15.h"
#include "stories/SmithJoe/SmithJoe16.h"
#include "stories/SmithJoe/SmithJoe17.h"
#include "stories/SmithJoe/SmithJoe18.h"
#include "stories/SmithJoe/SmithJoe19.h"
#include "stories/SmithJoe/SmithJoe2.h"
#include "stories/SmithJoe/SmithJoe20.h"
#include "stories/SmithJoe/SmithJoe3.h"
#include "stories/SmithJoe/SmithJoe4.h"
#include "stories/SmithJoe/SmithJoe5.h"
#include "stories/SmithJoe/SmithJoe6.h"
#include "stories/SmithJoe/SmithJoe7.h"
#include "stories/SmithJoe/SmithJoe8.h"
#include "stories/SmithJoe/SmithJoe9.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using smithjoetest::SmithJoeLevelTest;
using Set = testkit::ReferenceSet;
using testkit::All;

// The general template has no body, so a level listed in the test below without a specialization
// of its own fails to link instead of passing with nothing checked.
template <class L>
Set Fields();

template <>
Set Fields<game::SmithJoe1>() {
    auto& l = testkit::LevelOf<game::SmithJoe1>();
    return {REF(kovuk), REF(guy), REF(crabInAudio), REF(inAudio), REF(outAudio)};
}
template <>
Set Fields<game::SmithJoe2>() {
    auto& l = testkit::LevelOf<game::SmithJoe2>();
    return {REF(simit), REF(btn), REF(canvas), REF(detector), REF(sign), REF(exp), REF(expAudio)};
}
template <>
Set Fields<game::SmithJoe3>() {
    auto& l = testkit::LevelOf<game::SmithJoe3>();
    return {REF(enemy1), REF(stone), REF(sarm2), LIST(face1, 1), LIST(face2, 1), REF(snakeAudio)};
}
template <>
Set Fields<game::SmithJoe4>() {
    auto& l = testkit::LevelOf<game::SmithJoe4>();
    return {REF(plane), REF(planeRT), REF(simit), REF(parashute), REF(fallAudio), REF(parashuteAudio), REF(hitAudio)};
}
template <>
Set Fields<game::SmithJoe5>() {
    auto& l = testkit::LevelOf<game::SmithJoe5>();
    return {REF(brick1),       REF(brick2),       REF(badGuy1),       REF(badGuy2),      REF(badGuy1Face1),
            REF(badGuy1Face2), REF(badGuy2Face1), REF(badGuy2Face2),  REF(badGuyTarget), REF(kask),
            REF(brickTrig2),   REF(face1),        REF(face2),         REF(tuglaHitAudio), REF(guyFallAudio),
            REF(helmetOffAudio)};
}
template <>
Set Fields<game::SmithJoe6>() {
    auto& l = testkit::LevelOf<game::SmithJoe6>();
    return {REF(smith),         REF(smithRT),      LIST(poses, 5),    REF(brick1),    REF(badGuy1),
            REF(badGuy1Face1),  REF(badGuy1Face2), REF(disclaimMark), REF(slideAudio), REF(jumpAudio),
            REF(fallAudio),     REF(tuglaHitAudio), REF(guyFallAudio)};
}
template <>
Set Fields<game::SmithJoe7>() {
    auto& l = testkit::LevelOf<game::SmithJoe7>();
    // The number of targets is checked against badGuys rather than a fixed count, so a scene with
    // two bad guys needs two targets.
    return {REF(armR),          REF(armL),     REF(smith),        REF(smithSnapped),
            LIST(badGuys, 1),   {"badGuysTargets", All(l.badGuysTargets, l.badGuys.size())},
            REF(snapAudio),     REF(guysComeAudio)};
}
template <>
Set Fields<game::SmithJoe8>() {
    auto& l = testkit::LevelOf<game::SmithJoe8>();
    // Of placeds only the length is checked, exactly 3 to go with the three pieces; its elements
    // play no part in the result.
    return {LIST(pieces, 3), LIST(places, 3), LIST(pieceContents, 3), {"placeds", l.placeds.size() == 3},
            LIST(puzzles, 3), REF(frame),     REF(vase),              REF(crack),
            LIST(vase2, 1),  REF(book1),      LIST(book2, 1),         REF(shelf),
            REF(shelfTarget), REF(door1),     REF(door2),             REF(vazoBreakAudio),
            REF(bookOpenAUdio), REF(shelfSlideAudio), REF(doorOpenAudio)};
}
template <>
Set Fields<game::SmithJoe9>() {
    auto& l = testkit::LevelOf<game::SmithJoe9>();
    return {REF(shoes),        REF(socks),        LIST(socksInner, 1), REF(eddie),        REF(draculaFace1),
            REF(draculaFace2), LIST(face1, 1),    LIST(face2, 1),      REF(shoesOffAudio), REF(socksOffAudio),
            REF(fallAudio),    REF(hitFloorAudio)};
}
template <>
Set Fields<game::SmithJoe10>() {
    auto& l = testkit::LevelOf<game::SmithJoe10>();
    return {REF(copter),  REF(copterTarget),      REF(heliAS),     REF(joe),      REF(arrow),
            REF(arrowTarget), REF(smith),         LIST(smithOnArrow, 1), REF(arrowAudio), REF(jumpAudio),
            REF(goWithArrowAudio)};
}
template <>
Set Fields<game::SmithJoe11>() {
    auto& l = testkit::LevelOf<game::SmithJoe11>();
    // This scene has a second component with a reference of its own. The REF entries read from l,
    // so the sea's image is entered by hand, under a name that tells the two apart.
    auto& sea = testkit::LevelOf<game::SmithJoe11Sea>();
    return {REF(smith), REF(blood), REF(shark), REF(sharkWater), REF(copterLeg), REF(bloodAudio), REF(jumpAudio),
            {"sea.im", static_cast<bool>(sea.im)}};
}
template <>
Set Fields<game::SmithJoe12>() {
    auto& l = testkit::LevelOf<game::SmithJoe12>();
    return {REF(hat),   REF(hatPlaced), REF(hatPlacedTarget), REF(hat2),     REF(joe),
            REF(face1), REF(face2),     REF(jumpAudio),       REF(goAudio)};
}
template <>
Set Fields<game::SmithJoe13>() {
    auto& l = testkit::LevelOf<game::SmithJoe13>();
    return {REF(fish),     REF(joe),      REF(smith),          REF(shark),     REF(shark2),
            REF(eddie),    LIST(face1, 1), LIST(face2, 1),     REF(manLaughAudio), REF(numbAudio)};
}
template <>
Set Fields<game::SmithJoe14>() {
    auto& l = testkit::LevelOf<game::SmithJoe14>();
    return {REF(joe), REF(arrow), REF(arrowRT), REF(face1), REF(face2), REF(arrowAudio), REF(hitAudio), REF(dieAudio)};
}
template <>
Set Fields<game::SmithJoe15>() {
    auto& l = testkit::LevelOf<game::SmithJoe15>();
    return {REF(tent1),    REF(tent2),   REF(tent1W),   REF(tent2W), REF(smithSnapped), REF(joeSnapped),
            REF(smith),    REF(joe),     REF(smithArm), REF(joeArm), REF(mob),          REF(mobOuter),
            REF(kurekAudio)};
}
template <>
Set Fields<game::SmithJoe16>() {
    auto& l = testkit::LevelOf<game::SmithJoe16>();
    return {REF(joe),     REF(smith),   REF(vamp1),   REF(vamp2),
            REF(joeRT),   REF(vamp1RT), REF(vamp2RT), REF(smithTarget)};
}
template <>
Set Fields<game::SmithJoe17>() {
    auto& l = testkit::LevelOf<game::SmithJoe17>();
    return {REF(smith), REF(barrel), REF(barrelSnapped), REF(btn),    REF(faceR),        REF(faceM),
            REF(faceL), REF(faceD),  REF(vamp),          REF(smith2), REF(smith2Arm1),   REF(face1),
            REF(face2), REF(walkAS), REF(headTurnAudio), REF(hitAudio), REF(fallAudio)};
}
template <>
Set Fields<game::SmithJoe18>() {
    auto& l = testkit::LevelOf<game::SmithJoe18>();
    Set set = {REF(joe),   REF(joeRT),          LIST(guards, 4), REF(sewer), LIST(items, 5),
               REF(joeFace), REF(joeHappySprite), REF(AS),       REF(turnAudio)};
    // A guard has references of its own, so each guard adds one result to the set. g is tested
    // first, which keeps an empty entry from being dereferenced: it counts as false, as does a
    // guard with one of its seven fields unset. The results share one name, so the name doesn't
    // tell which guard failed.
    for (const auto& g : l.guards) {
        set.push_back({"guard", g && g->vamp && g->bat && g->expPrefab && g->face1 && g->face2 && g->dieAudio && g->rt});
    }
    return set;
}
template <>
Set Fields<game::SmithJoe19>() {
    auto& l = testkit::LevelOf<game::SmithJoe19>();
    return {REF(dracula), LIST(poses, 3), REF(bottleEmpty), REF(shelf),        REF(door1),
            REF(door2),   REF(drinkAudio), REF(goToWCAudio), REF(doorCloseAudio)};
}
template <>
Set Fields<game::SmithJoe20>() {
    auto& l = testkit::LevelOf<game::SmithJoe20>();
    // The other lists run alongside btns, one element per button. For angles, angles2 and isBtn
    // the length alone is compared: seven buttons with six angles fail, whatever the angles are.
    return {LIST(btns, 7),
            {"lines", All(l.lines, l.btns.size())},
            {"angles", l.angles.size() == l.btns.size()},
            {"angles2", l.angles2.size() == l.btns.size()},
            {"isBtn", l.isBtn.size() == l.btns.size()},
            REF(mainBtn),
            REF(btnRed),
            REF(btnGreen),
            REF(greenAudio)};
}

#undef REF
#undef LIST

// Each level scene sets what its level reads, once the level has started.
TEST_F(SmithJoeLevelTest, EverySceneSetsItsReferences) {
    // Two steps after opening let the level's start code run, so references it fills in itself are
    // there when the fields are read.
    const auto open = [&](int level) {
        Open(level);
        h.Steps(2);
    };
    // The functions are handed over uncalled. Each one looks up the level object that is in the
    // scene, so its set can only be built after open has loaded that level. A new level needs its
    // specialization above and its entry here.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::SmithJoe1>, Fields<game::SmithJoe2>, Fields<game::SmithJoe3>, Fields<game::SmithJoe4>,
         Fields<game::SmithJoe5>, Fields<game::SmithJoe6>, Fields<game::SmithJoe7>, Fields<game::SmithJoe8>,
         Fields<game::SmithJoe9>, Fields<game::SmithJoe10>, Fields<game::SmithJoe11>, Fields<game::SmithJoe12>,
         Fields<game::SmithJoe13>, Fields<game::SmithJoe14>, Fields<game::SmithJoe15>, Fields<game::SmithJoe16>,
         Fields<game::SmithJoe17>, Fields<game::SmithJoe18>, Fields<game::SmithJoe19>, Fields<game::SmithJoe20>},
        open);
}

// A move under way stops when its level goes, before its end could touch the level.
TEST_F(SmithJoeLevelTest, ALevelsTweensDieWithIt) {
    // removeLevel is a plain function pointer, since the level's type differs from row to row and
    // LevelOf needs it at compile time. The lambdas capture nothing, which is what lets them
    // convert to it.
    struct Case {
        int level;
        const char* start;
        const char* mover;
        void (*removeLevel)();
    };
    // An empty start is for a level whose mover sets off by itself. Each row destroys the level
    // component, not the mover's object, which is still looked up by name afterwards.
    const Case cases[] = {
        {4, "", "Plane", [] { engine::Object::Destroy(&testkit::LevelOf<game::SmithJoe4>()); }},
        {10, "tap Joe\n", "Arrow", [] { engine::Object::Destroy(&testkit::LevelOf<game::SmithJoe10>()); }},
        {14, "tap Joe\n", "Arrow", [] { engine::Object::Destroy(&testkit::LevelOf<game::SmithJoe14>()); }},
        {6, "tap Smith\n", "Smith", [] { engine::Object::Destroy(&testkit::LevelOf<game::SmithJoe6>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Open(c.level);
        h.Steps(2);
        const engine::Vector3 start = h.Get(c.mover).transform()->position();
        Play(c.start);
        h.Steps(2);
        // Without this check the test would pass for a mover that never set off, as standing still
        // is also what it expects after the removal.
        ASSERT_NE(h.Get(c.mover).transform()->position(), start) << "not moving";
        c.removeLevel();
        // The removal gets one step to take effect before the resting position is read, so a last
        // movement in that frame is not counted.
        h.Step();
        const engine::Vector3 left = h.Get(c.mover).transform()->position();
        // Six seconds give a surviving move time to go on or reach its end. The position shows the
        // first; the outcome still being open shows that no completion has won or lost the level.
        h.Advance(6.0f);
        EXPECT_EQ(h.Get(c.mover).transform()->position(), left);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
}

// Whatever moves at a speed of its own goes at it: distance covered in a short stretch of time,
// along x for the walkers and the arrow, straight at their target for the chasers.
TEST_F(SmithJoeLevelTest, MoversGoAtTheirSpeed) {
    // The distances are speed times time: the shark's 75 in 0.5 s means 150 a second, the arrow's
    // 60 in 0.3 s means 200. The last two members have defaults, so a row that measures at once
    // can leave them out.
    struct Case {
        int level;
        const char* start;
        const char* mover;
        float seconds;
        float distance;
        bool alongX;  // else the straight-line distance
        float after = 0.0f;  // seconds let pass before the stretch
        void (*setUp)() = nullptr;
    } cases[] = {{6, "tap Smith\n", "Smith", 0.5f, 50.0f, false},
                 {13, "", "Shark", 0.5f, 75.0f, false},
                 // Eddie rows off after a second; the shark held back so that he has the time.
                 {13, "", "EddieBoat", 0.5f, 75.0f, true, 1.2f, [] { testkit::LevelOf<game::SmithJoe13>().sharkSpeed = 0.0f; }},
                 {14, "tap Joe\n", "Arrow", 0.3f, 60.0f, true},
                 {16, "drag Joe LightEdge\n", "vamp1", 0.2f, 40.0f, false},
                 {18, "", "enemy1", 0.5f, 75.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.mover);
        Open(c.level);
        h.Steps(2);
        // The change comes after the level's first steps, so its start can't undo it, and before
        // the moves and the wait, so it holds through both.
        if (c.setUp) c.setUp();
        Play(c.start);
        h.Advance(c.after);
        const engine::Vector2 from = At(c.mover);
        h.Advance(c.seconds);
        const engine::Vector2 to = At(c.mover);
        // Along x the difference keeps its sign, so a mover going left comes out negative and
        // fails; the straight-line distance would accept either way.
        const float covered = c.alongX ? to.x - from.x : engine::Vector2::Distance(from, to);
        // The tolerance is 3% of the distance, 2.25 for 75 and 1.2 for 40, which leaves room for a
        // stretch that doesn't end exactly on a frame.
        EXPECT_NEAR(covered, c.distance, 0.03f * c.distance);
    }
}

// A level is lost the moment the outcome is plain; the cross comes once the fall has been seen.
TEST_F(SmithJoeLevelTest, TheCrossComesAfterTheLoss) {
    // cross counts from the loss, not from the moves. 0 stands for a cross that comes with the
    // loss; the check for a wait is then skipped, as its length would be negative.
    struct Case {
        int level;
        const char* what;
        const char* moves;
        float cross;  // seconds from the loss to the cross
    } cases[] = {{2, "the ring on a mine", "tap enemy\n", 1.0f},
                 {4, "the ring dropped without a parachute", "tap Plane\n", 2.0f},
                 {4, "the ring never dropped", "", 0.0f},
                 {17, "walking as he looks", "drag Barrel smith\nwaitfor VampFaceLeft\ntap WalkButton\n", 1.0f},
                 {18, "a guard caught as a vampire", "", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.level);
        Play(c.moves);
        // The loss may take up to 12 s, because some rows play no moves and wait for the level to
        // be lost by itself. ASSERT leaves the test here, as the times below mean nothing without
        // a loss.
        ASSERT_TRUE(Lost(12.0f));
        if (c.cross > 0.0f) {
            EXPECT_TRUE(StillUndecided(c.cross - 0.1f));
        }
        // Together the two checks give a window: for 1.0 no cross in the first 0.9 s, then one
        // within 0.2 s, so it comes between 0.9 and 1.1 s after the loss.
        EXPECT_TRUE(EffectCame(0.2f));
    }
}

}  // namespace
