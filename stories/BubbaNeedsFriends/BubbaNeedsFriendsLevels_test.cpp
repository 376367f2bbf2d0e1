// What every level of the story relies on: the fields each actor reads, one row per level, and
// the task officer links that the scenes set for every actor, once the level has started.
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/BubbaNeedsFriends/BubbaNF1Actor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"
#include "stories/BubbaNeedsFriends/NF1HeartActor.h"
#include "stories/BubbaNeedsFriends/NF2BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF2CindyActor.h"
#include "stories/BubbaNeedsFriends/NF2CindyDumbbellSideActor.h"
#include "stories/BubbaNeedsFriends/NF2DumbbellActor.h"
#include "stories/BubbaNeedsFriends/NF2ZzzAnchor.h"
#include "stories/BubbaNeedsFriends/NF3BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF3FrameActor.h"
#include "stories/BubbaNeedsFriends/NF4BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF5BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF5ZorbelActor.h"
#include "stories/BubbaNeedsFriends/Nf5HammerActor.h"
#include "stories/BubbaNeedsFriends/Nf5ZombieActor.h"
#include "stories/BubbaNeedsFriends/NF6BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF6BucketActor.h"
#include "stories/BubbaNeedsFriends/NF6LighterActor.h"
#include "stories/BubbaNeedsFriends/NF6ZombieActor.h"
#include "stories/BubbaNeedsFriends/NF7AttentionActor.h"
#include "stories/BubbaNeedsFriends/NF7BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF7RockActor.h"
#include "stories/BubbaNeedsFriends/NF7ShipActor.h"
#include "stories/BubbaNeedsFriends/NF8BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF8CannonActor.h"
#include "stories/BubbaNeedsFriends/NF8CannonBallActor.h"
#include "stories/BubbaNeedsFriends/NF8CrewActor.h"
#include "stories/BubbaNeedsFriends/NF8CrewHatActor.h"
#include "stories/BubbaNeedsFriends/NF8EyeBandActor.h"
#include "stories/BubbaNeedsFriends/NF9BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF9CannonBallActor.h"
#include "stories/BubbaNeedsFriends/NF9ClothActor.h"
#include "stories/BubbaNeedsFriends/NF10BoneActor.h"
#include "stories/BubbaNeedsFriends/NF10BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF10MaryActor.h"
#include "stories/BubbaNeedsFriends/NF10SkeletonActor.h"
#include "testkit/SceneReferences.h"

namespace {

using nftest::BubbaNeedsFriendsLevelTest;
using testkit::Append;
using testkit::LevelOf;
using testkit::ReferenceSet;

// The rows are read after the level has started, so they show what the actors really have at that
// point, including links that are filled in during the start. REF and LIST take the bare name of a
// member and find the actor through the local name `l`, which is why every block and loop below
// binds it.
ReferenceSet Level1() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::BubbaNF1Actor>();
        Append(r, {REF(heart), REF(relatedInteractableActor)});
    }
    // `hearts` counts all hearts and `last` those without a next one. Neither can be judged inside
    // the loop, so their row follows after it.
    int hearts = 0, last = 0;
    for (auto* heart : engine::FindObjectsOfType<game::NF1HeartActor>(true)) {
        auto& l = *heart;
        ++hearts;
        last += l.nextHeart ? 0 : 1;
        // The targets are compared by identity and in order. The link to the touchable object is
        // tested first and the size of exactly 2 next, so that entries 0 and 1 exist when they are
        // read; the same two targets the other way round would fail.
        Append(r, {REF(tomNormal), REF(tomAngry), REF(secretaryNormal), REF(secretaryAngry), REF(bubbaHead1),
                REF(bubbaHead2), REF(heartPiece1), REF(heartPiece2), REF(heartPiece1Ref), REF(heartPiece2Ref),
                REF(heartImage), REF(relatedInteractableActor),
                {"Tom and the secretary are the heart's targets, Tom first",
                 l.relatedInteractableActor && l.relatedInteractableActor->multipleTargetObjects.size() == 2 &&
                     l.relatedInteractableActor->multipleTargetObjects[0] == l.tomNormal &&
                     l.relatedInteractableActor->multipleTargetObjects[1] == l.secretaryNormal}});
    }
    // With two hearts, one end means that the other heart links onward. Two separate hearts would
    // give `last` 2, and two that point at each other 0, so neither passes for a chain.
    r.push_back({"two hearts in one chain", hearts == 2 && last == 1});
    return r;
}

