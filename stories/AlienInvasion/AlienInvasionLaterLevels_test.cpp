// What every level from 11 on relies on, one row per level: the fields each actor reads, once the
// level has started.
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/RectTransform.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"
#include "stories/AlienInvasion/AlienInvasion11_CarActor.h"
#include "stories/AlienInvasion/AlienInvasion11_OilDrumActor.h"
#include "stories/AlienInvasion/AlienInvasion11_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion11_SmithsCarActor.h"
#include "stories/AlienInvasion/AlienInvasion12_CarActor.h"
#include "stories/AlienInvasion/AlienInvasion12_HumanActor.h"
#include "stories/AlienInvasion/AlienInvasion12_LampActor.h"
#include "stories/AlienInvasion/AlienInvasion12_PedalActor.h"
#include "stories/AlienInvasion/AlienInvasion13_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion13_InnocentHumanActor.h"
#include "stories/AlienInvasion/AlienInvasion13_MoneyActor.h"
#include "stories/AlienInvasion/AlienInvasion13_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion14_FlyOfficer.h"
#include "stories/AlienInvasion/AlienInvasion14_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion14_TreeActor.h"
#include "stories/AlienInvasion/AlienInvasion14_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion14_UfoLevelProcessOfficer.h"
#include "stories/AlienInvasion/AlienInvasion15_ButtonActor.h"
#include "stories/AlienInvasion/AlienInvasion15_LidActor.h"
#include "stories/AlienInvasion/AlienInvasion16_LaserActor.h"
#include "stories/AlienInvasion/AlienInvasion16_SmithsUfoActor.h"
#include "stories/AlienInvasion/AlienInvasion16_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion17_HelicopterActor.h"
#include "stories/AlienInvasion/AlienInvasion17_LaserActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SmithsUfoActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SmokeActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SpaceShipActor.h"
#include "stories/AlienInvasion/AlienInvasion18_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion18_BoardActor.h"
#include "stories/AlienInvasion/AlienInvasion18_CardActor.h"
#include "stories/AlienInvasion/AlienInvasion18_DoorActor.h"
#include "stories/AlienInvasion/AlienInvasion18_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion19_BatteryActor.h"
#include "stories/AlienInvasion/AlienInvasion19_GeneratorActor.h"
#include "stories/AlienInvasion/AlienInvasion19_HandleActor.h"
#include "stories/AlienInvasion/AlienInvasion19_PanelActor.h"
#include "stories/AlienInvasion/AlienInvasion19_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion20_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion20_FallingRockActor.h"
#include "stories/AlienInvasion/AlienInvasion20_FireActor.h"
#include "stories/AlienInvasion/AlienInvasion20_HammerActor.h"
#include "stories/AlienInvasion/AlienInvasion20_HoleActor.h"
#include "stories/AlienInvasion/AlienInvasion20_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion20_UfoActor.h"
#include "stories/AlienInvasion/AlineInvasion15_JoystickActor.h"
#include "testkit/SceneReferences.h"

