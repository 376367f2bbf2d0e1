// What every level of the story relies on, one row per level: the fields each actor reads, once
// the level has started.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/officers/RootOfficer.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_IceCreamActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SewerCoverActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmokeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_BaseBallBatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_DirtActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_RatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_BaseballBatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_KeyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_RatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_AlarmActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_ScrewActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_VentActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_BombActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_CirclePathActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_GateActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_ButtonActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_DoorActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_StickerActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho7_PeopleActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_RoseActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadManActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_ClosetActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_CrossBowActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_GunActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;
using testkit::LevelOf;
using testkit::ReferenceSet;

// Appends in order and drops no duplicates. Taking `more` by value lets a caller pass a braced
// list that mixes REF rows with pairs of a label and a condition.
void Add(ReferenceSet& to, ReferenceSet more) { to.insert(to.end(), more.begin(), more.end()); }

// The drag target an actor's touchable object is dropped on.
template <class A>
bool HasTarget(const A& l) {
    // The touchable object is tested first, so an actor without one gives false instead of a read
    // through null. It works for every actor type that has a `relatedInteractableActor` with a
    // `targetObject`, which is why it is a template.
    return l.relatedInteractableActor && l.relatedInteractableActor->targetObject;
}

