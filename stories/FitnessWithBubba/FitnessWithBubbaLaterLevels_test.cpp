// What every level from 11 on relies on, one row per level: the fields each actor reads, once the
// level has started.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/BoxerBubbaActor.h"
#include "stories/FitnessWithBubba/BroomActor.h"
#include "stories/FitnessWithBubba/BubbaAutoEatActor.h"
#include "stories/FitnessWithBubba/BubbaFlexActor.h"
#include "stories/FitnessWithBubba/BubbaFlexArmActor.h"
#include "stories/FitnessWithBubba/CindyBoxerActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/FoodThiefActor.h"
#include "stories/FitnessWithBubba/FoodToKillActor.h"
#include "stories/FitnessWithBubba/FridgeDoorActor.h"
#include "stories/FitnessWithBubba/GlueActor.h"
#include "stories/FitnessWithBubba/HammerActor.h"
#include "stories/FitnessWithBubba/IceActor.h"
#include "stories/FitnessWithBubba/IceCreamActor.h"
#include "stories/FitnessWithBubba/OpenableDoorActor.h"
#include "stories/FitnessWithBubba/PickleActor.h"
#include "stories/FitnessWithBubba/PitcherActor.h"
#include "stories/FitnessWithBubba/ScrewDriverActor.h"
#include "stories/FitnessWithBubba/ScrewWholeActor.h"
#include "stories/FitnessWithBubba/SmashedTomatoActor.h"
#include "stories/FitnessWithBubba/WardrobeActor.h"
#include "stories/FitnessWithBubba/WardrobeDoorActor.h"
#include "testkit/SceneReferences.h"