// The drag or slide target of an actor's touchable object.
template <class A>
bool HasTarget(const A& l) {
    // The touchable object is reached through the actor's own link, so this gives false for an
    // actor whose link is unset, whatever its object holds. It suits actors that have started; one
    // that is still hidden may not have the link yet.
    return l.relatedInteractableActor && l.relatedInteractableActor->targetObject;
}

ReferenceSet Level2() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF2BubbaActor>();
        // Bubba's slide end is kept by his touchable object and not by the actor, so it needs
        // HasTarget and cannot be a REF row.
        Append(r, {REF(objectToMove), REF(bubbaHead1), REF(bubbaHead2), REF(bubbaHead3), REF(bubbaFallRef), REF(zzz),
                REF(zzzRef), {"Bubba's slide end", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::NF2CindyActor>();
        // The last row tells the two triggers apart by their flag: the front one must have
        // `frontArm` set and the back one must not. Swapping the two references in the scene
        // leaves all the REF rows true and fails only here. Each trigger is tested for null before
        // its flag is read.
        Append(r, {REF(bubbaActor), REF(frontNormalArm), REF(frontDumbArm), REF(backNormalArm), REF(backDumbArm),
                REF(cindyHead1), REF(cindyHead2), REF(cindyHead3), REF(frontRef1), REF(frontRef2), REF(backRef1),
                REF(backRef2), REF(dumbbellTriggerFront), REF(dumbbellTriggerBack), REF(relatedInteractableActor),
                {"one front and one back arm", l.dumbbellTriggerFront && l.dumbbellTriggerFront->frontArm &&
                                                   l.dumbbellTriggerBack && !l.dumbbellTriggerBack->frontArm}});
    }
    for (auto* side : engine::FindObjectsOfType<game::NF2CindyDumbbellSideActor>(true)) {
        auto& l = *side;
        // Three things must hold at once: the arm is active along with all its parents, it is
        // linked to a touchable object, and that object has its input off. An arm that was simply
        // hidden would take no taps either, but it fails the first test.
        Append(r, {REF(cindyActor), REF(relatedInteractableActor),
                {"an arm started and not taking taps", l.gameObject()->activeInHierarchy() &&
                                                           l.relatedInteractableActor &&
                                                           !l.relatedInteractableActor->interactable}});
    }
    int dumbbells = 0;
    for (auto* dumbbell : engine::FindObjectsOfType<game::NF2DumbbellActor>(true)) {
        auto& l = *dumbbell;
        ++dumbbells;
        // Any target is not enough here, it has to be Cindy. The target is a game object and
        // `cindyActor` a component, so the comparison goes through the component's game object.
        // HasTarget comes first and makes sure the link can be followed.
        Append(r, {REF(cindyActor), {"the dumbbell goes to Cindy", HasTarget(l) && l.cindyActor &&
                                      l.relatedInteractableActor->targetObject.get() == l.cindyActor->gameObject()}});
    }
    // The loop adds no rows when it finds nothing, so this count is what fails if the dumbbells
    // are gone.
    r.push_back({"two dumbbells", dumbbells == 2});
    {
        auto& l = *engine::FindObjectOfType<game::NF2ZzzAnchor>(true);
        Append(r, {REF(zzz), REF(zzzRef1), REF(zzzRef2)});
    }
    return r;
}

ReferenceSet Level3() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF3BubbaActor>();
        Append(r, {REF(objectToJump), REF(jumpReference), REF(shadow), REF(frontArm), REF(backArm), REF(frontArmRef1),
                REF(backArmRef1), REF(frontArmRef2), REF(backArmRef2), REF(head1), REF(head2), REF(head3), REF(head4),
                REF(levelObjectsContainer), REF(frameActor)});
    }
    {
        auto& l = LevelOf<game::NF3FrameActor>();
        // The rat's last row asks for a child 0 that has a child 0 itself, the body and the tail
        // that the kit's RatRunLoop expects. Without them that loop does nothing, so the rat would
        // stand still with no error to show for it.
        Append(r, {REF(cat), REF(catTired), REF(ratRun), REF(ratArrived), REF(ratRunRef1), REF(ratRunRef2), REF(tileRef1),
                REF(tileRef2), REF(thresholdPoint), REF(bubbaActor), {"the picture's slide end", HasTarget(l)},
                {"the rat's body and tail", l.ratRun && l.ratRun->childCount() > 0 &&
                                                l.ratRun->GetChild(0)->childCount() > 0}});
    }
    return r;
}

