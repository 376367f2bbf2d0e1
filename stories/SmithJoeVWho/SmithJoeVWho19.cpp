/*
 * Two timed walks start side by side and meet through callbacks: the brute's arrival makes Eddie
 * fire, the landing bullet fells the brute and makes the shell touchable, and Eddie's arrival at
 * the door settles whether he leaves. The player steps in through ObjectProcess: the hammer clears
 * Eddie's doorIsReady by way of the door, and the shell starts Joe's shot, which ends in Eddie's
 * GotShot and the win. Eddie's two flags are read on his arrival, so a change made later no longer
 * affects his exit. Smith's branch touches neither flag and decides nothing.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho19.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;
using agentbubba::MoveTo;
using agentbubba::RotateTo;

void SmithJoeVWho19_EddieActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(startSound.get());
    moveAnimSequence = vwho::Wobble(transform(), 2.0f, 0.15f);
    // This walk is the player's time limit. With the default durations the brute falls at 1.5 +
    // 0.4 = 1.9 s and Eddie reaches the door at 6 s, which leaves about 4.1 s to use the shell if
    // the lock is still whole.
    MoveTo(transform(), doorRef1.get(), firstTravelDuration).SetEase(Ease::Linear).OnComplete([this] { ExitFromTheDoor(); });
}

void SmithJoeVWho19_EddieActor::Shoot() {
    LevelActor::CheckIfSoundOnAndPlay(shootSound.get());
    if (!bullet) return;
    // The bullet is placed before its picture comes on, so it first appears at the muzzle of a man
    // who has been walking since Start, not where it was left.
    if (muzzle) bullet->transform()->SetPosition(muzzle->position());
    smithjoevwho::SetPictureOn(bullet.get(), true);
    MoveTo(bullet->transform(), bulletTarget.get(), 0.4f).OnComplete([this] {
        smithjoevwho::SetPictureOn(bullet.get(), false);
        if (bruteActor) bruteActor->GotShot();
    });
}

void SmithJoeVWho19_EddieActor::ExitFromTheDoor() {
    // Returning here leaves the shell touchable and starts no loss, so with the lock broken in
    // time the player can load Joe as late as he likes.
    if (!doorIsReady) {
        // Stuck at the broken lock, waiting for Joe's shot.
        if (moveAnimSequence) moveAnimSequence.Kill();
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        return;
    }
    if (doorActor) doorActor->Open();
    // Once the door opens the shell can no longer be handed to Joe, so no new shot starts while
    // Eddie is leaving.
    smithjoevwho::SetInteractable(bulletActor.get(), false);
    if (joeActor) joeActor->cantShoot = true;
    // Shot on his way, he reaches the door but does not get away: Joe's hit has decided the level.
    if (!alive) return;
    Transform* t = transform();
    const Vector3 s = t->localScale();
    // Negating x mirrors him to face the other way; y keeps its size and z is set to 1.
    t->SetLocalScale({-s.x, s.y, 1.0f});
    MoveTo(t, doorRef2.get(), secondTravelDuration);
    // At the default 1.5 s this runs after 0.3 s, while he is still moving: he goes under doorRef2
    // in the hierarchy partway through the doorway, and the loss is triggered from there, not from
    // the end of the walk.
    ExtensionMethods::WaitAndDo(this, secondTravelDuration / 5.0f, [this] {
        smithjoevwho::MoveUnder(transform(), doorRef2.get());
        if (levelActor) levelActor->TriggerLose(0.5f);
    });
}

void SmithJoeVWho19_EddieActor::GotShot() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    // The walk is not stopped by the hit, so this flag is what keeps ExitFromTheDoor from going on
    // to the loss.
    alive = false;
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
    if (levelActor) levelActor->TriggerWin();
}

bool SmithJoeVWho19_EddieActor::ReferencesSet() const {
    return AllSet(doorRef1, doorRef2, bullet, bulletTarget, muzzle, body1, body2, face1, face2, bruteActor, joeActor,
                  bulletActor, doorActor, levelActor) &&
           AllSet(startSound, shootSound, fallSound);
}

void SmithJoeVWho19_BruteActor::Start() {
    moveAnimSequence = vwho::Wobble(transform(), 2.0f, 0.15f);
    MoveTo(transform(), gotShotRef1.get(), reachDuration).SetEase(Ease::Linear).OnComplete([this] {
        if (eddieActor) eddieActor->Shoot();
    });
}

// Runs when Eddie's bullet lands. Making the shell touchable here ties Joe's ammunition to the
// brute's fall, so the shot at Eddie cannot be prepared earlier.
void SmithJoeVWho19_BruteActor::GotShot() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
    if (moveAnimSequence) moveAnimSequence.Kill();
    smithjoevwho::SetInteractable(bulletActor.get(), true);
}

bool SmithJoeVWho19_BruteActor::ReferencesSet() const {
    return AllSet(gotShotRef1, body1, body2, eddieActor, bulletActor, levelActor, fallSound);
}

void SmithJoeVWho19_DoorActor::Open() { ExtensionMethods::ReplaceWith(closed.get(), open.get()); }

void SmithJoeVWho19_DoorActor::BreakTheLock() {
    if (auto* image = lockBG ? lockBG->GetComponent<Image>() : nullptr) Tweens::ColorTo(image, green, 0.3f);
    // The flag changes at once while the colour takes 0.3 s, so the lock already counts as broken
    // before it looks fully green.
    if (eddieActor) eddieActor->doorIsReady = false;
}

bool SmithJoeVWho19_DoorActor::ReferencesSet() const { return AllSet(open, closed, lockBG, eddieActor); }

void SmithJoeVWho19_HammerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Transform* t = transform();
    // Appended steps run one after another: 0.1 + 0.1 + 0.2 + 0.05 puts the blow at 0.45 s. For
    // the lock to hold Eddie, the swing must start at least that long before he arrives.
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(t, hitRef1.get(), 0.1f));
    s.Append(RotateTo(t, hitRef1.get(), 0.1f));
    s.AppendInterval(0.2f);
    s.Append(RotateTo(t, hitRef2.get(), 0.05f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(hammerSound.get());
        if (doorActor) doorActor->BreakTheLock();
    });
    s.AppendInterval(0.2f);
    s.Append(RotateTo(t, hitRef1.get(), 0.1f));
    s.Append(MoveTo(t, startRef.get(), 0.15f));
    // Join runs this turn together with the move before it, so the hammer is back in place and
    // upright after a single 0.15 s.
    s.Join(RotateTo(t, startRef.get(), 0.15f));
    hitSequence = s;
}

bool SmithJoeVWho19_HammerActor::ReferencesSet() const {
    return AllSet(doorActor, hitRef1, hitRef2, startRef, levelActor, hammerSound, relatedInteractableActor);
}

void SmithJoeVWho19_BulletActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (joeActor) joeActor->StartShootProcess();
    // The shell's picture goes off in the same call in which Joe's loaded bullet is shown, so it
    // seems to pass into his gun.
    smithjoevwho::SetPictureOn(gameObject(), false);
}

bool SmithJoeVWho19_BulletActor::ReferencesSet() const { return AllSet(joeActor, relatedInteractableActor); }

void SmithJoeVWho19_JoeActor::StartShootProcess() {
    agentbubba::SetShown(bullet.get(), true);
    Transform* a = arrow ? arrow->transform() : nullptr;
    // The shot sounds at 0.3 + 0.3 + 0.2 = 0.8 s and the projectile lands at 1.0 s; Eddie is hit,
    // and the level won, only at that last callback.
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.3f);
    s.Append(RotateTo(arm1.get(), arm1Ref.get(), 0.3f));
    s.AppendInterval(0.2f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(shootSound.get()); });
    s.Append(MoveTo(a, arrowTarget.get(), 0.2f));
    s.AppendCallback([this, a] {
        smithjoevwho::SetPictureOn(arrow.get(), false);
        // The tip has a picture of its own, which would stay at the target if only its parent's
        // were switched off.
        if (a && a->childCount() > 0) smithjoevwho::SetPictureOn(a->GetChild(0), false);
        if (eddieActor) eddieActor->GotShot();
    });
    s.SetEase(Ease::Linear);
    shootSequence = s;
}

bool SmithJoeVWho19_JoeActor::ReferencesSet() const {
    // AllSet comes first so that arrow is dereferenced only when it is set; the child is required
    // because the shot hides it by index 0.
    return AllSet(bullet, arrow, arrowTarget, arm1, arm1Ref, eddieActor, levelActor, shootSound) &&
           arrow->transform()->childCount() > 0;
}

void SmithJoeVWho19_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::SetShown(smoke.get(), true);
    Transform* b = bullet ? bullet->transform() : nullptr;
    // A decoy: the bullet hops out, pauses 0.15 s and drops, with no callback to any other actor,
    // so touching Smith costs time and nothing else.
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { smithjoevwho::SetPictureOn(bullet.get(), true); });
    s.Append(MoveTo(b, bulletFallRef1.get(), 0.2f));
    s.AppendInterval(0.15f);
    s.Append(MoveTo(b, bulletFallRef2.get(), 0.6f));
}

bool SmithJoeVWho19_SmithActor::ReferencesSet() const {
    return AllSet(bullet, bulletFallRef1, bulletFallRef2, smoke, relatedInteractableActor);
}

}  // namespace game