namespace {

using testkit::Append;
using testkit::ReferenceSet;

using AlienLevelTest = alientest::AlienInvasionLevelTest;

// The level's one actor of the type, shown or not yet shown.
template <class A>
A& Of() {
    // The true argument takes in inactive objects, which matters for actors that a level reveals
    // later. If the scene holds several, the first one found is used and nothing is reported; a
    // type that must occur a fixed number of times goes through AddEach instead.
    auto all = engine::FindObjectsOfType<A>(true);
    // Calling front() on an empty result would be undefined, so a level that was not opened, or
    // that lacks the actor, ends in an exception here.
    if (all.empty()) throw std::logic_error("the level is not open");
    return *all.front();
}

// Every actor of the type, each with the fields of `check`.
template <class A, class Check>
void AddEach(ReferenceSet& to, const char* what, size_t count, Check check) {
    auto all = engine::FindObjectsOfType<A>(true);
    // The count is a row of its own and comes first, so a wrong number does not stop the check.
    // With one joystick found where 2 are expected, this row is false and the fields of the one
    // found still follow; with none found, it is the only row.
    to.push_back({what, all.size() == count});
    for (A* a : all) Append(to, check(*a));
}

// The actor's own touchable (and its task code, where it reports one).
template <class A>
bool Touchable(const A& l) {
    // Tests the pointer alone. Rows about the task code, the target or the officer put this call
    // in front of their && so that a missing touchable makes the row false before anything is read
    // through the null pointer.
    return l.relatedInteractableActor != nullptr;
}

// Each LevelNN function reads the scene that is open at the moment, so its level has to be opened
// first. The blocks give each actor a scope of its own, which lets every one be called l; REF and
// LIST are handed only the field's name, so the actor must keep that name.
ReferenceSet Level11() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion11_CarActor>();
        Append(r, {REF(stopPosRef), REF(gonePosRef), REF(fuelLidOff), REF(fuelLidOn), REF(oilDrumActor), REF(carLoopSound),
                REF(stopTheCarSound), REF(relatedLevelTaskOfficer), {"car's touchable", Touchable(l)}});
    }
    {
        auto& l = Of<game::AlienInvasion11_OilDrumActor>();
        // The target is compared with the object of fuelTakeRef, not just tested for presence. The
        // drum also has a fuelGiveRef, and a drum that started out aimed there would have a target
        // and still be wrong.
        Append(r, {REF(appearRef), REF(fuelTakeRef), REF(fuelGiveRef), REF(fuelTakeImage), REF(fuelGiveImage), REF(carActor),
                REF(smithCarActor), REF(smithActor), REF(fuelSound),
                {"drum's first target at the car", Touchable(l) && l.relatedInteractableActor->targetObject.get() ==
                                                                         l.fuelTakeRef->gameObject()},
                {"drum's task code", Touchable(l) && !l.relatedInteractableActor->taskCode.empty()}});
    }
    {
        auto& l = Of<game::AlienInvasion11_SmithActor>();
        Append(r, {REF(smithBottomRef), REF(smithSlideTresholdRef), REF(hand1), REF(hand2), REF(hand3), REF(face1),
                REF(face2), REF(car1Actor), {"Smith's touchable", Touchable(l)}});
    }
    {
        // This level has two cars, and both blocks label a row "car's touchable": the one in the
        // first block belongs to AlienInvasion11_CarActor, this one to
        // AlienInvasion11_SmithsCarActor.
        auto& l = Of<game::AlienInvasion11_SmithsCarActor>();
        Append(r, {REF(fuelLid), REF(fuelLidOpen), REF(trunkLidOpenRef), REF(trunkLid), REF(vibrateRef), REF(smoke),
                REF(oilDrum), REF(trunkOpenSound), REF(carStartSound), {"car's touchable", Touchable(l)}});
    }
    return r;
}

// The car is the hub of this level: the pedal, the human and the lamp each have to hold a
// carActor, while the car's own rows cover the steering and the crash.
ReferenceSet Level12() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion12_CarActor>();
        // The last row wants targetPointRef to be a direct child of the car actor's transform,
        // since a child follows its parent's rotation. A point placed one level deeper would turn
        // as well, but would fail this row.
        Append(r, {REF(levelActor), REF(carCrash), REF(hitSign), REF(leftMax), REF(rightMax), REF(targetPointRef), REF(car),
                REF(smokes), REF(carRect), REF(wrongRunSound), REF(correctRunSound), REF(crashSound),
                REF(relatedLevelTaskOfficer), {"steering's task code", Touchable(l) && !l.relatedInteractableActor->taskCode.empty()},
                {"the target turns with the steering", l.targetPointRef && l.targetPointRef->parent() == l.transform()}});
    }
    {
        auto& l = Of<game::AlienInvasion12_PedalActor>();
        Append(r, {REF(carActor), {"pedal's touchable", Touchable(l)}});
    }
    {
        auto& l = Of<game::AlienInvasion12_HumanActor>();
        Append(r, {REF(carActor), REF(humanRect), REF(fallRef), REF(jumpRef)});
    }
    {
        auto& l = Of<game::AlienInvasion12_LampActor>();
        Append(r, {REF(carActor), REF(lampRect), REF(aliens), REF(alienLiquids), REF(fallRef)});
    }
    return r;
}

// The human and the money refer to each other through moneyActor and humanActor, and each
// direction has its own row, so a link set on one side only is caught.
ReferenceSet Level13() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion13_AlienActor>();
        Append(r, {REF(levelActor), REF(bulletRect), REF(alienRect), REF(alien), REF(ashes), REF(arm1), REF(arm2), REF(arm3),
                REF(arm4), REF(arm1Ref), REF(arm2Ref), REF(arm3Ref), REF(arm4Ref)});
    }
    {
        auto& l = Of<game::AlienInvasion13_InnocentHumanActor>();
        Append(r, {REF(levelActor), REF(standHuman), REF(bent), REF(face1), REF(face2), REF(smithFace1), REF(smithFace2),
                REF(bulletRect), REF(humanRect), REF(moneyActor), REF(humanDeadRef), REF(happyWooSound)});
    }
    {
        auto& l = Of<game::AlienInvasion13_MoneyActor>();
        // The target is only tested for presence; which object it is does not matter to this row.
        Append(r, {REF(moneyRef), REF(humanActor), {"money's target", Touchable(l) && l.relatedInteractableActor->targetObject}});
    }
    {
        auto& l = Of<game::AlienInvasion13_SmithActor>();
        Append(r, {REF(hitSign), REF(bulletTarget), REF(bullet), REF(gunShotSound), {"Smith's touchable", Touchable(l)}});
    }
    return r;
}