ReferenceSet Level4() {
    // One actor holds everything this level needs, so its rows are returned directly and no set is
    // built up block by block.
    auto& l = LevelOf<game::NF4BubbaActor>();
    // A reference to the sweat container says nothing about what is in it, hence the extra row
    // that wants at least one child. The rat gets the same treatment, with its body and tail
    // counted only once the rat itself is known to be set.
    return {REF(bubbaRun), REF(bubbaRef1), REF(bubbaRef2), REF(frontArm), REF(backArm), REF(frontArm1),
            REF(frontArm2), REF(backArm1), REF(backArm2), REF(frontLeg), REF(backLeg), REF(frontArmFallRef),
            REF(backArmFallRef), REF(frontLegFallRef), REF(backLegFallRef), REF(ratRun), REF(ratRunRef1),
            REF(ratRunRef2), REF(tileRef1), REF(tileRef2), REF(ratSitting), REF(ratSittingFinish), REF(building1),
            REF(building2), REF(buildingStartPoint), REF(buildingEndPoint), LIST(bubbaNextPoses, 6),
            REF(sweatingContainer), REF(fallAnchor), REF(fallAnchorRef), REF(sewerHole), REF(sewerLid),
            REF(sewerHoleRef), REF(sewerLidRef), REF(fallHoleRef), REF(relatedInteractableActor),
            {"the rat's body and tail", l.ratRun && l.ratRun->childCount() > 0 && l.ratRun->GetChild(0)->childCount() > 0},
            {"sweat drops", l.sweatingContainer && l.sweatingContainer->childCount() > 0}};
}

ReferenceSet Level5() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF5BubbaActor>();
        Append(r, {REF(objectToMove), REF(bubbaRef1), REF(frontArm), REF(backArm), REF(frontLeg), REF(backLeg),
                REF(frontArmRef1), REF(backArmRef1), REF(frontLegRef1), REF(backLegRef1), REF(head1), REF(head2),
                REF(head3), REF(sweatingContainer), REF(sweatingContainer2), REF(waterStartPoint), REF(waterEndPoint),
                REF(waterStartPoint2), REF(waterEndPoint2)});
    }
    int zorbels = 0;
    for (auto* zorbel : engine::FindObjectsOfType<game::NF5ZorbelActor>(true)) {
        auto& l = *zorbel;
        ++zorbels;
        // Each zorbel is checked against two lists of three: the zorbels it knows of, and the
        // zombies its touchable object may be dropped on.
        Append(r, {REF(bubbaActor), LIST(zorbels, 3), REF(relatedInteractableActor),
                {"the zombies are the zorbel's targets",
                 l.relatedInteractableActor && testkit::All(l.relatedInteractableActor->multipleTargetObjects, 3)}});
    }
    r.push_back({"three zorbels", zorbels == 3});
    for (auto* zombie : engine::FindObjectsOfType<game::Nf5ZombieActor>(true)) {
        auto& l = *zombie;
        Append(r, {REF(zombie1), REF(zombie2)});
    }
    {
        auto& l = LevelOf<game::Nf5HammerActor>();
        // The flag starts from the check of the list itself, so a list that fails there cannot be
        // made good by the loop. A list with no pipes fails too, though the loop would find
        // nothing wrong with it.
        bool parts = testkit::All(l.pipes, 3);
        // A pipe needs at least two children, one for its broken part and one for the strike
        // point. The entry is tested before its children are counted.
        for (const auto& pipe : l.pipes) parts = parts && pipe && pipe->childCount() >= 2;
        Append(r, {LIST(pipes, 3), LIST(pipeZorbels, 3), REF(swingRef1), REF(swingRef2),
                {"each pipe's broken part and strike point", parts},
                {"the strike points are the hammer's targets",
                 l.relatedInteractableActor && testkit::All(l.relatedInteractableActor->multipleTargetObjects, 3)}});
    }
    return r;
}

