// What every level of the story relies on, one row per level: the fields each actor reads, once
// the level has started.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/FitnessWithBubba/BroccoliActor.h"
#include "stories/FitnessWithBubba/BubbaTiredActor.h"
#include "stories/FitnessWithBubba/BubbaWeightCutActor.h"
#include "stories/FitnessWithBubba/ChickenMeatActor.h"
#include "stories/FitnessWithBubba/ClockActor.h"
#include "stories/FitnessWithBubba/CookHatActor.h"
#include "stories/FitnessWithBubba/CookKnifeActor.h"
#include "stories/FitnessWithBubba/DonutActor.h"
#include "stories/FitnessWithBubba/EBikeActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/GroundActor.h"
#include "stories/FitnessWithBubba/NeckDeviceActor.h"
#include "stories/FitnessWithBubba/NeedleActor.h"
#include "stories/FitnessWithBubba/PhotoMachineActor.h"
#include "stories/FitnessWithBubba/PrinterOutputActor.h"
#include "stories/FitnessWithBubba/RollerActor.h"
#include "stories/FitnessWithBubba/TreadMillAnchorActor.h"
#include "stories/FitnessWithBubba/TreadMillerSpeedButtonActor.h"
#include "testkit/SceneReferences.h"

namespace {

using fitnesswithbubbatest::FitnessWithBubbaLevelTest;
using fitnesswithbubbatest::HasTarget;
using testkit::Append;
using testkit::LevelOf;
using testkit::ReferenceSet;
namespace fwb = game::fitnesswithbubba;

// Builds the rows for the photo level and returns them without asserting anything, so the test
// decides what to do with them. An actor gets its own block because the bare field names in REF
// resolve through a local called l, and two actors in one scope would clash.
ReferenceSet Level1() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::PhotoMachineActor>();
        // The photo's touch component is looked up only when printerOutput is set. With the
        // reference missing, photo is null and the rows below come out false instead of the lookup
        // going through a null object.
        auto* photo = l.printerOutput ? l.printerOutput->GetComponent<game::InteractibleObjectActor>() : nullptr;
        // Beyond the references, the photo has to start with interactable off. A photo without the
        // touch component fails that same row, since the pointer is tested before the flag.
        Append(r, {REF(flashImage), REF(printerOutput), REF(relatedLevelTaskOfficer), REF(audioSource), REF(printerAudio),
                {"machine's target", HasTarget(l)},
                {"the photo starts held in the machine", photo && !photo->interactable},
                {"the photo has a rectangle", l.printerOutput && l.printerOutput->rectTransform()}});
    }
    {
        // The printed photo is a second actor with a drop target of its own, so HasTarget is asked
        // once for the machine and once for the photo.
        auto& l = LevelOf<fwb::PrinterOutputActor>();
        Append(r, {REF(pictureBubbaHead), REF(printerOutputImage), REF(bubbaSitting), REF(bubbaStanding),
                REF(bubbaHeadScene1_2), REF(bubbaHeadScene3), REF(bubbaStandingTargetPos), REF(cindySadMouth),
                REF(cindyHappyMouth), REF(cindyArm1), REF(cindyArm2), REF(cindyHead1), REF(cindyHead2),
                REF(photoStick), REF(bubbaHaah), REF(bubbaWow), {"photo's target", HasTarget(l)}});
    }
    return r;
}

// Covers two steps that depend on each other: the needle actor holds the neck device's touch
// component, and the neck device actor points back through relatedNeedleActor. Both directions are
// checked.
ReferenceSet Level2() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::NeedleActor>();
        // The last row checks a starting state and not just a link: the neck device must be
        // present and not yet touchable. A device that could be dragged from the start would fail
        // here even with its reference set.
        Append(r, {REF(relatedLevelTaskOfficer), REF(interactibleObjectActor), REF(needle), REF(vet), REF(vetLeftArm),
                REF(vetRightArm), REF(dogNeedlePoint), REF(neckDeviceVet), REF(neckDeviceDogFront), REF(neckDeviceDogBack),
                REF(needlePoint1), REF(needlePoint2), REF(vetMovePoint), REF(bubba), REF(cindy), REF(bubbaBackArm),
                REF(chair), REF(cindyFrontArmBottom), REF(cindyFrontArmBottomFake), REF(neckDeviceInteractible),
                REF(bubbaGreedyAudio), REF(cindySufferAudio), REF(needleInjectionAudio), REF(neckDeviceAudio),
                {"needle's target", HasTarget(l)},
                {"the neck device waits for the vet", l.neckDeviceInteractible && !l.neckDeviceInteractible->interactable}});
    }
    {
        auto& l = LevelOf<fwb::NeckDeviceActor>();
        // The anchor row compares addresses. An anchor field that points at the device's own
        // transform counts as set for REF, yet fails here because the anchor has to be a separate
        // transform.
        Append(r, {REF(interactibleObjectActor), REF(neckDevice), REF(neckDeviceAddition), REF(bubbaNeckDeviceFront),
                REF(bubbaNectDeviceBack), REF(cindyStruggleMouth), REF(cindyHappyMouth), REF(cindyStruggleEyes),
                REF(cindyHappyEyes), REF(bubbaTears), REF(bubbaMouthHungry), REF(bubbaMouthSad),
                REF(neckDeviceFrontDeviceAnchor), REF(relatedNeedleActor), REF(neckDeviceAudio), REF(bubbaSadAudio),
                REF(firstParent), {"device's target", HasTarget(l)},
                {"the front anchor is not the device itself", l.neckDeviceFrontDeviceAnchor.get() != l.transform()}});
    }
    return r;
}

