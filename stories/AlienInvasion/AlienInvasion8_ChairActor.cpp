/*
 * Plays what follows once the chair is processed, as one tween sequence: it is reparented, settles
 * on its new parent's origin, pauses, sets off the alien's reaction and Mary's change of face, and
 * makes a last short move. The related actor's task is completed from inside that sequence, so it
 * is still open when ObjectProcess returns.
 */
#include "stories/AlienInvasion/AlienInvasion8_ChairActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion8_ChairActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    chairStuckSequence = Tweens::NewSequence();
    chairStuckSequence.AppendCallback([this] {
        // Must come before the two tweens below: their zero targets are local, so they end on
        // chairInMouthRef only once it is the parent.
        if (chairInMouthRef) transform()->SetParent(chairInMouthRef.get());
    });
    chairStuckSequence.Append(Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f));
    chairStuckSequence.Append(Tweens::LocalMove(transform(), Vector3::zero(), 0.2f));
    chairStuckSequence.AppendInterval(0.2f);
    chairStuckSequence.AppendCallback([this] { AlienIsStuck(); });
    chairStuckSequence.AppendCallback([this] { SwitchStates(maryFace1.get(), maryFace2.get()); });
    chairStuckSequence.Append(agentbubba::MoveTo(transform(), chairInMouth2.get(), 0.1f));
}

void AlienInvasion8_ChairActor::AlienIsStuck() {
    LevelActor::CheckIfSoundOnAndPlay(huhSound.get());
    SwitchStates(alienNormal.get(), alienShocked.get());
    SwitchStates(alienEye1.get(), alienEye2.get());
    SwitchStates(armR1.get(), armR2.get());
    SwitchStates(armL1.get(), armL2.get());
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

}  // namespace game