ReferenceSet Level6() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF6BucketActor>();
        // The last row is about a starting state and not a reference: `filled` must be false when
        // the level opens, since the bucket still has to be taken to its filling place.
        Append(r, {REF(bucketUnFilled), REF(bucketFilled), REF(fireTargetPos1), REF(fireTargetPos2), REF(fireTargetPos3),
                REF(fireTargetPos4), REF(bucketPourRef), LIST(waterSplashes, 1), REF(waterSplashLastContainer),
                REF(fire), REF(zombieActor), {"the bucket's filling place", HasTarget(l)},
                {"an empty bucket", !l.filled}});
    }
    // Counts the zombies that have a lighter. All zombies share one actor type, and this reference
    // is what sets the fetcher apart from the rest.
    int fetchers = 0;
    for (auto* zombie : engine::FindObjectsOfType<game::NF6ZombieActor>(true)) {
        auto& l = *zombie;
        fetchers += l.lighter ? 1 : 0;
        Append(r, {REF(zombie1), REF(zombie2), REF(bones), REF(getBurnedFire)});
        // The sign and the two poses are asked only of the zombie with the lighter; asking them of
        // all would fail zombies that have no use for them. The lighter must also hang below a
        // parent with a touchable object, and a lighter without a parent fails the row, as the
        // parent is tested before it is followed.
        if (l.lighter)
            Append(r, {REF(warningSign), REF(zombieRef1), REF(zombieRef2),
                    {"the lighter's holder", l.lighter->transform()->parent() &&
                                                 l.lighter->transform()->parent()->gameObject()
                                                     ->GetComponent<game::InteractibleObjectActor>()}});
    }
    // Because the rows above depend on a condition, they vanish if no zombie has the lighter. This
    // count catches that case with 0, and a second fetcher with 2.
    r.push_back({"one zombie fetches the lighter", fetchers == 1});
    {
        auto& l = LevelOf<game::NF6LighterActor>();
        // The lighter starts with its input off although its four targets are already in place.
        // Both are read from the same touchable object, whose link is tested first.
        Append(r, {REF(bubbaActor),
                {"four zombies to burn", l.relatedInteractableActor &&
                                             testkit::All(l.relatedInteractableActor->multipleTargetObjects, 4) &&
                                             !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = LevelOf<game::NF6BubbaActor>();
        Append(r, {REF(bubbaRef)});
    }
    return r;
}

ReferenceSet Level7() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF7AttentionActor>();
        Append(r, {REF(shipActor)});
    }
    {
        auto& l = LevelOf<game::NF7ShipActor>();
        Append(r, {REF(moveTarget), REF(sinkRef), REF(rockActor), REF(bubbaActor)});
    }
    {
        auto& l = LevelOf<game::NF7RockActor>();
        // The rock links to the ship and the ship's block above links to the rock, so the two
        // references are separate and either may be missing while the other is set.
        Append(r, {REF(uiElement1), REF(uiElement2), REF(rockBottomPoint), REF(shipActor), REF(relatedInteractableActor)});
    }
    {
        auto& l = LevelOf<game::NF7BubbaActor>();
        Append(r, {REF(frontArm), REF(backArm), REF(frontArm1), REF(frontArm2), REF(backArm1), REF(backArm2),
                REF(frontLeg), REF(backLeg), REF(frontLegRef1), REF(frontLegRef2), REF(backLegRef1), REF(backLegRef2),
                REF(frontArmClimbRef), REF(ropeRef), REF(mouthSad), REF(mouthHappy)});
    }
    return r;
}