// The chicken is looked up as a single actor, while the broccoli comes in pieces and is walked in
// a loop.
ReferenceSet Level3() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::ChickenMeatActor>();
        Append(r, {REF(bubbaHead1), REF(bubbaHead2), LIST(nextInteractibles, 1), REF(chickenAudio),
                {"chicken's target", HasTarget(l)}});
        // Starts true and can only fall to false, so one wrong entry spoils the row whatever its
        // place in the list. An empty list leaves it true; the length is the business of the LIST
        // row above.
        bool allBroccoli = true;
        // The order of the tests matters: a null entry stops the chain before GetComponent is
        // called on it. For two entries, one with a BroccoliActor and one without, the result is
        // true, then false.
        for (const auto& next : l.nextInteractibles) allBroccoli = allBroccoli && next && next->GetComponent<fwb::BroccoliActor>();
        r.push_back({"the chicken frees broccoli only", allBroccoli});
    }
    // Every piece found adds the full set of rows. With three pieces the same names appear three
    // times, and one piece with a missing field is enough for a false row.
    for (auto* piece : engine::FindObjectsOfType<fwb::BroccoliActor>()) {
        auto& l = *piece;
        Append(r, {REF(bubbaHungryMouth), REF(bubbaMouthO), REF(bubbaMouthAngry), REF(bubbaReliefedEye), REF(bubbaShockedEye),
                REF(bubbaAngryEye), REF(bubbareliefedEyeBrow), REF(bubbaShockedEyeBrow), REF(bubbaAngryEyeBrow),
                REF(bubbaBeard1), REF(bubbaBeard2), REF(bubbaHead), REF(bubbaArm), REF(armRef1), REF(armRef2), REF(cindy),
                REF(cindyHead1), REF(cindyHead2), REF(plate), REF(pitcher), REF(glass), REF(plateEndPoint),
                REF(pitcherEndPoint), REF(glassEndPoint), REF(meatBox), REF(meatBoxNewParent), REF(bubbaWhirrAudio),
                REF(bubbaYummyAudio), {"broccoli's target", HasTarget(l)}});
    }
    return r;
}

// This level has a single kind of actor, repeated per donut piece, so there is no LevelOf lookup
// and the rows come from the loop alone.
ReferenceSet Level4() {
    ReferenceSet r;
    for (auto* piece : engine::FindObjectsOfType<fwb::DonutActor>()) {
        auto& l = *piece;
        Append(r, {REF(targetDonut), REF(donutImage), REF(bubbaHead1), REF(bubbaHead2), REF(armFrontAnchor),
                REF(armFrontAnchorFake), REF(armFrontAnchorRef), REF(donutEatingReference), REF(bubbaMouth),
                REF(riseUpAudio), REF(bubbaYummyAudio), {"piece's target", HasTarget(l)}});
    }
    return r;
}

