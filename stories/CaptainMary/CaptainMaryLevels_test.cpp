// What every level of the story relies on, one row per level.
#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/CaptainMary/CaptainMary1.h"
#include "stories/CaptainMary/CaptainMary10.h"
#include "stories/CaptainMary/CaptainMary11.h"
#include "stories/CaptainMary/CaptainMary12.h"
#include "stories/CaptainMary/CaptainMary13.h"
#include "stories/CaptainMary/CaptainMary14.h"
#include "stories/CaptainMary/CaptainMary15.h"
#include "stories/CaptainMary/CaptainMary16.h"
#include "stories/CaptainMary/CaptainMary17.h"
#include "stories/CaptainMary/CaptainMary18.h"
#include "stories/CaptainMary/CaptainMary19.h"
#include "stories/CaptainMary/CaptainMary2.h"
#include "stories/CaptainMary/CaptainMary20.h"
#include "stories/CaptainMary/CaptainMary3.h"
#include "stories/CaptainMary/CaptainMary4.h"
#include "stories/CaptainMary/CaptainMary5.h"
#include "stories/CaptainMary/CaptainMary6.h"
#include "stories/CaptainMary/CaptainMary7.h"
#include "stories/CaptainMary/CaptainMary8.h"
#include "stories/CaptainMary/CaptainMary9.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using marytest::CaptainMaryLevelTest;
using testkit::ReferenceSet;

// Gives the open level's references as rows of a label and a truth. The general template has no
// body, so a level listed in the test without a specialization of its own fails the build. The
// rows are made when the function is called, not before, because they read the level object, which
// must exist by then.
template <class L>
ReferenceSet Fields();

template <>
ReferenceSet Fields<game::CaptainMary1>() {
    // REF and LIST are given only a field's name, so the level has to be in a local called l in
    // each of these functions.
    auto& l = testkit::LevelOf<game::CaptainMary1>();
    // The rows written out by hand check what a set reference alone does not show. Each tests the
    // reference before following it, so a missing one gives a false row instead of a null access.
    // The candle's name is compared whole: "candle2" or "Candle" would not do.
    return {REF(appearAudio), REF(hmm), REF(mapDraggable), REF(stage1), REF(stage2), REF(stage3), REF(candle),
            REF(candle2),
            {"map's drag", l.mapDraggable && l.mapDraggable->GetComponent<game::DraggableItem>()},
            {"holder's image", l.candle2 && l.candle2->GetComponent<engine::Image>()},
            {"candle named for the holder", l.candle && l.candle->gameObject()->name() == "candle"}};
}

template <>
ReferenceSet Fields<game::CaptainMary2>() {
    auto& l = testkit::LevelOf<game::CaptainMary2>();
    // A swipe row asks for at least one swipe option and does not look at which. The sail row
    // needs both halves of the starting state, the first sail's object active and the second's
    // inactive; two active sails make it false.
    return {REF(capaAudio), REF(sail2Audio), REF(vana), REF(capa1), REF(halat), REF(sail1), REF(sail2),
            {"valve's swipe", l.vana && !l.vana->swipeOptions.empty()},
            {"rope's swipe", l.halat && !l.halat->swipeOptions.empty()},
            {"sail furled at first", l.sail1 && l.sail1->activeSelf() && l.sail2 && !l.sail2->activeSelf()}};
}

template <>
ReferenceSet Fields<game::CaptainMary3>() {
    auto& l = testkit::LevelOf<game::CaptainMary3>();
    // Two references to one and the same object would both count as set, so the last row compares
    // the objects behind them.
    return {REF(appearAudio), REF(disappearAudio), REF(ship), REF(whirl1), REF(whirl2), REF(frontWater),
            {"ship's drag", l.ship && l.ship->GetComponent<game::DraggableItem>()},
            {"whirlpools on their own objects", l.whirl1 && l.whirl2 && l.whirl1->gameObject() != l.whirl2->gameObject()}};
}

