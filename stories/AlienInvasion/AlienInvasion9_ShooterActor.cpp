/*
 * Plays a shot as one timed sequence and switches the pictures of the shooter's arm. Start has to
 * run before Shoot, as it notes the place the bullet returns to. The flight then leads to the
 * alien's GotShot and, last, to the hand-over that the subclass passed in.
 */
#include "stories/AlienInvasion/AlienInvasion9_ShooterActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion9_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion9_ShooterActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (bullet) bulletStartPos = bullet->localPosition();
}

void AlienInvasion9_ShooterActor::GunChangeVisualOn(bool state) {
    SetShown(arm1.get(), false);
    SetShown(armGun1.get(), state);
    SetShown(armGun2.get(), !state);
}

void AlienInvasion9_ShooterActor::FaceChange() { SwitchStates(face1.get(), face2.get()); }

void AlienInvasion9_ShooterActor::Shoot(const std::string& shooter, std::function<void()> handOver) {
    LevelActor::CheckIfSoundOnAndPlay(gunShotSound.get());
    // Runs beside the bullet's sequence: the sign is full size after 0.15 s and gone after 0.3 s,
    // while the bullet lands at 0.2 s.
    alien::Flash(hitSign.get(), 2.0f, 0.15f);
    bulletSequence = Tweens::NewSequence();
    bulletSequence.AppendCallback([this] { SetShown(bullet.get(), true); });
    // Without a bullet or a target the interval takes the same 0.2 s, so the hit keeps its time.
    if (bullet && bulletTargetPoint)
        bulletSequence.Append(Tweens::LocalMove(bullet.get(), bulletTargetPoint->localPosition(), 0.2f));
    else
        bulletSequence.AppendInterval(0.2f);
    bulletSequence.AppendCallback([this] { SetShown(bullet.get(), false); });
    if (bullet) bulletSequence.Append(Tweens::LocalMove(bullet.get(), bulletStartPos, 0.0f));
    // The name is captured by copy, because the reference parameter need not outlive this call and
    // the bullet lands later.
    bulletSequence.AppendCallback([this, shooter] {
        if (alienActor) alienActor->GotShot(shooter);
    });
    bulletSequence.AppendCallback(std::move(handOver));
}

}  // namespace game