// The hat step comes before the knife step, and the link between them is checked from the knife's
// side, where both actors are at hand.
ReferenceSet Level5() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::CookHatActor>();
        Append(r, {REF(hat), REF(longHat), REF(mouth1), REF(mouth2), REF(heartEye1), REF(heartEye2), REF(nextInteractible),
                REF(smoke1), REF(smoke2), REF(smoke3), REF(smoke1Ref1), REF(smoke1Ref2), REF(smoke2Ref1), REF(smoke2Ref2),
                REF(smoke3Ref1), REF(smoke3Ref2), REF(hatSlideAudio)});
    }
    {
        auto& l = LevelOf<fwb::CookKnifeActor>();
        // The last row ties the two actors together: the object the hat frees must be the very one
        // the knife is dragged by, and it must start untouchable. Pointing the hat at another
        // object fails the comparison even if that object is valid.
        Append(r, {REF(cook), REF(knife), REF(knifeArm), REF(arm), REF(bubba), REF(bubbaRun), REF(bubbaRef1), REF(bubbaRef2),
                REF(bubbaRunEndPos), REF(frontArm), REF(backArm), REF(frontArm1), REF(frontArm2), REF(backArm1),
                REF(backArm2), REF(bubbaHead), REF(bubbaHeadRef1), REF(bubbaHeadRef2), REF(getKnifeAudio),
                REF(bubbaGreedyAudio), {"knife's target", HasTarget(l)},
                {"the knife is the hat's to free", LevelOf<fwb::CookHatActor>().nextInteractible == l.relatedInteractableActor &&
                                                      !l.relatedInteractableActor->interactable}});
    }
    return r;
}

ReferenceSet Level6() {
    auto& l = LevelOf<fwb::BubbaTiredActor>();
    // The list is returned directly because there is just one actor. The final row turns the
    // component pointer into a bool: it asks that TouchableAgain sits on the same object as the
    // BubbaTiredActor.
    return {LIST(movePoses, 3), REF(bubbaBody), REF(bubbaFall), REF(salad), REF(saladRef), REF(cindyHead1), REF(cindyHead2),
            REF(head), REF(headRef1), REF(headRef2), REF(movingAudio), REF(crashPlateAudio), REF(bubbaSad),
            REF(relatedLevelTaskOfficer), {"Bubba takes a tap after each step", l.GetComponent<fwb::TouchableAgain>()}};
}

// Pieces of clothing are checked one by one, and then their number is set against the number of
// landing points.
ReferenceSet Level7() {
    ReferenceSet r;
    const auto pieces = engine::FindObjectsOfType<fwb::BubbaWeightCutActor>(true);
    std::size_t landings = 0;
    for (auto* piece : pieces) {
        auto& l = *piece;
        // Counts the container's children, with an unset container counting as 0 so that the
        // comparison below fails instead of crashing. The value is replaced for each piece, not
        // summed. The cast makes it comparable with pieces.size().
        landings = l.clothThrowPointContainer ? static_cast<std::size_t>(l.clothThrowPointContainer->childCount()) : 0;
        Append(r, {REF(bubbaHead1), REF(bubbaHead2), REF(cindyHead1), REF(cindyHead2), REF(cindyLeftArm1), REF(cindyLeftArm2),
                REF(cindyRightArm1), REF(cindyRightArm2), REF(clothThrowPointContainer), REF(clothToThrow), REF(displayText),
                LIST(clothsToDisable, 1), LIST(hideWhileMoving, 1), REF(dressOffAudio), REF(bubbaHappyAudio),
                {"piece's target", HasTarget(l)}});
    }
    // Five pieces need at least five landing points: five or six pass, four fail. The test for an
    // empty list is needed because with no pieces the comparison would be 0 >= 0 and pass.
    r.push_back({"a landing point for every piece", landings >= pieces.size() && !pieces.empty()});
    return r;
}

ReferenceSet Level8() {
    auto& l = LevelOf<fwb::ClockActor>();
    // The calendar lists are checked through LIST and the single objects through REF. The last row
    // asks only that the clock has a touch component, not that it is interactable at this moment.
    return {REF(relatedLevelTaskOfficer), LIST(calenderDaysList, 1), LIST(calenderDaysOList, 1), REF(bubbaArm), REF(pen),
            REF(minutes), REF(hours), REF(mouthSmile), REF(mouthLiked), REF(mouthSad), REF(eyeBrowStraight),
            REF(eyeBrowHill), REF(bubbaEye1), REF(bubbaEye2), REF(bubbaEye3), REF(cindyMouth), REF(cindyMouthSad),
            REF(cindyHappyMouth), REF(cindyEye1), REF(cindyEye2), REF(clockAudio), REF(markerAudio), REF(bubbaSadAudio),
            {"the clock takes touches", l.GetComponent<game::InteractibleObjectActor>() != nullptr}};
}