namespace {

using fitnesswithbubbatest::FitnessWithBubbaLevelTest;
using fitnesswithbubbatest::HasTarget;
using testkit::Append;
using testkit::LevelOf;
using testkit::ReferenceSet;
namespace fwb = game::fitnesswithbubba;

// The officer the actor plays its sounds and losses through before any touch could hand it one.
bool HasOfficer(const game::InteractableObjectsActorAbstract& actor) { return static_cast<bool>(actor.relatedLevelTaskOfficer); }

// Each of these functions looks up the actors of the level that is open and returns named rows,
// one per condition. They must run after their own scene has started, because they read live
// objects.
ReferenceSet Level11() {
    ReferenceSet r;
    {
        // REF reads the field through the local named l, so each actor gets a block of its own
        // that declares l anew. Renaming it breaks the rows.
        auto& l = LevelOf<fwb::BoxerBubbaActor>();
        Append(r, {REF(sandBox), REF(bubbaPunchArm), REF(bubbaOtherArm), REF(bubbaFallAnchor), REF(hitEffect), REF(head1),
                REF(head2), REF(head3), REF(armFront1), REF(armFront2), REF(armBack1), REF(armBack2), REF(cindyHead),
                REF(cindyHeadFrontive), REF(cindyActor), REF(bubbaJumpRef1), REF(bubbaJumpRef2), REF(cindyJumpRef1),
                REF(cindyJumpRef2), REF(punchAudio), REF(bubbaDizzyAudio), REF(bubbaHappyAudio), REF(relatedInteractableActor)});
    }
    {
        auto& l = LevelOf<fwb::CindyBoxerActor>();
        // The two extra rows go beyond the fields: the linked object must exist and carry the task
        // code Cindy. The link is tested before its code is read, so a missing link gives a false
        // row and not a null access.
        Append(r, {REF(cindyFallAnchor), REF(cindyFakeArm), REF(cindyRealArm), REF(cinyRealOtherArm), REF(cindyHead),
                REF(cindyBackLeg), REF(headSandBagPos), REF(cindyMouth), REF(cindyStruggleMouth), REF(cindyEyeBrow),
                REF(cindyStruggleEyeBrow), REF(arm1Fake), REF(arm2Fake), REF(arm3FakeVictory), REF(cindyHead2Victory),
                REF(glueTargetPos), REF(glueInteractionActor), {"Cindy's target", HasTarget(l)},
                {"Cindy's code", l.relatedInteractableActor && l.relatedInteractableActor->taskCode == "Cindy"}});
    }
    {
        auto& l = LevelOf<fwb::GlueActor>();
        // Same test as for Cindy, but with the code Glue. The comparison is exact, so a change of
        // case in the scene's code fails the row.
        Append(r, {REF(gluePuddle), REF(cindyGlueDirt1), REF(cindyGlueDirt2), REF(glueAnchor), REF(glueAudio),
                {"glue's target", HasTarget(l)},
                {"the glue's code", l.relatedInteractableActor && l.relatedInteractableActor->taskCode == "Glue"}});
    }
    return r;
}

// Three actors share this level, and only the broom is held to a fixed task code here.
ReferenceSet Level12() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::BubbaFlexActor>();
        Append(r, {REF(cindyLeg), REF(cindyArmTop), REF(cindyArmBottom), REF(cindyArmStraight), REF(cindyHead),
                REF(cindyArmTopRef), REF(cindyArmBottomRef), REF(cindyHeadRef), REF(bubbaLeg), REF(bubbaLegRiseRef),
                REF(sweatingContainer), REF(bubbaHead1), REF(bubbaHead2), REF(broomInteractable),
                REF(bubbaArmInteractable), REF(legRiseAudio), REF(bubbaSweatingAudio), REF(relatedInteractableActor)});
    }
    {
        auto& l = LevelOf<fwb::BubbaFlexArmActor>();
        // The numbers are checked as well as the references. The speed may have either sign but
        // not be zero, the angle may be 20 to 80 with both ends included (80 passes, 81 fails),
        // and the tolerance must be above zero.
        Append(r, {REF(arm), REF(armFront), REF(armFrontFall), REF(armFrontFallRef), REF(bubbaFallAnchor),
                REF(bubbaFallAnchorRef), REF(bubbaFallAudio), {"a speed", l.rotationSpeed != 0.0f},
                {"a target in the range", l.targetAngle >= 20.0f && l.targetAngle <= 80.0f},
                {"a tolerance", l.acceptableDistanceToTargetAngle > 0.0f}});
    }
    {
        auto& l = LevelOf<fwb::BroomActor>();
        // As above, the code is compared only once the linked object is known to exist.
        Append(r, {REF(bubbaHead2), REF(bubbaHead3), REF(bubbaFrontArm), REF(bubbaFrontArmRef), {"broom's target", HasTarget(l)},
                {"the broom's code", l.relatedInteractableActor && l.relatedInteractableActor->taskCode == "Broom"}});
    }
    return r;
}

// The thieves form a chain through nextThief. The rows depend on a thief's place in it, so the
// loop also counts the chain's beginnings and ends for the last row.
ReferenceSet Level13() {
    ReferenceSet r;
    auto thieves = engine::FindObjectsOfType<fwb::FoodThiefActor>(true);
    int first = 0, last = 0;
    for (fwb::FoodThiefActor* thief : thieves) {
        auto& l = *thief;
        // A thief marked firstOne counts as a beginning and one without a nextThief as an end. For
        // A to B to C, with A marked, both counts come to 1.
        first += l.firstOne ? 1 : 0;
        last += l.nextThief ? 0 : 1;
        Append(r, {REF(objectMask), REF(objectToSteal), REF(bubbaStanding), REF(bubbaSitting), REF(bubbaSleepEyes),
                REF(bubbaAwakeEyes), REF(bubbaSleepMouth), REF(bubbaAwakeMouth), REF(standEyes), REF(walkEyes),
                REF(bubbaHead1), REF(bubbaHead2), REF(bubbaFridgePos), REF(fridgeDoor), REF(loadAudio),
                REF(bubbaHaahAudio), REF(fridgeAudio), {"thief's officer", HasOfficer(l)},
                {"a timer", l.animationDuration > 0.0f && l.newPadding > 0.0f}});
        // The order of these tests matters. The first thief has a successor too, so testing
        // nextThief first would ask it for the cat's fields. What remains after both tests is the
        // end of the chain, which needs the ice cream and Cindy fields.
        if (l.firstOne) Append(r, {REF(dogFace1), REF(dogFace2), REF(steakEatingPosRef), REF(dogEatAudio), {"dog's target", HasTarget(l)}});
        else if (l.nextThief) Append(r, {REF(catFace1), REF(catFace2), REF(fishEatingPosRef), REF(catEatAudio)});
        else Append(r, {REF(iceCreamFake), REF(cindyFront), REF(cindyEndPosRef), REF(cindyEatAudio), REF(cindyGigleAudio)});
    }
    // With no thieves at all the loop adds no rows, so this row is what fails then. It also fails
    // when a link is left out: if both B and C lack a successor, last is 2.
    r.push_back({"three thieves, one first and one last", thieves.size() == 3 && first == 1 && last == 1});
    return r;
}