// Smith, the tree and the UFO's process officer are linked both ways: Smith holds the other two,
// and each of them holds a smithActor.
ReferenceSet Level14() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion14_FlyOfficer>();
        Append(r, {REF(flyRef)});
    }
    {
        auto& l = Of<game::AlienInvasion14_SmithActor>();
        // The last row reads the officer stored on the touchable, not one on the actor. It has to
        // be there already when the level has started, before any input has had a chance to set
        // it.
        Append(r, {REF(bullet), REF(hitSign), REF(bulletTarget), REF(ufoActorLevelProcess), REF(treeActor),
                LIST(smithRefList, 7), REF(smith1), REF(smithRun), REF(smithDead), REF(gunShotSound), REF(climbSound),
                {"Smith's officer before any touch",
                 Touchable(l) && l.relatedInteractableActor->relatedLevelTaskOfficer}});
    }
    {
        auto& l = Of<game::AlienInvasion14_UfoLevelProcessOfficer>();
        Append(r, {REF(levelActor), REF(brokenGlass), REF(alien1), REF(alien2), REF(smithAndAlien3), REF(laserHitSign),
                REF(laserBomb), REF(laser), REF(laserBombRef), REF(smithActor), REF(glassBreakSound), REF(laserSound)});
    }
    {
        auto& l = Of<game::AlienInvasion14_TreeActor>();
        // This row checks a starting state, not a reference: a tree that already takes input fails
        // it, and so does a tree without a touchable.
        Append(r, {REF(levelActor), REF(tree), REF(smithActor), REF(treeStretchSound),
                {"the tree waits for the shot", Touchable(l) && !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = Of<game::AlienInvasion14_UfoActor>();
        Append(r, {REF(laser), REF(laserHit)});
    }
    return r;
}

ReferenceSet Level15() {
    ReferenceSet r;
    // The lambda names its return type because a braced list of rows gives the compiler nothing to
    // deduce one from. The joystick's class is spelled AlineInvasion15, so a search for
    // AlienInvasion15 does not find it.
    AddEach<game::AlineInvasion15_JoystickActor>(r, "two joysticks", 2, [](auto& l) -> ReferenceSet {
        // The two lists differ in length, 5 images against 6 positions, so their counts must not
        // be evened out. otherJoystick is tested for presence alone; that the two joysticks point
        // at each other is not checked.
        return {LIST(levelImages, 5), LIST(levelPosTransforms, 6), REF(otherJoystick), REF(progressSound),
                REF(regressSound), REF(relatedLevelTaskOfficer),
                {"joystick's task code", Touchable(l) && !l.relatedInteractableActor->taskCode.empty()}};
    });
    {
        auto& l = Of<game::AlienInvasion15_ButtonActor>();
        Append(r, {REF(levelActor), REF(joystickActor), REF(buttonPushedRef), REF(button), REF(pushSound)});
    }
    {
        auto& l = Of<game::AlienInvasion15_LidActor>();
        Append(r, {REF(lidClosed), REF(lidOpen), REF(paper), REF(paperTargetRef)});
    }
    return r;
}

// The number of enemy UFOs stands here twice, as the length of the laser's targetUfoList and as
// the count given to AddEach. A scene with a fourth UFO needs at least the second one changed.
ReferenceSet Level16() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion16_LaserActor>();
        Append(r, {REF(levelActor), REF(hitSign), REF(laser), REF(laserEndPoint), REF(hitSignPos), REF(laserRect),
                LIST(targetUfoList, 3), LIST(laserSounds, 4), REF(relatedLevelTaskOfficer)});
    }
    {
        auto& l = Of<game::AlienInvasion16_SmithsUfoActor>();
        // One spot is enough for this row. It does not fix the number of spots, unlike the rows in
        // levels 19 and 20 that pass a count to testkit::All.
        Append(r, {REF(muzzle), REF(laserActor), {"UFO's spots", Touchable(l) && !l.relatedInteractableActor->multipleTargetObjects.empty()}});
    }
    AddEach<game::AlienInvasion16_UfoActor>(r, "three enemy UFOs", 3, [](auto& l) -> ReferenceSet {
        return {REF(smoke), REF(fallEffect), REF(muzzle), REF(fallRef)};
    });
    return r;
}