// The bike and the ground it frees are checked together. Changing which object the bike unlocks
// means changing the ground's relatedInteractableActor as well, or the last row fails.
ReferenceSet Level9() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::EBikeActor>();
        // The duration row is a strict comparison: road lines at 2 and buildings at 5 pass, while
        // equal durations fail. The nearer road lines must finish their loop sooner than the
        // buildings.
        Append(r, {REF(targetPos), REF(eBikeEndPoint), REF(roadLine1), REF(roadLine2), REF(roadLineStartPoint),
                REF(roadLineEndPoint), REF(building1), REF(building2), REF(buildingStartPoint), REF(buildingEndPoint),
                REF(wheel1), REF(wheel2), REF(frontLegRef1), REF(frontLegRef2), REF(backLegRef1), REF(backLegRef2),
                REF(bubbaHead1), REF(bubbaHead2), REF(bubbaFrontLeg), REF(bubbaBackLeg), REF(nextInteractableObject),
                REF(eBikeAudio), REF(batteryAudio), REF(bubbaHaahAudio), REF(bubbaEffortAudio), REF(relatedLevelTaskOfficer),
                {"bike's target", HasTarget(l)},
                {"the road lines loop before the buildings", l.roadLineMoveDuration < l.buildingMoveDuration}});
    }
    {
        auto& l = LevelOf<fwb::GroundActor>();
        // The target angle must lie strictly between the two limits the actor itself declares, so
        // a target equal to either limit fails. Using the actor's constants keeps this check in
        // step when the tilt range changes.
        Append(r, {REF(groundAnchor), REF(sweatingContainer), REF(bubbaHead2), REF(bubbaHead3), REF(eBikeActor),
                REF(slideWhistAudio), REF(relatedLevelTaskOfficer),
                {"a target within the tilt", l.targetAngle > fwb::GroundActor::kLowestAngle &&
                                                 l.targetAngle < fwb::GroundActor::kHighestAngle},
                {"the ground is the bike's to free", LevelOf<fwb::EBikeActor>().nextInteractableObject == l.relatedInteractableActor}});
    }
    return r;
}

ReferenceSet Level10() {
    ReferenceSet r;
    // Summed over all rollers and judged after the loop, since no single roller can tell whether
    // it is the only one driving the body.
    int bodyMovers = 0;
    for (auto* roller : engine::FindObjectsOfType<fwb::RollerActor>()) {
        auto& l = *roller;
        // A roller counts when its rollerBodyMover is itself. If two rollers both name the first,
        // the sum is 1 + 0 = 1; if each names itself, it is 2 and the check below fails.
        bodyMovers += l.rollerBodyMover.get() == roller ? 1 : 0;
        // The task code is compared as exact text, so renaming it in the scene breaks this row.
        // The related actor is tested first because the code is read through it.
        Append(r, {REF(targetPos), REF(relatedLeg), REF(relatedLegRollerOff), REF(bubba), REF(bubbaRollPos1), REF(bubbaRollPos2),
                REF(bubbaRunPos1), REF(bubbaRunPos2), REF(treadMillLineContainer), REF(leg1), REF(leg2), REF(arm1), REF(arm2),
                REF(legRun1), REF(legRun2), REF(leg2Run1), REF(leg2Run2), REF(arm1Ref1), REF(arm1Ref2), REF(arm2Ref1),
                REF(arm2Ref2), REF(bubbaHead1), REF(bubbaHead2), REF(cindyHead1), REF(cindyHead2), REF(rollerBodyMover),
                REF(nextInteractable), REF(treadMillerSpeedButtonActor), REF(rollerOutAudio), REF(bubbaRunAudio),
                {"roller's target", HasTarget(l)},
                {"the roller's code is the one the rollers count",
                 l.relatedInteractableActor && l.relatedInteractableActor->taskCode == "Roller"}});
    }
    r.push_back({"one roller drives the body", bodyMovers == 1});
    {
        auto& l = LevelOf<fwb::TreadMillAnchorActor>();
        // The anchor refers to both rollers by separate fields, so each of them gets its own row
        // here besides the rows from the loop.
        Append(r, {REF(roller1), REF(roller2), REF(slideAudio), REF(relatedLevelTaskOfficer), {"anchor's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<fwb::TreadMillerSpeedButtonActor>();
        Append(r, {REF(lightOff), REF(lightON), REF(bubbaHead2), REF(bubbaHead3), REF(cindyHead2), REF(cindyHead3),
                REF(sweatingContainer), REF(greenContainer), REF(yellowContainer), REF(orangeContainer), REF(redContainer),
                REF(speedUpAudio)});
    }
    return r;
}

// The functions carry no level number, so their place in this list is what ties them to a scene; a
// new level's function has to go in at its own position. Open is handed over as a callback because
// it belongs to the fixture.
TEST_F(FitnessWithBubbaLevelTest, EverySceneSetsItsReferences) {
    testkit::ExpectScenesSetTheirReferences({Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10}, [&](int level) { Open(level); });
}

}  // namespace
