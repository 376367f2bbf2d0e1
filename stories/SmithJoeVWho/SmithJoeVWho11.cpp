/*
 * Plays the level out from a single timer. Barrels only raise a counter on the door, which
 * CheckForBarrels reads once after openDelay. Then one of two chains runs: the brute lifts the
 * cover and calls the heroes to jump, ending in TriggerWin, or Eddie appears and shoots them,
 * ending in TriggerLose. Coroutines run beside the tweens, so their delays and the tween lengths
 * have to be changed together.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho11.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;
using agentbubba::MoveTo;

void SmithJoeVWho11_BarrelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (doorActor) doorActor->GetInformedBarrelPlaced(this);
}

void SmithJoeVWho11_DoorActor::Start() { StartCoroutine(CheckForBarrels()); }

bool SmithJoeVWho11_DoorActor::ReferencesSet() const {
    return AllSet(doorClosed, doorOpen, barrelPosContainer, bruteActor, eddieBaddieActor, levelActor, horrorSound);
}

void SmithJoeVWho11_DoorActor::GetInformedBarrelPlaced(InteractableObjectsActorAbstract* barrel) {
    // The counter is also the index of the next free slot: with four slots, the fourth barrel
    // takes child 3 and raises it to 4, after which a further one is refused.
    if (!barrel || !barrelPosContainer || placedBarrelCounter >= barrelPosContainer->childCount()) return;
    Tweens::Move(barrel->transform(), barrelPosContainer->GetChild(placedBarrelCounter)->position(), 0.2f);
    ++placedBarrelCounter;
}

Routine SmithJoeVWho11_DoorActor::CheckForBarrels() {
    co_await WaitForSeconds{openDelay};
    // The count at this moment decides; later barrels change nothing.
    if (placedBarrelCounter > 2) {
        if (bruteActor) bruteActor->OpenTheSewer();
    } else {
        TriggerEddie();
    }
}

void SmithJoeVWho11_DoorActor::TriggerEddie() {
    LevelActor::CheckIfSoundOnAndPlay(horrorSound.get());
    ExtensionMethods::ReplaceWith(doorClosed.get(), doorOpen.get());
    if (eddieBaddieActor) eddieBaddieActor->Appear();
}

bool SmithJoeVWho11_BruteActor::ReferencesSet() const {
    return AllSet(sewerOpenRef, sewerCower, brute1, brute2, smithAndJoeActor1, smithAndJoeActor2, levelActor,
                  sewerCoverSound);
}

void SmithJoeVWho11_BruteActor::OpenTheSewer() {
    // Runs beside the move below: at the default 0.2 s the brute changes parent while his 0.3 s
    // move is still under way.
    StartCoroutine(SetLayerOrder());
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), sewerOpenRef.get(), 0.3f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(sewerCoverSound.get());
        ExtensionMethods::ReplaceWith(brute1.get(), brute2.get());
        agentbubba::SetShown(sewerCower.get(), false);
        StartCoroutine(CallPeople());
    });
    openSewerSequence = s;
}

Routine SmithJoeVWho11_BruteActor::SetLayerOrder() {
    co_await WaitForSeconds{changeLayerOrderDelay};
    smithjoevwho::MoveUnder(transform(), sewerOpenRef.get());
}

Routine SmithJoeVWho11_BruteActor::CallPeople() {
    co_await WaitForSeconds{1.0f};
    if (smithAndJoeActor1) smithAndJoeActor1->JumpIntoTheHole();
    co_await WaitForSeconds{0.5f};
    if (smithAndJoeActor2) smithAndJoeActor2->JumpIntoTheHole();
    // The win comes with the second jump, not at its end.
    if (levelActor) levelActor->TriggerWin();
}

bool SmithJoeVWho11_EddieBaddieActor::ReferencesSet() const {
    return ShooterSet(2) && AllSet(smithAndJoeActor1, smithAndJoeActor2);
}

void SmithJoeVWho11_EddieBaddieActor::ShootThem() {
    // Captured by value, since these locals are gone once the method returns; each Ref is checked
    // again at its own shot.
    Ref<SmithJoeVWho11_SmithAndJoeActor> hero1 = smithAndJoeActor1, hero2 = smithAndJoeActor2;
    ShootInTurn({[hero1] { if (hero1) hero1->Die(); }, [hero2] { if (hero2) hero2->Die(); }}, [this] {
        if (levelActor) levelActor->TriggerLose(0.5f);
    });
}

bool SmithJoeVWho11_SmithAndJoeActor::ReferencesSet() const {
    return AllSet(pos1, pos2, jumpRef1, jumpRef2, holeMask, levelActor, fallSound, jumpFlySound);
}

void SmithJoeVWho11_SmithAndJoeActor::JumpIntoTheHole() {
    StartCoroutine(SetNewParent());
    // The jump has two legs, 0.4 s to jumpRef1 and 0.3 s on to jumpRef2. With a setLayerOrderDelay
    // of 0.5 s, SetNewParent puts the hero under holeMask 0.1 s into the second leg.
    MoveTo(transform(), jumpRef1.get(), 0.4f).OnComplete([this] {
        LevelActor::CheckIfSoundOnAndPlay(jumpFlySound.get());
        MoveTo(transform(), jumpRef2.get(), 0.3f);
    });
}

Routine SmithJoeVWho11_SmithAndJoeActor::SetNewParent() {
    co_await WaitForSeconds{0.2f};
    smithjoevwho::MoveUnder(transform(), jumpRef1.get());
    // The delay counts from the start of the jump, so the 0.2 s already waited is taken off: 0.5
    // leaves 0.3. A value below 0.2 would make this wait negative.
    co_await WaitForSeconds{setLayerOrderDelay - 0.2f};
    smithjoevwho::MoveUnder(transform(), holeMask.get());
}

void SmithJoeVWho11_SmithAndJoeActor::Die() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    ExtensionMethods::ReplaceWith(pos1.get(), pos2.get());
}

}  // namespace game