// Smith's UFO is reached from two sides, as both the helicopter and the laser need a
// smithsUfoActor and a ufoRect.
ReferenceSet Level17() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion17_HelicopterActor>();
        Append(r, {REF(bullet), REF(bulletHit), REF(bulletRect), REF(ufoRect), REF(smithsUfoActor)});
    }
    {
        auto& l = Of<game::AlienInvasion17_LaserActor>();
        Append(r, {REF(levelActor), REF(smithsUfoActor), REF(laserRect), REF(ufoRect), REF(laserBall), REF(laserBallRef),
                REF(laser), REF(laserSound)});
    }
    {
        auto& l = Of<game::AlienInvasion17_SmithsUfoActor>();
        // Two separate fields hold an officer here: REF reads the actor's own
        // relatedLevelTaskOfficer, and the row below it reads the one on the touchable. Setting
        // one does not satisfy the other.
        Append(r, {REF(damagedVisuals), REF(fallRef), REF(hitSign), REF(spaceShip), REF(ufoDamageSound),
                REF(relatedLevelTaskOfficer),
                {"UFO's officer for the failure", Touchable(l) && l.relatedInteractableActor->relatedLevelTaskOfficer},
                {"UFO's target", Touchable(l) && l.relatedInteractableActor->targetObject}});
    }
    {
        auto& l = Of<game::AlienInvasion17_SpaceShipActor>();
        Append(r, {REF(levelActor), REF(enterance), REF(ufoRepairRef), LIST(ufoList, 3), REF(queSound), REF(warSound)});
    }
    {
        auto& l = Of<game::AlienInvasion17_SmokeActor>();
        Append(r, {REF(refPoint)});
    }
    return r;
}

// The actors form a chain that the rows follow link by link: Smith holds the card, the card holds
// the door, and the door holds Smith again. The alien in turn holds both the board and Smith.
ReferenceSet Level18() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion18_SmithActor>();
        Append(r, {REF(smithDoorRef), REF(smithDeadRef), REF(smithRoomRef), REF(roomMask), REF(smithWalkRef), REF(cardActor),
                REF(smithSneaky), REF(smithDead), REF(smithNormalFace), REF(smithHappyFace), REF(walkSound),
                {"Smith's task code", Touchable(l) && !l.relatedInteractableActor->taskCode.empty()}});
    }
    {
        auto& l = Of<game::AlienInvasion18_AlienActor>();
        Append(r, {REF(levelActor), REF(detector), REF(smith), REF(laser), REF(hitSign), REF(hitSignRef), REF(boardActor),
                REF(smithActor), REF(laserSound)});
    }
    {
        auto& l = Of<game::AlienInvasion18_BoardActor>();
        Append(r, {REF(boardRef), REF(boardMoveSound), {"board's target", Touchable(l) && l.relatedInteractableActor->targetObject}});
    }
    {
        auto& l = Of<game::AlienInvasion18_CardActor>();
        // Two conditions share this row: the card must already have a target, and it must not take
        // input yet. A false result can therefore mean a missing touchable, a missing target or a
        // card that is open to touch too early.
        Append(r, {REF(doorActor), {"the card waits for Smith at the door",
                                 Touchable(l) && l.relatedInteractableActor->targetObject &&
                                     !l.relatedInteractableActor->interactable}});
    }
    {
        auto& l = Of<game::AlienInvasion18_DoorActor>();
        Append(r, {REF(levelActor), REF(door), REF(doorOpenRef), REF(smithActor), REF(openDoorSound)});
    }
    return r;
}

