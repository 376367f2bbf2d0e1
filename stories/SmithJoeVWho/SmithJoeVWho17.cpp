/*
 * Plays a timed duel in which Eddie's walk is the clock and the player's two drops only set flags
 * on him. Dropping the brute sets `bruteIsPlaced`, dropping Joe sets `smithReadyToShoot`, and
 * Eddie reads each flag once, when the shot it decides is due. With the default times the first
 * check falls at 4 + 1 = 5 s and the second at 5 + 1 + 2 + 0.2 = 8.2 s. Tween callbacks carry each
 * hit to the actor it strikes, and Eddie alone calls the win or the loss.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho17.h"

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
using agentbubba::RotateTo;

// The lamp throw, the wobble and the walk run side by side from here. Without `attackRef` he stays
// in place wobbling and the first arrow is never started.
void SmithJoeVWho17_EddieActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(startSound.get());
    StartCoroutine(ThrowLamp());
    Transform* t = transform();
    const Vector3 e = t->eulerAngles();
    Sequence wobble = Tweens::NewSequence();
    wobble.Append(Tweens::Rotate(t, {e.x, e.y, -2.0f}, 0.1f));
    wobble.Append(Tweens::Rotate(t, {e.x, e.y, 2.0f}, 0.1f));
    // The wobble has no end of its own, so its handle is kept in `walkSequence` for the arrival
    // callback to kill.
    wobble.SetLoops(-1);
    walkSequence = wobble;
    if (!attackRef) return;
    Tweens::Scale(t, attackRef->localScale(), travelDuration);
    MoveTo(t, attackRef.get(), travelDuration).SetEase(Ease::Linear).OnComplete([this] {
        StartCoroutine(ShootArrow1());
        // Killing the wobble leaves him at whatever tilt he has at that moment, between -2 and 2
        // degrees. It isn't started again for the second walk.
        walkSequence.Kill();
    });
}

// With the 0.5 s delay the lamp leaves his hand at about 0.5 + 0.01 + 0.3 + 0.01 = 0.82 s and
// lands 0.8 s later, while he is still walking.
Routine SmithJoeVWho17_EddieActor::ThrowLamp() {
    co_await WaitForSeconds{throwLampDelay};
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ScaleY(arm.get(), -1.0f, 0.01f));
    s.AppendInterval(0.3f);
    s.Append(Tweens::ScaleY(arm.get(), 1.0f, 0.01f));
    s.AppendCallback([this] {
        // The lamp changes parent before it is shown and flies, so that Eddie's steps, wobble and
        // growth no longer carry it along.
        if (lamp) smithjoevwho::MoveUnder(lamp->transform(), lampToThrowParent.get());
        ExtensionMethods::ReplaceWith(head2.get(), head1.get());
        agentbubba::SetShown(lamp.get(), true);
    });
    s.Append(MoveTo(lamp ? lamp->transform() : nullptr, lampThrowRef.get(), 0.8f));
    throwLampSequence = s;
}

// Runs from his first arrival to the end of the second aim. The loss branch returns early, so the
// second walk happens only if the brute took the first arrow.
Routine SmithJoeVWho17_EddieActor::ShootArrow1() {
    co_await WaitForSeconds{1.0f};
    smithjoevwho::SetPictureOn(bruteImage.get(), false);
    LevelActor::CheckIfSoundOnAndPlay(shootSound1.get());
    LevelActor::CheckIfSoundOnAndPlay(shootSound2.get());
    Transform* a = arrow ? arrow->transform() : nullptr;
    // The flag is read only here, after the 1 s wait. A brute dropped at 4.9 s still counts; one
    // dropped while the arrow is in the air changes nothing.
    if (!bruteIsPlaced) {
        smithjoevwho::MoveUnder(a, arrowTargetSmith.get());
        MoveTo(a, arrowTargetSmith.get(), 0.3f).OnComplete([this] {
            if (smithActor) smithActor->Die();
            smithjoevwho::SetPictureOn(arrow.get(), false);
        });
        // Called beside the flight, not in its callback, so the attempt is lost as the arrow
        // leaves, 0.3 s before Smith falls.
        if (levelActor) levelActor->TriggerLose(0.5f);
        co_return;
    }
    smithjoevwho::MoveUnder(a, arrowTargetBrute.get());
    MoveTo(a, arrowTargetBrute.get(), 0.2f).OnComplete([this] {
        if (bruteActor) bruteActor->GotShot();
    });
    // This second counts from the release of the arrow, so the 0.2 s flight is part of it and the
    // next walk starts 0.8 s after the hit.
    co_await WaitForSeconds{1.0f};
    if (!standRef) co_return;
    // Growth takes `travelDuration` but the walk 2 s, so at the default 4 s he goes on growing for
    // 2 s after he has arrived.
    Tweens::Scale(transform(), standRef->localScale(), travelDuration);
    MoveTo(transform(), standRef.get(), 2.0f).OnComplete([this] {
        // The second aim; the check comes when the arm is on target.
        if (crossBow) {
            MoveTo(crossBow.get(), crossbowSecondShootRef.get(), 0.2f);
            RotateTo(crossBow.get(), crossbowSecondShootRef.get(), 0.2f);
        }
        RotateTo(arm1 ? arm1->transform() : nullptr, gunArmSecondShootRef.get(), 0.2f).OnComplete([this] {
            ShootOrDieCheck();
        });
    });
}

// The last decision of the level: Joe must have been dropped by now, since the flag isn't looked
// at again.
void SmithJoeVWho17_EddieActor::ShootOrDieCheck() {
    if (smithReadyToShoot) {
        if (smithActor) smithActor->ShootEddie();
        return;
    }
    ShootSmith();
}

void SmithJoeVWho17_EddieActor::ShootSmith() {
    if (!arrow) return;
    Transform* a = arrow->transform();
    smithjoevwho::SetPictureOn(arrow.get(), true);
    // The same arrow object was left at the brute by the first shot, so it is put back on the
    // muzzle, place and angle, before it flies again.
    if (muzzle) {
        a->SetPosition(muzzle->position());
        a->SetRotation(muzzle->rotation());
    }
    smithjoevwho::MoveUnder(a, arrowTargetSmith.get());
    MoveTo(a, arrowTargetSmith.get(), 0.3f).OnComplete([this] {
        if (smithActor) smithActor->Die();
    });
    if (levelActor) levelActor->TriggerLose(0.5f);
}

// Reached when Smith's bullet lands. The win waits for the crossbow's 0.3 s fall, and without a
// `crossBow` the method returns before any win.
void SmithJoeVWho17_EddieActor::GotShot() {
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    ExtensionMethods::ReplaceWith(arm1.get(), arm2.get());
    if (bruteActor) bruteActor->Happy();
    if (!crossBow) return;
    MoveTo(crossBow.get(), crossBowRef.get(), 0.3f).SetEase(Ease::Linear).OnComplete([this] {
        if (levelActor) levelActor->TriggerWin();
    });
}

bool SmithJoeVWho17_EddieActor::ReferencesSet() const {
    return AllSet(attackRef, standRef, lamp, lampThrowRef, lampToThrowParent, arm, head1, head2, arrow, arrowTargetSmith,
                  arrowTargetBrute, crossBow, crossBowRef, muzzle, crossbowSecondShootRef, gunArmSecondShootRef) &&
           AllSet(arm1, arm2, face1, face2, smithActor, bruteActor, bruteImage, levelActor, startSound, shootSound1,
                  shootSound2);
}

void SmithJoeVWho17_BruteActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Set at the drop itself, before the 0.1 s slide onto the spot, so a last-moment drop is
    // already a shield.
    if (eddieActor) eddieActor->bruteIsPlaced = true;
    GameObject* spot = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    if (spot) Tweens::Move(transform(), spot->transform()->position(), 0.1f);
}

void SmithJoeVWho17_BruteActor::GotShot() {
    LevelActor::CheckIfSoundOnAndPlay(painSound.get());
    ExtensionMethods::ReplaceWith(arm1.get(), arm11.get());
    ExtensionMethods::ReplaceWith(arm2.get(), arm22.get());
    ExtensionMethods::ReplaceWith(head1.get(), head2.get());
    // This is the brute's own stuck arrow, a different object from the one Eddie shoots.
    agentbubba::SetShown(arrow.get(), true);
    StartCoroutine(FreeJoe());
}

// Joe can't be handled before this, so `smithReadyToShoot` implies that the brute was hit. By the
// default times he is free at 5 + 0.2 + 0.2 = 5.4 s, which leaves 2.8 s to seat him before the
// check at 8.2 s.
Routine SmithJoeVWho17_BruteActor::FreeJoe() {
    co_await WaitForSeconds{0.2f};
    smithjoevwho::SetInteractable(joeActor.get(), true);
}

// Swaps from the hurt head, so it relies on `GotShot` having run first.
void SmithJoeVWho17_BruteActor::Happy() { ExtensionMethods::ReplaceWith(head2.get(), head3.get()); }

bool SmithJoeVWho17_BruteActor::ReferencesSet() const {
    return AllSet(arm1, arm11, arm2, arm22, head1, head2, head3, arrow, eddieActor, joeActor, levelActor, painSound,
                  relatedInteractableActor) &&
           relatedInteractableActor->targetObject;
}

void SmithJoeVWho17_JoeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // The drop only raises the flag; Smith fires later, when Eddie's second aim calls
    // `ShootOrDieCheck`.
    if (eddieActor) eddieActor->smithReadyToShoot = true;
    agentbubba::SetShown(armOnSmith.get(), false);
    // The new parent must come first: the zero position and angle below then mean the seat itself,
    // not the origin of the group Joe walked in with.
    smithjoevwho::MoveUnder(transform(), bruteRef.get());
    Tweens::LocalMove(transform(), {0, 0, 0}, 0.2f);
    Tweens::LocalRotate(transform(), {0, 0, 0}, 0.2f);
}

bool SmithJoeVWho17_JoeActor::ReferencesSet() const {
    return AllSet(bruteRef, armOnSmith, eddieActor, relatedInteractableActor);
}

void SmithJoeVWho17_SmithActor::Start() {
    if (smithAndJoe) MoveTo(smithAndJoe.get(), goRef.get(), 1.5f);
}

// The bullet's 0.3 s and the crossbow's 0.3 s put the win 0.6 s after this call.
void SmithJoeVWho17_SmithActor::ShootEddie() {
    LevelActor::CheckIfSoundOnAndPlay(shootSound.get());
    ExtensionMethods::ReplaceWith(head1.get(), head2.get());
    // He turns round to face Eddie.
    if (body1) Tweens::ScaleX(body1->transform(), -1.0f, 0.01f);
    ExtensionMethods::ReplaceWith(arm1.get(), arm2.get());
    smithjoevwho::SetPictureOn(bullet.get(), true);
    MoveTo(bullet ? bullet->transform() : nullptr, bulletTarget.get(), 0.3f).OnComplete([this] {
        smithjoevwho::SetPictureOn(bullet.get(), false);
        if (eddieActor) eddieActor->GotShot();
    });
}

// Only shows the fall; the callers in Eddie's code report the loss themselves.
void SmithJoeVWho17_SmithActor::Die() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
}

bool SmithJoeVWho17_SmithActor::ReferencesSet() const {
    return AllSet(body1, body2, head1, head2, arm1, arm2, bullet, bulletTarget, smithAndJoe, goRef, eddieActor, levelActor,
                  fallSound, shootSound);
}

}  // namespace game