ReferenceSet Level8() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF8BubbaActor>();
        Append(r, {REF(cannonActor), REF(eyeBand), REF(crewHat), REF(sadMaryFace), REF(happyMaryFace), REF(sadBubbaFace),
                REF(hapyBubbaFace)});
    }
    int gunners = 0;
    for (auto* crew : engine::FindObjectsOfType<game::NF8CrewActor>(true)) {
        auto& l = *crew;
        gunners += l.cannonCrew ? 1 : 0;
        // The references for falling and for the eye band are wanted from the crew members who are
        // not the gunner. The gunner adds no rows of his own and is covered by the count after the
        // loop.
        if (!l.cannonCrew)
            Append(r, {REF(crewAlmostFallRef), REF(fallRef2), REF(eyeBand), REF(eyeBandContainer), REF(eyeBandRef)});
    }
    // Exactly one crew member must have the flag. With none, every member would have been checked
    // as an ordinary one and nothing else would show that the gunner is missing.
    r.push_back({"one gunner", gunners == 1});
    {
        auto& l = LevelOf<game::NF8CannonActor>();
        Append(r, {REF(cannonAnchor), REF(cannonShootRef), REF(cannonBallActor)});
    }
    {
        auto& l = LevelOf<game::NF8CannonBallActor>();
        // The hat and the band's wearer are linked from several sides in this level. This block
        // covers the hat as the ball sees it, with the pose it is sent to, and the hat's own actor
        // is checked further down.
        Append(r, {REF(cannonBody), REF(cannonMuzzlePoint), REF(ballMoveTarget), REF(cannonBallRect), REF(crewRect),
                REF(crewHat), REF(crewHatRef), {"the cannon's loading point", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::NF8EyeBandActor>();
        Append(r, {REF(bubbaActor), {"the band goes to Bubba", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::NF8CrewHatActor>();
        Append(r, {REF(bubbaActor), {"the hat goes to Bubba", HasTarget(l)}});
    }
    return r;
}

ReferenceSet Level9() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::NF9BubbaActor>();
        Append(r, {REF(spitContainer), REF(head1), REF(head2), REF(head3)});
    }
    for (auto* ball : engine::FindObjectsOfType<game::NF9CannonBallActor>(true)) {
        auto& l = *ball;
        // Besides its target, the mouth, a ball needs a place to return to, which is also a field
        // of the touchable object. The link is tested again for that row because the rows are
        // evaluated independently of one another.
        Append(r, {REF(bubbaActor), REF(dirt), REF(spitContainer), REF(shineContainer), LIST(cleaningPoints, 1),
                {"the ball goes to the mouth", HasTarget(l)},
                {"the ball's rack", l.relatedInteractableActor && l.relatedInteractableActor->getBackPosObject}});
    }
    {
        auto& l = LevelOf<game::NF9ClothActor>();
        // The balls are not counted in their own loop, so these three targets are the row that
        // speaks for their number.
        Append(r, {REF(bubbaActor),
                {"three balls to clean",
                 l.relatedInteractableActor && testkit::All(l.relatedInteractableActor->multipleTargetObjects, 3)}});
    }
    return r;
}

ReferenceSet Level10() {
    ReferenceSet r;
    int bones = 0;
    for (auto* bone : engine::FindObjectsOfType<game::NF10BoneActor>(true)) {
        auto& l = *bone;
        ++bones;
        // The bone's target must be the same object that `refTransform` belongs to. Two different
        // places would satisfy both REF and HasTarget, yet the bone would be dropped on one and
        // have its reference at the other. The comparison needs both to be set, so it stands last.
        Append(r, {REF(skeletonActor), REF(refTransform), {"the bone's place is its target",
                                                         HasTarget(l) && l.refTransform &&
                                                             l.relatedInteractableActor->targetObject.get() ==
                                                                 l.refTransform->gameObject()}});
    }
    // The number is exact: a sixth bone fails as surely as a missing one.
    r.push_back({"five bones", bones == 5});
    {
        auto& l = LevelOf<game::NF10SkeletonActor>();
        Append(r, {REF(maryActor), REF(bubbaActor), REF(skeletonImage), LIST(smallBones, 1), REF(skull),
                REF(skullLandingRef), REF(chaseTargetPoint), REF(relatedInteractableActor)});
    }
    {
        auto& l = LevelOf<game::NF10BubbaActor>();
        Append(r, {REF(head1), REF(head2), REF(head3), REF(frontArm), REF(backArm), REF(frontArmRefStart),
                REF(backArmRefStart), REF(frontArmRef), REF(backArmRef), REF(eyeBand), REF(crewHat), REF(eyeBandRef),
                REF(crewHatRef)});
    }
    {
        auto& l = LevelOf<game::NF10MaryActor>();
        Append(r, {REF(face1), REF(face2), REF(gun), REF(gunRef), REF(arm), REF(armRef), REF(moveTarget)});
    }
    return r;
}

TEST_F(BubbaNeedsFriendsLevelTest, EverySceneSetsItsReferences) {
    // The entries are matched to scenes by their place, starting from 1, so Level1 has to come
    // first and the lambda can pass the number on unchanged.
    testkit::ExpectScenesSetTheirReferences({Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10}, [&](int level) { Open(level); });
}

// Failures and some reports go through the actor's own task officer link, which the framework
// stores only on a success: every scene sets it, on the actor and on its touchable object.
TEST_F(BubbaNeedsFriendsLevelTest, EverySceneLinksEveryActorToItsTaskOfficer) {
    // The levels come from the registered solutions and not from a list kept here, so a level that
    // gets its solution is covered without a change to this test. The numbering must have no gap:
    // if 7 had no solution, the list would end at 6.
    const std::vector<int> levels = BuiltLevels();
    // With no levels the loop would not run and the test would pass without having compared
    // anything, so it stops here.
    ASSERT_FALSE(levels.empty());
    for (int level : levels) {
        // Adds the level's number to any failure reported in this round of the loop. Without it a
        // message would name only the object, and names may repeat from level to level.
        SCOPED_TRACE(level);
        Open(level);
        // Looked up again for each level, after Open, because the officer belongs to the scene
        // that is now running.
        const game::LevelTaskOfficer* officer = &LevelOf<game::LevelTaskOfficer>();
        const auto actors = engine::FindObjectsOfType<game::InteractableObjectsActorAbstract>(true);
        // A level in which the search finds no actor would pass the loop below without a single
        // comparison.
        EXPECT_FALSE(actors.empty());
        // EXPECT, unlike ASSERT, lets the test go on, so one run names every actor that lacks its
        // link, in all the levels.
        for (auto* actor : actors)
            EXPECT_EQ(actor->relatedLevelTaskOfficer.get(), officer) << actor->gameObject()->name();
        // The touchable object has a link of its own, apart from the actor's, so a scene that sets
        // only one of the two fails in one of these loops.
        for (auto* object : engine::FindObjectsOfType<game::InteractibleObjectActor>(true))
            EXPECT_EQ(object->relatedLevelTaskOfficer.get(), officer) << object->gameObject()->name();
    }
}

}  // namespace