ReferenceSet Level19() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion19_GeneratorActor>();
        // The last row compares only the lengths of the two lists: 3 lit and 3 unlit pictures
        // pass, 3 and 2 fail. It does not check that entries at the same index belong to the same
        // lamp.
        Append(r, {REF(levelActor), LIST(lightOn, 1), LIST(lightOff, 1), REF(generatorRef), LIST(explosionImages, 5),
                REF(darkness), REF(smokes), REF(panelActor), REF(smithActor), REF(generatorLoopSound), REF(explosionSound),
                {"a lamp lit and unlit alike", l.lightOn.size() == l.lightOff.size()}});
    }
    {
        auto& l = Of<game::AlienInvasion19_PanelActor>();
        // The panel lists 3 handles and the scene must hold 3 handle actors, each with a
        // panelActor of its own; the rows do not compare the listed handles with the ones found.
        Append(r, {REF(levelActor), REF(generatorActor), LIST(handles, 3), REF(progressSound), REF(regressSound)});
    }
    AddEach<game::AlienInvasion19_HandleActor>(r, "three handles", 3, [](auto& l) -> ReferenceSet {
        return {REF(panelActor), REF(onMode), REF(offMode)};
    });
    // Both batteries are checked for the same two things that tie them together: a link to the
    // other battery and a list of 2 places to go to.
    AddEach<game::AlienInvasion19_BatteryActor>(r, "two batteries", 2, [](auto& l) -> ReferenceSet {
        return {REF(levelActor), REF(generatorActor), REF(otherBatteryActor), REF(placementSound),
                {"battery's places", Touchable(l) && testkit::All(l.relatedInteractableActor->multipleTargetObjects, 2)}};
    });
    {
        auto& l = Of<game::AlienInvasion19_SmithActor>();
        Append(r, {REF(levelActor), REF(runRef), REF(smithNormal), REF(smithRun)});
    }
    return r;
}

ReferenceSet Level20() {
    ReferenceSet r;
    {
        auto& l = Of<game::AlienInvasion20_SmithActor>();
        // Smith has 3 aliens as targets and the flame further down has 1, which together make the
        // four that AddEach counts. No row checks that the two lists name different aliens.
        Append(r, {REF(shootArm), REF(ufo), REF(runSmith), REF(standSmith), REF(hitSign), REF(meteorAmbientSound),
                REF(gunShotSound), REF(relatedLevelTaskOfficer),
                {"Smith's aliens", Touchable(l) && testkit::All(l.relatedInteractableActor->multipleTargetObjects, 3)}});
    }
    AddEach<game::AlienInvasion20_AlienActor>(r, "four aliens", 4, [](auto& l) -> ReferenceSet {
        return {REF(levelActor), REF(ufo), REF(gotShotRef), REF(ashes), REF(alien), REF(holeRect), REF(alienRect),
                REF(holeActor), REF(smithActor), REF(fireSound), REF(fallHoleSound)};
    });
    {
        auto& l = Of<game::AlienInvasion20_UfoActor>();
        // The order in competitors matters: the last entry must sit on the object that carries the
        // Smith actor, so a list with Smith first and an alien second fails. The tests for an
        // empty list and a null entry come first, because back() on an empty vector is undefined.
        Append(r, {REF(levelActor), REF(flyTarget), LIST(competitors, 2), REF(ufoFlySound),
                {"Smith last", !l.competitors.empty() && l.competitors.back() &&
                                   l.competitors.back()->gameObject()->template GetComponent<game::AlienInvasion20_SmithActor>()}});
    }
    {
        auto& l = Of<game::AlienInvasion20_FireActor>();
        Append(r, {REF(fire), {"flame's aliens", Touchable(l) && testkit::All(l.relatedInteractableActor->multipleTargetObjects, 1)}});
    }
    {
        auto& l = Of<game::AlienInvasion20_HammerActor>();
        Append(r, {REF(levelActor), REF(holeActor), REF(hammerHitRef1), REF(hammerHitRef2), REF(hammerHitRef3),
                REF(hammerLayOnTheGroundRef), REF(hitSound)});
    }
    {
        auto& l = Of<game::AlienInvasion20_HoleActor>();
        Append(r, {REF(smallCrack), REF(bigCrack), REF(holePos), REF(mask), REF(fallPos)});
    }
    // Both rocks need the full set of start, end and last positions; the count row catches a scene
    // where one of the two is gone.
    AddEach<game::AlienInvasion20_FallingRockActor>(r, "two rocks", 2, [](auto& l) -> ReferenceSet {
        return {REF(levelActor), REF(rock), REF(rockShadow), REF(rockShadowRef), REF(rockStartPosRef), REF(rockEndPosRef),
                REF(rockLastPos), REF(hitSound)};
    });
    return r;
}

TEST_F(AlienLevelTest, EveryLaterSceneSetsItsReferences) {
    // The position in this list decides which scene is opened. Counted from 1, the first entry,
    // Level11, needs scene 1 + 10 = 11 and the tenth, Level20, needs 20, so an entry that is left
    // out or moved makes those after it read the wrong level.
    testkit::ExpectScenesSetTheirReferences(
        {Level11, Level12, Level13, Level14, Level15, Level16, Level17, Level18, Level19, Level20},
        [&](int level) { Open(level + 10); });
}

}  // namespace