template <>
ReferenceSet Fields<game::CaptainMary4>() {
    auto& l = testkit::LevelOf<game::CaptainMary4>();
    // The ball must be there but switched off at the start, so a missing ball and an enabled one
    // both make its row false. The pirate's shake component is fetched twice, first to see that it
    // exists and then to read its id, which must be exactly "pirate".
    return {REF(expAudio), REF(flyAudio), REF(torch), REF(fire), REF(cannon), REF(ball), REF(ballTarget),
            REF(exp), REF(pirate), REF(face1), REF(face2), REF(ballMoving),
            {"torch's drag", l.torch && l.torch->GetComponent<game::DraggableItem>()},
            {"loose ball's drag", l.ballMoving && l.ballMoving->GetComponent<game::DraggableItem>()},
            {"ball not yet loaded", l.ball && !l.ball->enabled()},
            {"the pirate's tween", l.pirate && l.pirate->gameObject()->GetComponent<game::DoTweenRandomShake>() &&
                                       l.pirate->gameObject()->GetComponent<game::DoTweenRandomShake>()->id == "pirate"}};
}

template <>
ReferenceSet Fields<game::CaptainMary5>() {
    auto& l = testkit::LevelOf<game::CaptainMary5>();
    // The count is settled before the loop, which can only turn the result from true to false. An
    // empty list therefore fails here rather than passing because there was nothing to look at.
    bool slotsNamed = l.mushrooms.size() == 4;
    // The name may hold "mushroom" anywhere, as in "mushroom3", but in lower case. After the first
    // slot that fails, the && skips the tests of the later ones, and a null slot is never
    // followed. A slot counts as empty while its component is disabled.
    for (const auto& m : l.mushrooms)
        slotsNamed = slotsNamed && m && m->gameObject()->name().find("mushroom") != std::string::npos &&
                     m->gameObject()->GetComponent<engine::Collider2D>() && !m->enabled();
    // The sound of the steps has no field in the level: it is an AudioSource on the level's own
    // object, so it gets a row of its own.
    return {REF(removeAudio), LIST(shrooms, 1), REF(guysTarget), REF(guy1), REF(guy2), REF(guy1Face1),
            REF(guy1Face2), REF(guy2Face1), REF(guy2Face2), LIST(mushrooms, 4),
            {"slots named, with colliders, empty", slotsNamed},
            {"the men's drags", l.guy1 && l.guy1->gameObject()->GetComponent<game::DraggableItem>() && l.guy2 &&
                                    l.guy2->gameObject()->GetComponent<game::DraggableItem>()},
            {"the steps' sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::CaptainMary6>() {
    auto& l = testkit::LevelOf<game::CaptainMary6>();
    // The ball row compares the two lengths only: three balls need three start places, and two
    // empty lists would agree as well. The cannon's object must be called exactly "cannon".
    return {REF(finalAudio), REF(expAudio), LIST(balls, 3), REF(cannon), REF(ship), REF(cannonColl), REF(ballPos),
            {"expPrefab", static_cast<bool>(l.expPrefab)},
            {"a start place per ball", l.ballPoses.size() == l.balls.size()},
            {"cannon named for the balls", l.cannon && l.cannon->gameObject()->name() == "cannon"}};
}

template <>
ReferenceSet Fields<game::CaptainMary7>() {
    auto& l = testkit::LevelOf<game::CaptainMary7>();
    // The drag component is looked for on the crew's own object; one on a child or on the ship
    // would not satisfy the row.
    return {REF(guys), REF(ship), {"crew's drag", l.guys && l.guys->gameObject()->GetComponent<game::DraggableItem>()}};
}

template <>
ReferenceSet Fields<game::CaptainMary8>() {
    auto& l = testkit::LevelOf<game::CaptainMary8>();
    return {REF(disappearAudio), REF(appearAudio), REF(wheel), REF(needle), REF(island1), REF(island1Target),
            REF(island2), REF(island2Target)};
}

template <>
ReferenceSet Fields<game::CaptainMary9>() {
    auto& l = testkit::LevelOf<game::CaptainMary9>();
    // The coconut's Animator is switched off by the scene and enabled only when the fifth pull has
    // brought the coconut down, so it must still be off here. The emitter beside it reports the
    // animation's end, on which the crack is played. The monkey needs both his relay and a
    // collider to notice the foot of the palm.
    return {REF(breakAudio), REF(cocoAudio), REF(tailAudio), REF(moveAudio), REF(tail), REF(face1), REF(face2),
            REF(face3), REF(neck), REF(coco), REF(banana), REF(monkey),
            {"coconut's emitter", l.coco && l.coco->GetComponent<game::AnimationEventEmitter>()},
            {"monkey's relay and collider", l.monkey && l.monkey->gameObject()->GetComponent<game::TriggerEmitter>() &&
                                                l.monkey->gameObject()->GetComponent<engine::Collider2D>()},
            {"coconut still", l.coco && !l.coco->enabled()}};
}

template <>
ReferenceSet Fields<game::CaptainMary10>() {
    auto& l = testkit::LevelOf<game::CaptainMary10>();
    // The relay must sit on the digger's own object, the one that is dragged, and the digging
    // sound on the level's object, where it has no field to be checked by REF.
    return {REF(guy), REF(arm), REF(holePos), REF(holeGood), REF(holeBad),
            {"holePrefab", static_cast<bool>(l.holePrefab)},
            {"digger's relay", l.guy && l.guy->GetComponent<game::TriggerEmitter>()},
            {"the digging sound", l.gameObject()->GetComponent<engine::AudioSource>() != nullptr}};
}

template <>
ReferenceSet Fields<game::CaptainMary11>() {
    auto& l = testkit::LevelOf<game::CaptainMary11>();
    // Starts true and is only ever and-ed, so one wrong name among the five decides the row. The
    // two loops are separate because the rules for people and bats differ.
    bool named = true;
    // A braced list needs one type for its elements, which the plain pointers from get() provide;
    // they are only read here. "maryguy" passes, since "guy" may stand anywhere in the name.
    for (const auto* p : {l.maryguy.get(), l.guy1.get(), l.guy2.get()})
        named = named && p && p->gameObject()->name().find("guy") != std::string::npos;
    // A bat's name must hold "bat" and must not hold "guy": "bat1" passes, while "batguy" fails
    // because it would also match the people's test.
    for (const auto* b : {l.bat1.get(), l.bat2.get()})
        named = named && b && b->gameObject()->name().find("bat") != std::string::npos &&
                b->gameObject()->name().find("guy") == std::string::npos;
    return {REF(expAudio), REF(warning1), REF(warning2), REF(bat1), REF(bat2), REF(maryguy), REF(guy1), REF(guy2),
            REF(exp), {"people and bats named apart", named}};
}

template <>
ReferenceSet Fields<game::CaptainMary12>() {
    auto& l = testkit::LevelOf<game::CaptainMary12>();
    // Beginning with the list's own state keeps an empty list from passing, since the loop would
    // then never run.
    bool reflectors = !l.guys.empty();
    // Each sailor needs a body and at least one child; the child serves as the point where the
    // beam leaves him. Only the number of children is tested, not what they are.
    for (const auto& g : l.guys)
        reflectors = reflectors && g && g->GetComponent<engine::Rigidbody2D>() && g->transform()->childCount() > 0;
    // The three result buffers must have exactly four entries each. The first glass is found by
    // its object's name, unlike glass2, which is a field, so renaming "glass1" in the scene breaks
    // this row.
    return {REF(hatAudio), REF(lightAudio), REF(refl1), REF(refl2), REF(refl3), LIST(hats, 1), LIST(guys, 1),
            REF(glass2), {"buffers of four", l.res.size() == 4 && l.res2.size() == 4 && l.res3.size() == 4},
            {"reflectors with bodies and a start point", reflectors},
            {"the glass", engine::GameObject::Find("glass1") != nullptr}};
}

template <>
ReferenceSet Fields<game::CaptainMary13>() {
    auto& l = testkit::LevelOf<game::CaptainMary13>();
    // Only fields are checked for this level; what their objects carry, such as colliders or
    // drags, is not covered by a row.
    return {REF(batAudio), REF(fallAudio), REF(button), REF(shakeDetector), REF(left),  REF(right),
            REF(leftPos),  REF(rightPos),  REF(spider1), REF(spider2),      REF(front), LIST(face1, 1),
            LIST(face2, 1), REF(guy)};
}

template <>
ReferenceSet Fields<game::CaptainMary14>() {
    auto& l = testkit::LevelOf<game::CaptainMary14>();
    // True only if the ring is set, carries a RotateableItem and that item has its button. The &&
    // makes a plain bool of whatever btn() returns, so the three results can be joined in one row.
    auto turns = [](const engine::Ref<engine::Transform>& ring) {
        return ring && ring->GetComponent<game::RotateableItem>() && ring->GetComponent<game::RotateableItem>()->btn();
    };
    // The piece is looked up by the one-letter name "t" and not through a field; t2 is a field and
    // is checked as one.
    return {REF(openAudio), REF(rotateAudio), REF(hole),  REF(t2),
            REF(ring1),     REF(ring2),       REF(ring3), LIST(face1, 1),
            LIST(face2, 1), {"rings turn under a press", turns(l.ring1) && turns(l.ring2) && turns(l.ring3)},
            {"the piece is named t", static_cast<bool>(engine::GameObject::Find("t"))}};
}

template <>
ReferenceSet Fields<game::CaptainMary15>() {
    auto& l = testkit::LevelOf<game::CaptainMary15>();
    // Asks for an image on the torch itself and at least one child, which stands for the flame;
    // whether that child is active or lit is not asked.
    auto flame = [](const engine::Ref<game::TriggerEmitter>& torch) {
        return torch && torch->GetComponent<engine::Image>() && torch->transform()->childCount() > 0;
    };
    // The first torch must be a direct child of the dragged hand, so that it travels with it. A
    // torch placed one level deeper would fail, as its parent would then be another transform.
    return {REF(torch1), REF(torch2), REF(torch3), REF(on), REF(off), REF(draggableItem), REF(bg),
            {"torches with images and flames", flame(l.torch1) && flame(l.torch2) && flame(l.torch3)},
            {"the first torch in the hand",
             l.torch1 && l.draggableItem && l.torch1->transform()->parent() == l.draggableItem->transform()}};
}

template <>
ReferenceSet Fields<game::CaptainMary16>() {
    auto& l = testkit::LevelOf<game::CaptainMary16>();
    // Exactly three walkers, each with a relay; a null entry or a fourth walker makes the row
    // false.
    bool walkers = l.guys.size() == 3;
    for (const auto& g : l.guys) walkers = walkers && g && g->GetComponent<game::TriggerEmitter>();
    // The two flag lists must be as long as the list of walkers, one flag in each per walker. The
    // row reads their lengths and not their values.
    return {REF(blipAudio),       REF(batAudio),  REF(spiderFallAudio), REF(guyFallAudio),   REF(rocksFallAudio),
            {"three walkers", walkers},           REF(fallingRock),     REF(fallingRockTarget), REF(spider1),
            LIST(spider2, 1),     LIST(rocks, 1), REF(crack),           REF(broken),          REF(guy2),
            {"three flags each", l.finished.size() == 3 && l.isTouching.size() == 3},
            {"the boulder's image", l.fallingRock && l.fallingRock->GetComponent<engine::Image>()}};
}

template <>
ReferenceSet Fields<game::CaptainMary17>() {
    auto& l = testkit::LevelOf<game::CaptainMary17>();
    // The bullet's name is asked of the prefab reference itself, as no bullet has been made yet.
    // The search heeds case: "MaryBullet" would pass, "bullet" would not. The legs must have box
    // colliders in particular, not just a Collider2D of another shape.
    return {REF(legAudio), REF(expAudio), REF(bulletAudio), REF(expPrefab), REF(batPrefab), REF(spiderPrefab),
            REF(bulletPrefab), REF(bulletPos), REF(legL), REF(legR), REF(gun), REF(mary),
            {"legs with boxes", l.legL && l.legR && l.legL->GetComponent<engine::BoxCollider2D>() &&
                                    l.legR->GetComponent<engine::BoxCollider2D>()},
            {"the gun's drag", l.gun && l.gun->GetComponent<game::DraggableItem>()},
            {"the bullet named for its hits", l.bulletPrefab.name().find("Bullet") != std::string::npos}};
}

template <>
ReferenceSet Fields<game::CaptainMary18>() {
    auto& l = testkit::LevelOf<game::CaptainMary18>();
    // The AudioSource is sought through the level component, that is, on the level's own object.
    // The animator has to be present and disabled: an enabled one would start the jump without
    // waiting for the tap.
    return {REF(disappearAudio), REF(falAudio),      REF(mary),          REF(anim),          REF(corr1),
            REF(corr2),          REF(wrong3),        REF(wrong4),        REF(corr1Snapped),  REF(corr2Snapped),
            REF(wrong3Snapped),  REF(wrong4Snapped), LIST(items, 4),
            {"the outcome's sound", static_cast<bool>(l.GetComponent<engine::AudioSource>())},
            {"the jump waits for the tap", l.anim && !l.anim->enabled()}};
}

template <>
ReferenceSet Fields<game::CaptainMary19>() {
    auto& l = testkit::LevelOf<game::CaptainMary19>();
    // Four swipe options are the least, and more are accepted; the directions are not compared.
    // The tiles and rings are checked only for being there at all, so a single entry in each list
    // is enough.
    return {REF(expAudio), REF(winAudio), REF(changeAudio), REF(slideAudio), LIST(posesArray, 16), REF(mary),
            REF(blue), REF(red), REF(brown), REF(expPrefab), REF(exp2Prefab), REF(maryI), REF(end),
            {"four ways to swipe", l.mary && l.mary->swipeOptions.size() >= 4},
            {"coloured tiles and rings", !l.reds.empty() && !l.browns.empty() && !l.redCircles.empty()}};
}

template <>
ReferenceSet Fields<game::CaptainMary20>() {
    auto& l = testkit::LevelOf<game::CaptainMary20>();
    // Gives null both for an unset item and for one without a drag component, so the rows below
    // need a single test before they ask whether the drag is enabled.
    auto drag = [](const engine::Ref<game::TriggerEmitter>& item) {
        return item ? item->GetComponent<game::DraggableItem>() : nullptr;
    };
    // At the start only the eye patch can be dragged; the hat and the neck piece have their drags
    // but switched off. The muzzle must be a direct child of the arm, so that it follows the arm's
    // movement and turning.
    return {REF(ghostAudio), REF(openAudio), REF(fallAudio), REF(bulletAudio), REF(bulletPrefab), REF(arm),
            REF(hat),        REF(eyePatch),  REF(neck),      REF(chestClosed), REF(chestOpen),    REF(ghost),
            REF(maryBody),   REF(button),    REF(face1),     REF(face2),       REF(face3),        REF(bulletPos),
            {"the pieces start out of reach", drag(l.hat) && !drag(l.hat)->enabled() && drag(l.neck) &&
                                                   !drag(l.neck)->enabled()},
            {"the eye patch at hand", drag(l.eyePatch) && drag(l.eyePatch)->enabled()},
            {"the muzzle on the arm", l.bulletPos && l.arm && l.bulletPos->parent() == l.arm.get()}};
}

// Each level scene sets what its level reads, once the level has started.
TEST_F(CaptainMaryLevelTest, EverySceneSetsItsReferences) {
    const auto open = [&](int level) {
        Open(level);
        // Open has already run one frame, so the rows are read three frames in. Rows about a
        // starting state, such as "coconut still", therefore also show that the level's start has
        // not changed it.
        h.Steps(2);
    };
    // The functions are handed over uncalled, since each must run while its own level is open. No
    // level numbers go with them: the place in the list stands for the level, the first being
    // level 1, so a new entry has to keep the order.
    testkit::ExpectScenesSetTheirReferences(
        {Fields<game::CaptainMary1>, Fields<game::CaptainMary2>, Fields<game::CaptainMary3>,
         Fields<game::CaptainMary4>, Fields<game::CaptainMary5>, Fields<game::CaptainMary6>,
         Fields<game::CaptainMary7>, Fields<game::CaptainMary8>, Fields<game::CaptainMary9>,
         Fields<game::CaptainMary10>, Fields<game::CaptainMary11>, Fields<game::CaptainMary12>,
         Fields<game::CaptainMary13>, Fields<game::CaptainMary14>, Fields<game::CaptainMary15>,
         Fields<game::CaptainMary16>, Fields<game::CaptainMary17>, Fields<game::CaptainMary18>,
         Fields<game::CaptainMary19>, Fields<game::CaptainMary20>},
        open);
}

}  // namespace