ReferenceSet Level14() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::FridgeDoorActor>();
        Append(r, {REF(fridgeDoor), REF(ice), REF(fridgeDoorAudio)});
    }
    {
        // The pointer is dereferenced at once, so the scene must hold an IceActor.
        auto& l = *engine::FindObjectOfType<fwb::IceActor>(true);
        Append(r, {REF(pitchersIce), REF(pitcher), REF(splashAudio), {"ice's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<fwb::PitcherActor>();
        // The last row ties two actors together: the pitcher's ice must be the very object the
        // IceActor points to, not a lookalike. Two empty fields would also compare equal, but the
        // REF rows for each side catch that.
        Append(r, {REF(pitcherIce), REF(cindyMouth), REF(cindyAngryMouth), REF(cindyFrontArm1), REF(cindyFrontArm2),
                REF(cindyBackArm1), REF(cindyBackArm2), REF(bubbaHead1), REF(bubbaHead2), REF(bubbaBody),
                REF(bubbaFrontArm), LIST(waterSplashes, 1), REF(waterSplashLastContainer), REF(pitcherTargetPos),
                REF(zzz), REF(zzzRef1), REF(zzzRef2), REF(pitcher), REF(pitcherLine), REF(ices), REF(snooringAudio),
                REF(splashAudio), REF(bubbaHaahAudio), {"pitcher's target", HasTarget(l)},
                {"one ice for both", l.pitcherIce == engine::FindObjectOfType<fwb::IceActor>(true)->pitchersIce}});
    }
    return r;
}

ReferenceSet Level15() {
    ReferenceSet r;
    {
        // The drink must be the glass's first child and have an Image. Another child placed before
        // it would be tested instead. The glass and its child count are checked first, so
        // GetChild(0) is reached only when there is a child.
        auto& l = LevelOf<fwb::BubbaAutoEatActor>();
        Append(r, {REF(bubbaMouth), REF(bubbaDrinkPos1), REF(bubbaDrinkPos2), REF(armFront), REF(armBack), REF(armFron1),
                REF(armFron2), REF(armBack1), REF(armBack2), REF(pizza), REF(iceCream), REF(iceCreamTop), REF(steak),
                REF(glass), REF(chicken), REF(pizzaGarbage), REF(iceCreamGarbage), REF(steakGarbage), REF(glassGarbage),
                REF(chickenGarbage), REF(bubba1), REF(bubba2), REF(bubbaEatingAudio), REF(bubbaBurpAudio),
                {"eater's officer", HasOfficer(l)},
                {"the glass's drink", l.glass && l.glass->childCount() > 0 &&
                                          l.glass->GetChild(0)->gameObject()->GetComponent<engine::Image>()}});
    }
    // All items share one actor type, so the common rows are asked of each and the others only
    // where the item's own settings call for them. An item may meet several of these conditions
    // and collect the rows of each.
    for (auto* item : engine::FindObjectsOfType<fwb::FoodToKillActor>(true)) {
        auto& l = *item;
        Append(r, {REF(bubbaAutoEatActor), REF(bubbaMouth1), REF(bubbaMouth2), {"item's target", HasTarget(l)},
                {"item's officer", HasOfficer(l)}, {"two bounce scales", l.bounceScales.size() >= 2}});
        // Without a snap target the sound and the time are not asked for; with one, a duration of
        // zero fails.
        if (l.snapTarget) Append(r, {REF(snapAudio), {"a snap time", l.snapDuration > 0.0f}});
        if (l.chicken) Append(r, {REF(catFace1), REF(catFace2)});
        // Both kinds of coke need the whole pouring set, so either flag brings in the same rows.
        if (l.coke || l.yellowCoke)
            Append(r, {REF(cokePouringPoint), REF(garbagePoint), REF(bigGlass), REF(liquidPouring1), REF(liquidPouring2),
                    REF(filledLiquid), REF(splashAudio), REF(crossParalelInteractiveActor)});
    }
    return r;
}

// One actor covers the whole level, so the rows are returned directly. It must be the pickle with
// firstPickle set and its linked object must carry the code Pickle.
ReferenceSet Level16() {
    auto& l = LevelOf<fwb::PickleActor>();
    return {REF(relatedInteractableActor), REF(pickleModel), REF(pickleSausageModel), REF(bubbaHand), REF(bubbaBackArm),
            REF(bubbaArmEatingAnchor), REF(bubbaArmEatingAnchorRef), REF(pickleFake), REF(bubbaHead1), REF(bubbaHead2),
            REF(bubbaMouth), REF(headUpRef), REF(headDownRef), REF(pickleShakeRef1), REF(pickleShakeRef2),
            REF(bubbaSighAudio), REF(bathAudio), REF(bubbaEatAudio), {"pickle's officer", HasOfficer(l)},
            {"the first pickle", l.firstPickle}, {"pickle's target", HasTarget(l)},
            {"the pickle's code", l.relatedInteractableActor && l.relatedInteractableActor->taskCode == "Pickle"}};
}

// The hammer and the smashed tomato are checked separately, each with its own target row.
ReferenceSet Level17() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::HammerActor>();
        Append(r, {REF(bubbaForkArm), REF(forkArmRef1), REF(forkArmRef2), REF(hammerHitPosRef), REF(hammerHitPosRef1),
                REF(hammerHitPosRef2), REF(hammerEndPoint), REF(levelObjectContainer), REF(tomato), REF(smashEffect),
                REF(smashedTomato), REF(axeHitTomatoAudio), {"hammer's target", HasTarget(l)}});
    }
    {
        auto& l = *engine::FindObjectOfType<fwb::SmashedTomatoActor>(true);
        Append(r, {REF(sause), REF(bubbaHead1), REF(bubbaHead2), REF(cindyHead1), REF(cindyHead2), REF(cindyBackArm1),
                REF(cindyBackArm2), REF(cindyFrontArm1), REF(cindyFrontArm2), REF(hammerActor), REF(smashedTomatoAudio),
                REF(bubbaHappyAudio), {"sauce's target", HasTarget(l)}});
    }
    return r;
}