// Each block opens its own scope and calls its actor `l`. REF is given only a field's name, so
// that local has to keep this name here and in the levels below. Pairs in the list hold what a set
// field alone can't show, under a label that tells which condition failed.
ReferenceSet Level1() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho1_SewerCoverActor>();
        Add(r, {REF(lastPos), REF(smokeActor), REF(relatedInteractableActor)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho1_SmokeActor>();
        // The last row wants two things at once: the smell's touchable object is there and it
        // doesn't take input yet. A missing object makes the row false, just as one that already
        // takes input does.
        Add(r, {REF(smithJoeVWho1_SmithActor), REF(readyPos), REF(smellPos), {"smell's target", HasTarget(l)},
                {"the smell waits in the sewer", l.relatedInteractableActor && !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho1_SmithActor>();
        Add(r, {REF(arm1), REF(arm2), REF(smith1), REF(smith2), REF(face1), REF(face2), REF(joeActor), REF(disgust),
                REF(fallSound), REF(levelActor)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho1_JoeActor>();
        // Both fields could be set and still lead to the same ice cream. Comparing them with each
        // other catches that, which the two REF rows can't do.
        Add(r, {REF(iceCreamActor1), REF(iceCreamActor2), REF(iceCreamHoldRef), REF(joe1), REF(joe2), REF(happyFace),
                REF(scareFace), REF(eddieBaddieActor), REF(joeHappySound), REF(fallSound), REF(levelActor),
                {"two different ice creams", l.iceCreamActor1 != l.iceCreamActor2}});
    }
    // The level has several ice creams, so each one found adds its own set of rows. A search that
    // finds none would add nothing here; it is Joe's two ice cream fields above that ask for them.
    for (auto* iceCream : engine::FindObjectsOfType<game::SmithJoeVWho1_IceCreamActor>()) {
        auto& l = *iceCream;
        // The ice cream in hand is a child of the actor, so at least one child must be there.
        // `fallRef` is the one shown after the drop and has to start inactive; it is tested for
        // null before its object is asked.
        Add(r, {REF(fallRef), REF(fallParent), REF(levelActor), REF(fallHitSound),
                {"the ice cream in hand", l.transform()->childCount() > 0},
                {"the dropped one hidden", l.fallRef && !l.fallRef->gameObject()->activeSelf()}});
    }
    {
        // REF needs the member's exact spelling, hence the capital letter in `JoeActor`, here and
        // again in Level6.
        auto& l = LevelOf<game::SmithJoeVWho1_EddieBaddieActor>();
        Add(r, {REF(appearPos), REF(bullet), REF(bulletSmithTarget), REF(bulletJoeTarget), REF(smithActor),
                REF(JoeActor), REF(relatedLevelActor), REF(appearSound), REF(shootSound)});
    }
    return r;
}

ReferenceSet Level2() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho2_BaseBallBatActor>();
        Add(r, {REF(batRef1), REF(batRef2), REF(batStartRef), REF(ratActor), REF(hitSound), REF(levelActor),
                REF(relatedInteractableActor)});
    }
    // The two patches of dirt refer to each other, so the rows are gathered from each patch in
    // turn and the link is checked from both ends.
    for (auto* dirt : engine::FindObjectsOfType<game::SmithJoeVWho2_DirtActor>()) {
        auto& l = *dirt;
        // "The other one" fails when a patch names itself. A null reference would pass that
        // comparison, since null differs from `&l`, so the REF row for `otherDirtActor` is needed
        // beside it. "Both spots" wants exactly two drop targets: one or three fail.
        Add(r, {REF(ratActor), REF(levelActor), REF(stickySound), REF(otherDirtActor),
                {"the other one", l.otherDirtActor.get() != &l},
                {"both spots", l.relatedInteractableActor && l.relatedInteractableActor->multipleTargetObjects.size() == 2}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho2_RatActor>();
        Add(r, {REF(rat1), REF(rat2), REF(appearPos), REF(dirtTarget1), REF(dirtTarget2), REF(attackParent),
                REF(ratStartParent), REF(smithJoeVWho2_JoeActor), REF(smithJoeVWho2_SmithActor), REF(relatedLevelActor),
                REF(angryMouseSound), REF(eatSound)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho2_JoeActor>();
        Add(r, {REF(joe1), REF(joe2), REF(releaseSound), REF(levelActor)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho2_SmithActor>();
        Add(r, {REF(smith1), REF(smith2), REF(hitEffects), REF(rope1), REF(rope2), REF(fallRef), REF(fallSound),
                REF(standUpSound), REF(levelActor)});
    }
    return r;
}

ReferenceSet Level3() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho3_BaseballBatActor>();
        Add(r, {REF(ref1), REF(ratActor), {"bat's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho3_RatActor>();
        // The rat's two looks are its children, so at least two must exist; further children do no
        // harm. The chips' container is tested for null before its children are counted, so a
        // missing one fails the row instead of ending the test run.
        Add(r, {REF(attackRef), REF(woodStuffContainer), REF(baseballBat), REF(keyActor), REF(levelActor), REF(eatingSound),
                {"resting and gnawing looks", l.transform()->childCount() >= 2},
                {"wood chips", l.woodStuffContainer && l.woodStuffContainer->childCount() > 0}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho3_KeyActor>();
        // The key must not take input at the start of the level. The row is false both when its
        // touchable object is missing and when that object can already be used.
        Add(r, {REF(doorClosed), REF(doorOpen), REF(keyRef), REF(smithActor), REF(joeActor), REF(levelActor),
                REF(doorOpenSound), {"the key waits", l.relatedInteractableActor && !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho3_SmithActor>();
        Add(r, {REF(targetPoint)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho3_JoeActor>();
        Add(r, {REF(targetPoint), REF(face1), REF(face2), REF(tipToeSound), REF(levelActor)});
    }
    return r;
}

ReferenceSet Level4() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho4_AlarmActor>();
        Add(r, {REF(sign)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho4_BadGuyActor>();
        // The last row checks a value and not a reference: `travelDuration` has to be more than 5,
        // so exactly 5 fails as well.
        Add(r, {REF(cornerRef), REF(outRef), REF(bullet), REF(muzzle), REF(smithActor), REF(joeActor), REF(levelActor),
                REF(alarmSound), REF(shootSound), REF(tipToeWalkSound), {"a walk", l.travelDuration > 5.0f}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho4_ScrewActor>();
        // The screw can go to either vent, so its touchable object carries a list of targets and
        // not a single one, and that list must hold exactly two.
        Add(r, {REF(startRef), REF(levelActor), REF(screwSound),
                {"two vents", l.relatedInteractableActor && l.relatedInteractableActor->multipleTargetObjects.size() == 2}});
    }
    for (auto* vent : engine::FindObjectsOfType<game::SmithJoeVWho4_VentActor>()) {
        auto& l = *vent;
        // The officer sits on another object, `ventMain`, and is fetched before the rows are
        // built. Without `ventMain`, or without the component on it, `officer` is null and the row
        // that uses it turns false.
        auto* officer = l.ventMain ? l.ventMain->GetComponent<game::RootOfficer>() : nullptr;
        // With more than one vent in the level, references could be crossed between them. The
        // officer's root must therefore be this very vent's transform, not just some transform.
        // The screw poses must number exactly four, and the cover must not take input yet.
        Add(r, {REF(screwPosesContainer), REF(hideRef), REF(startPos), REF(openRef), REF(ventMain), REF(joeActor),
                REF(smithActor), REF(badGuyActor), REF(levelActor), REF(fillSound),
                {"four screws", l.screwPosesContainer && l.screwPosesContainer->childCount() == 4},
                {"the opening leads to the cover", officer && officer->root.get() == l.transform()},
                {"the cover waits", l.relatedInteractableActor && !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho4_SmithActor>();
        // The name only has to contain "Smith", with that capital: "Smith2" would pass, "smith"
        // would not. The row for Joe below works the same way.
        Add(r, {REF(smith1), REF(smith2), REF(joeActor), {"named Smith", l.gameObject()->name().find("Smith") != std::string::npos}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho4_JoeActor>();
        Add(r, {REF(joe1), REF(joe2), REF(smithActor), {"named Joe", l.gameObject()->name().find("Joe") != std::string::npos}});
    }
    return r;
}

ReferenceSet Level5() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho5_BombActor>();
        // The explosion is a child of the bomb, so one child at least is needed. The bomb can be
        // dropped on two gates, which makes its target list exactly two long.
        Add(r, {REF(levelActor), REF(bombSound), {"an explosion", l.transform()->childCount() > 0},
                {"the gates", l.relatedInteractableActor && l.relatedInteractableActor->multipleTargetObjects.size() == 2}});
    }
    // Counts over all gates, because the rule concerns the group: no single gate can tell whether
    // another one carries current too.
    int electrified = 0;
    for (auto* gate : engine::FindObjectsOfType<game::SmithJoeVWho5_GateActor>()) {
        auto& l = *gate;
        electrified += l.electrified ? 1 : 0;
        Add(r, {REF(gateRect), REF(smithActor), REF(joeActor), REF(circlePathActor), REF(electric), REF(joeOutRef),
                REF(smithOutRef), REF(electricSound), REF(tipToeWalkSound), REF(levelActor), REF(joeRect),
                {"intact and broken gates", l.transform()->childCount() >= 2}});
    }
    // Added once after the loop, when the count is complete. With two gates, one live gate gives 1
    // and passes; none gives 0 and two give 2, and both fail.
    r.push_back({"one gate with current", electrified == 1});
    {
        auto& l = LevelOf<game::SmithJoeVWho5_CirclePathActor>();
        Add(r, {REF(joe), REF(smith), REF(circleLastAccepted), REF(detectorRectTransform), REF(levelActor),
                LIST(obstacleRects, 7)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho5_SmithActor>();
        Add(r, {REF(head1), REF(head2), REF(head3)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho5_JoeActor>();
        Add(r, {REF(head1), REF(head2), REF(head3)});
    }
    return r;
}

ReferenceSet Level6() {
    ReferenceSet r;
    // Counts the buttons that start out not ready. The level needs exactly one of them, and the
    // sticker's row below relies on the same flag.
    int faulty = 0;
    for (auto* button : engine::FindObjectsOfType<game::SmithJoeVWho6_ButtonActor>()) {
        auto& l = *button;
        faulty += l.buttonReady ? 0 : 1;
        // The number of pieces depends on the button: a ready one needs exactly 2 children under
        // `brokenButton`, the faulty one exactly 4. A faulty button with 2 pieces therefore fails,
        // although all its fields are set.
        Add(r, {REF(button), REF(fallTarget), REF(buttonComplete), REF(brokenButton), REF(text), REF(doorActor),
                REF(levelActor), REF(buttonGreenSound), REF(breakSound),
                {"its pieces", l.brokenButton && l.brokenButton->transform()->childCount() == (l.buttonReady ? 2 : 4)}});
    }
    r.push_back({"one faulty button", faulty == 1});
    {
        auto& l = LevelOf<game::SmithJoeVWho6_StickerActor>();
        // The sticker must lead to a button that isn't ready. Together with the count above, which
        // allows one such button, this ties it to the faulty one.
        Add(r, {REF(buttonToFixActor), {"on the faulty one", l.buttonToFixActor && !l.buttonToFixActor->buttonReady}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho6_DoorActor>();
        Add(r, {REF(doorOpen), REF(doorClosed), REF(eddieActor), REF(levelActor), REF(doorOpenSound), LIST(buttons, 6)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho6_EddieBaddieActor>();
        Add(r, {REF(appearRef), REF(bulletSmithTarget), REF(bulletJoeTarget), REF(muzzle), REF(bullet), REF(smithActor),
                REF(JoeActor), REF(relatedLevelActor), REF(shootSound)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho6_SmithActor>();
        Add(r, {REF(smith1), REF(smith2), REF(levelActor), REF(fallSound)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho6_JoeActor>();
        Add(r, {REF(joe1), REF(joe2), REF(levelActor), REF(fallSound)});
    }
    return r;
}

// The level has one actor to look at, so its rows are returned directly as a braced list, with no
// set to collect them in.
ReferenceSet Level7() {
    auto& l = LevelOf<game::SmithJoeVWho7_PeopleActor>();
    return {REF(wallCrack), REF(levelActor), REF(breakWallSound), REF(smith), REF(joe), LIST(rotateList, 2),
            {"a first child to hide", l.transform()->childCount() > 0}};
}

ReferenceSet Level8() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho8_BruteActor>();
        Add(r, {REF(arm1), REF(arm2), REF(roseArm), REF(arm3), REF(rose), REF(face1), REF(face2), REF(bruteHitRef),
                REF(armRef1), REF(armRef2), REF(smithActor), REF(joeActor), REF(levelActor), REF(startSound),
                REF(romanticSound)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho8_RoseActor>();
        // `HasTarget` looks through the rose actor's touchable object to its drop target, two
        // steps that a REF row on the actor's own field would not cover.
        Add(r, {REF(bruteActor), {"rose's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho8_SmithActor>();
        Add(r, {REF(smith1), REF(smith2)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho8_JoeActor>();
        Add(r, {REF(joe1), REF(joe2)});
    }
    return r;
}

ReferenceSet Level9() {
    ReferenceSet r;
    // Counts the bad men marked `secondGuy`. Exactly one may carry the mark: with none nobody
    // would bring the gunmen, and with two the cue would not be unique.
    int second = 0;
    for (auto* man : engine::FindObjectsOfType<game::SmithJoeVWho9_BadManActor>()) {
        auto& l = *man;
        second += l.secondGuy ? 1 : 0;
        Add(r, {REF(targetRef), REF(deathRef), REF(deathGuy), REF(bruteActor), REF(badGuy1), REF(badGuy2)});
    }
    r.push_back({"one bad man brings the gunmen", second == 1});
    {
        auto& l = LevelOf<game::SmithJoeVWho9_BruteActor>();
        Add(r, {REF(arm1), REF(arm2), REF(armRef1), REF(armRef2), REF(levelActor), REF(startSound), REF(hitSound)});
    }
    // Counts the gunmen who aim at Smith; the others count as aiming at Joe. The rows of Smith and
    // Joe further down check the same flag from the victims' side.
    int smiths = 0;
    for (auto* gunman : engine::FindObjectsOfType<game::SmithJoeVWho9_BadGuyActor>()) {
        auto& l = *gunman;
        smiths += l.targetingSmith ? 1 : 0;
        Add(r, {REF(targetRef), REF(shootRef), REF(deathRef), REF(bullet), REF(deadFace), REF(joeActor), REF(smithActor),
                REF(levelActor), REF(appearSound), REF(shootSound), REF(fallSound)});
    }
    r.push_back({"one gunman for each", smiths == 1});
    {
        auto& l = LevelOf<game::SmithJoeVWho9_ClosetActor>();
        // Here `gun` and `crossbow` are asked for `interactable` directly, without a step through
        // `relatedInteractableActor`. One row covers both weapons: it fails if either is missing
        // or already takes input.
        Add(r, {REF(closed), REF(open), REF(gun), REF(crossbow),
                {"weapons locked in", l.gun && !l.gun->interactable && l.crossbow && !l.crossbow->interactable}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho9_GunActor>();
        Add(r, {REF(smithActor), {"gun's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho9_CrossBowActor>();
        Add(r, {REF(joeActor), {"crossbow's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho9_SmithActor>();
        // Smith's opponent must be the gunman who aims at him. A reference to Joe's gunman would
        // be set and pass its REF row, but has `targetingSmith` false and fails here.
        Add(r, {REF(refPos), REF(bullet), REF(bulletTarget), REF(arm1), REF(gunArm), REF(smith1), REF(smith2),
                REF(targetBadGuyActor), REF(levelActor), REF(shootSound),
                {"aimed at by his gunman", l.targetBadGuyActor && l.targetBadGuyActor->targetingSmith}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho9_JoeActor>();
        // The mirror of Smith's row: the flag must be false. As one gunman can't satisfy both
        // rows, Smith and Joe are sure to have different opponents.
        Add(r, {REF(crossbowArm), REF(arm1), REF(joe1), REF(joe2), REF(arrow), REF(arrowTarget), REF(targetBadGuyActor),
                REF(levelActor), REF(shootArrowSound),
                {"aimed at by his gunman", l.targetBadGuyActor && !l.targetBadGuyActor->targetingSmith}});
    }
    return r;
}

// Every actor here is looked up singly, so there are no loops and no counts over a group.
ReferenceSet Level10() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::SmithJoeVWho10_BadGuyActor>();
        Add(r, {REF(fireEffectContainer), REF(machineGun), REF(mGRef1), REF(mGRef2), REF(face1), REF(face2),
                REF(levelActor), REF(miniGunSound), REF(heySound)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho10_EddieBaddieActor>();
        // Eddie has a drop target of his own, and his first picture is a child of the actor while
        // `eddie2` is a field. The child therefore needs its own row.
        Add(r, {REF(eddie2), REF(badGuyActor), REF(bruteActor), {"Eddie's spot", HasTarget(l)},
                {"his first picture", l.transform()->childCount() > 0}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho10_BruteActor>();
        Add(r, {REF(arm), REF(armRef1), REF(armRef2), REF(leftArm1), REF(leftArm2), REF(leftArm3), REF(smithActor),
                REF(joeActor), REF(levelActor), REF(targetRef)});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho10_SmithActor>();
        Add(r, {REF(targetRef), REF(bruteActor), REF(levelActor), REF(tipToeSound), {"Smith's spot", HasTarget(l)},
                {"waits for the call", !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = LevelOf<game::SmithJoeVWho10_JoeActor>();
        Add(r, {REF(targetRef), REF(bruteActor), {"Joe's spot", HasTarget(l)},
                {"waits for the call", !l.relatedInteractableActor->interactable}});
    }
    return r;
}

TEST_F(SmithJoeVWhoLevelTest, EverySceneSetsItsReferences) {
    // The level functions are passed uncalled, because each looks up live actors and can only run
    // once its scene is open. The lambda gives the test kit the fixture's `Open` for that. Keep
    // the list in level order, with a new level's function at its own place.
    testkit::ExpectScenesSetTheirReferences({Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10}, [&](int level) { Open(level); });
}

}  // namespace
