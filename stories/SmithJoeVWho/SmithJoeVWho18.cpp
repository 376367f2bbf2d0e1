/*
 * Runs the level as a chain of tweens whose completion callbacks pass control from one actor to
 * the next. The glass pours and calls WakeUp, which unlocks the crossbow; the dropped crossbow
 * calls ShootThePipe; the arrow's arrival starts the steam and stops both gunmen; the first steam
 * cloud to finish makes Eddie cry, and that triggers the win. The gunmen's shooting runs beside
 * this chain from Start until StopShooting. A link whose reference is null is skipped, so the
 * chain ends there without reaching the win.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho18.h"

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
using agentbubba::SetShown;

void SmithJoeVWho18_Gunman::Start() { FireBullets(); }

// Asks for more than FireBullets does, which starts with just the targets and the bullet. At least
// one child is required because each child adds one shot, so an empty group would leave nothing to
// loop. AllSet comes first, so childCount is not reached on a null reference.
bool SmithJoeVWho18_Gunman::FiringSet() const {
    return AllSet(bulletTargets, bullet, muzzle, gunArm, recoilRef1, recoilRef2, fireEffect) &&
           bulletTargets->childCount() > 0;
}

void SmithJoeVWho18_Gunman::FireBullets() {
    if (!bulletTargets || !bullet) return;
    Sequence s = Tweens::NewSequence();
    Transform* b = bullet->transform();
    // One shot per target: recoil, then flight. With the default durations a shot takes 0.08 + 0.3
    // = 0.38 s, so three targets make a round of 1.14 s.
    for (int i = 0; i < bulletTargets->childCount(); ++i) {
        s.AppendCallback([this, b] {
            SetShown(fireEffect.get(), true);
            SetShown(bullet.get(), true);
            // Read when the callback runs, not when the sequence is built, so each shot starts
            // from where the muzzle is at that moment.
            if (muzzle) b->SetPosition(muzzle->position());
        });
        s.Append(MoveTo(gunArm.get(), recoilRef1.get(), recoilDuration));
        s.AppendCallback([this] { SetShown(fireEffect.get(), false); });
        s.Append(MoveTo(b, bulletTargets->GetChild(i), bulletTravelDuration));
        // Joined, not appended: the arm comes back while the bullet flies and adds no time to the
        // shot.
        s.Join(MoveTo(gunArm.get(), recoilRef2.get(), recoilDuration));
    }
    s.SetLoops(-1);
    // Kept because the loop has no end of its own; StopShooting needs the handle to kill it.
    fireSequence = s;
}

// The kill is what makes the hiding last: a sequence still running would show the flash and the
// bullet again at its next shot.
void SmithJoeVWho18_Gunman::StopShooting() {
    // Stopped where it stands.
    if (fireSequence) fireSequence.Kill();
    SetShown(bulletTargets.get(), false);
    smithjoevwho::SetPictureOn(bullet.get(), false);
    SetShown(fireEffect.get(), false);
}

// Eddie alone carries the gunfight sound, so his StopShooting has to silence it; Smith uses the
// base version.
void SmithJoeVWho18_EddieActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(gunShootsSound.get());
    SmithJoeVWho18_Gunman::Start();
}

void SmithJoeVWho18_EddieActor::StopShooting() {
    SmithJoeVWho18_Gunman::StopShooting();
    if (gunShootsSound) gunShootsSound->Stop();
}

void SmithJoeVWho18_EddieActor::Cry() {
    LevelActor::CheckIfSoundOnAndPlay(crySound.get());
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    if (levelActor) levelActor->TriggerWin();
}

bool SmithJoeVWho18_EddieActor::ReferencesSet() const {
    return FiringSet() && AllSet(face1, face2, levelActor, gunShootsSound, crySound);
}

// The drop appears after 0.2 + 0.3 = 0.5 s and goes 0.4 s later, at 0.9 s, when Joe wakes. The
// glass is back in place at 1.5 s, so Joe is already awake while it returns.
void SmithJoeVWho18_GlassActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Transform* t = transform();
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(t, dropWaterRef.get(), 0.2f));
    s.Append(RotateTo(t, dropWaterRef.get(), 0.3f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(waterPourSound.get());
        SetShown(waterDrop.get(), true);
    });
    s.AppendInterval(0.4f);
    s.AppendCallback([this] {
        SetShown(waterDrop.get(), false);
        if (joeActor) joeActor->WakeUp();
    });
    s.Append(RotateTo(t, normalRef.get(), 0.3f));
    s.Append(MoveTo(t, normalRef.get(), 0.3f));
    waterDropSequence = s;
}

bool SmithJoeVWho18_GlassActor::ReferencesSet() const {
    return AllSet(normalRef, dropWaterRef, waterDrop, joeActor, levelActor, waterPourSound, relatedInteractableActor);
}

void SmithJoeVWho18_JoeActor::WakeUp() {
    ExtensionMethods::ReplaceWith(body1.get(), body2.get());
    smithjoevwho::SetInteractable(crossbowActor.get(), true);
}

void SmithJoeVWho18_JoeActor::ShootThePipe() {
    SetShown(crossBow2.get(), true);
    MoveTo(transform(), shootPos.get(), 0.4f).OnComplete([this] {
        ExtensionMethods::ReplaceWith(body2.get(), body3.get());
        LevelActor::CheckIfSoundOnAndPlay(shootSound.get());
        MoveTo(arrow ? arrow->transform() : nullptr, arrowTarget.get(), 0.6f).OnComplete([this] {
            if (smokeActor) smokeActor->Smoked();
            smithjoevwho::SetPictureOn(arrow.get(), false);
            if (smithActor) smithActor->StopShooting();
            if (eddieActor) eddieActor->StopShooting();
        });
    });
}

bool SmithJoeVWho18_JoeActor::ReferencesSet() const {
    return AllSet(arrow, arrowTarget, shootPos, body1, body2, body3, crossBow2, smokeActor, crossbowActor, smithActor,
                  eddieActor, levelActor, shootSound);
}

void SmithJoeVWho18_CrossbowActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* hands = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // Without a target object the drop ends here, after the base class has handled it, and Joe
    // never shoots.
    if (!hands) return;
    Tweens::Move(transform(), hands->transform()->position(), 0.2f).OnComplete([this] {
        smithjoevwho::SetPictureOn(gameObject(), false);
        if (joeActor) joeActor->ShootThePipe();
    });
}

bool SmithJoeVWho18_CrossbowActor::ReferencesSet() const {
    return AllSet(joeActor, relatedInteractableActor) && relatedInteractableActor->targetObject;
}

// The full size is this object's own scale, not that of the clouds, and it replaces the defaults
// in the header. Smoked derives the small size from it, so Start must have run first.
void SmithJoeVWho18_SmokeActor::Start() {
    bigSizeX = transform()->localScale().x;
    bigSizeY = transform()->localScale().y;
}

void SmithJoeVWho18_SmokeActor::Smoked() {
    LevelActor::CheckIfSoundOnAndPlay(steamSound.get());
    // The first child has to be the group that holds the clouds.
    if (transform()->childCount() > 0) SetShown(transform()->GetChild(0), true);
    smallSizeX = 0.8f * bigSizeX;
    smallSizeY = 0.8f * bigSizeY;
    Puff(smoke1.get(), frequency1);
    Puff(smoke2.get(), frequency2);
    Puff(smoke3.get(), frequency3);
}

// One round is four steps, narrower, wider, lower, higher, and there are four rounds. At 0.2 s a
// step that is 16 x 0.2 = 3.2 s; at 0.25 s it is 4.0 s and at 0.3 s 4.8 s. The smallest frequency
// therefore decides when Eddie cries.
void SmithJoeVWho18_SmokeActor::Puff(Transform* smoke, float frequency) {
    if (!smoke) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ScaleX(smoke, smallSizeX, frequency));
    s.Append(Tweens::ScaleX(smoke, bigSizeX, frequency));
    s.Append(Tweens::ScaleY(smoke, smallSizeY, frequency));
    s.Append(Tweens::ScaleY(smoke, bigSizeY, frequency));
    s.SetLoops(4);
    s.OnComplete([this] {
        // The first cloud to finish ends the fight; the others change nothing.
        if (puffed_) return;
        // Never reset, so Cry and the win it triggers happen once even though up to three
        // sequences complete.
        puffed_ = true;
        SetShown(smoke1.get(), false);
        SetShown(smoke2.get(), false);
        SetShown(smoke3.get(), false);
        if (eddieActor) eddieActor->Cry();
    });
}

bool SmithJoeVWho18_SmokeActor::ReferencesSet() const {
    return AllSet(eddieActor, smoke1, smoke2, smoke3, levelActor, steamSound) && transform()->childCount() > 0;
}

}  // namespace game