// The cones are linked like the thieves of level 13, but here an index on the cone says which one
// is the end.
ReferenceSet Level18() {
    ReferenceSet r;
    auto cones = engine::FindObjectsOfType<fwb::IceCreamActor>(true);
    // Counted before the loop, since an empty result would otherwise add no rows and pass
    // unnoticed.
    r.push_back({"three cones", cones.size() == 3});
    for (auto* cone : cones) {
        auto& l = *cone;
        // The chain row holds when exactly the cone with index 2 has no successor: index 1 with a
        // successor gives false == false and passes, index 1 without one gives false == true and
        // fails. The puff row checks the list's size before it reads entries 0 and 1, and each of
        // these needs at least one child.
        Append(r, {REF(smokeTargetPos), REF(iceCreamLastPos), REF(iceBall), REF(fakeTop), LIST(smokeList, 2),
                LIST(falledIceBalls, 3), LIST(bigSmokelist, 1), REF(cindyEye1), REF(cindyEye2), REF(cindyMouth1),
                REF(cindyMouth2), REF(bubbaHead1), REF(bubbaHead2), REF(smokedSeller), REF(bubbaArm), REF(plopAudio),
                REF(smokeAudio), {"cone's target", HasTarget(l)},
                {"the chain", (l.iceCreamIndex == 2) == !l.nextIceCreamActor},
                {"puffs with pictures", l.smokeList.size() >= 2 && l.smokeList[0] && l.smokeList[0]->transform()->childCount() > 0 &&
                                            l.smokeList[1] && l.smokeList[1]->transform()->childCount() > 0}});
    }
    {
        // The door is asked for its officer but not for a target.
        auto& l = LevelOf<fwb::OpenableDoorActor>();
        Append(r, {REF(door), LIST(activateInteractables, 1), REF(doorOpenAudio), {"door's officer", HasOfficer(l)}});
    }
    return r;
}

// The driver and the screw each get their own rows; relatedScrewDriverActor is the screw's link
// back to the driver.
ReferenceSet Level19() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::ScrewDriverActor>();
        Append(r, {REF(bubbaDrinkingMouth), REF(screwDriverTargetPoint), REF(screwDriverTargetPoint2), REF(screw),
                REF(screwWhole), REF(screwWholeTargetPoint1), REF(tv), REF(tvFallPos), REF(tvCrack), REF(channel),
                REF(bubbaEye1), REF(bubbaEye2), REF(bubbaEyeBrow1), REF(bubbaEyeBrow2), REF(nextInteractible),
                REF(screwingAudio), REF(bubbaDrinkAudio), REF(tvCrashAudio), {"driver's officer", HasOfficer(l)},
                {"driver's target", HasTarget(l)}});
    }
    {
        // Dereferenced without a test, so the scene must hold a ScrewWholeActor.
        auto& l = *engine::FindObjectOfType<fwb::ScrewWholeActor>(true);
        Append(r, {REF(ScrewWholeAnimPos1), REF(ScrewWholeAnimPos2), REF(cokePouring), REF(cokePool), REF(bubbaHead1),
                REF(bubbaHead2), REF(cindyEye1), REF(cindyEye2), REF(cindyMouth1), REF(cindyMouth2), REF(squirtAudio),
                REF(relatedScrewDriverActor), {"screw's target", HasTarget(l)}});
    }
    return r;
}

// The wardrobe and its door are separate actors, and neither is asked for a target or an officer
// here.
ReferenceSet Level20() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::WardrobeActor>();
        Append(r, {REF(doors), REF(nextInteractible), REF(doorOpenAudio), LIST(UIObjectsToWatch, 4)});
    }
    {
        auto& l = *engine::FindObjectOfType<fwb::WardrobeDoorActor>(true);
        // Twelve objects are listed in pairs, each followed by its Ref field. A new object of this
        // sort needs both rows, since one does not imply the other.
        Append(r, {REF(can1), REF(can1Ref), REF(can2), REF(can2Ref), REF(can3), REF(can3Ref), REF(bone1), REF(bone1Ref),
                REF(bone2), REF(bone2Ref), REF(bone3), REF(bone3Ref), REF(bone4), REF(bone4Ref), REF(waterBottle),
                REF(waterBottleRef), REF(bigBucket), REF(bigBucketRef), REF(cokeCan1), REF(cokeCan1Ref), REF(cokeCan2),
                REF(cokeCan2Ref), REF(cokeCan3), REF(cokeCan3Ref), REF(cindy1), REF(cindy2), REF(bubbaHead1),
                REF(bubbaHead2), REF(snackAudio), REF(bubbaShyAudio)});
    }
    return r;
}

TEST_F(FitnessWithBubbaLevelTest, EveryLaterSceneSetsItsReferences) {
    // The functions are passed uncalled, so that each can run once its scene is open. Their order
    // sets the level: the first entry is number 1 and opens 1 + 10 = 11, the tenth opens 20. Add
    // new levels at the end, or the later entries are checked against the wrong scene.
    testkit::ExpectScenesSetTheirReferences(
        {Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18, Level19, Level20},
        [&](int level) { Open(level + 10); });
}

}  // namespace
