/*
 * Runs the relay of a beam from UFO to UFO. GotFired puts the beam at a muzzle and tweens it
 * towards its end point, Update looks for a target under it, and Hit stops that flight and starts
 * Fire, which after a pause calls GotFired again from the struck UFO. hitCounter and visitedUfos
 * last through the whole relay, while laserActive and firedSequence belong to the current flight.
 * A flight that ends before the third hit fails the task.
 */
#include "stories/AlienInvasion/AlienInvasion16_LaserActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion16_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion16_LaserActor::PlaySound(int index) {
    if (index >= 0 && index < static_cast<int>(laserSounds.size()))
        LevelActor::CheckIfSoundOnAndPlay(laserSounds[static_cast<size_t>(index)].get());
}

void AlienInvasion16_LaserActor::GotFired(Transform* muzzle) {
    PlaySound(hitCounter);
    laserActive = true;
    // Zero scale hides the jump to the new muzzle; the beam can already hit while it grows back.
    transform()->SetLocalScale(Vector3::zero());
    if (muzzle) {
        transform()->SetPosition(muzzle->position());
        transform()->SetRotation(muzzle->rotation());
    }
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(transform(), 1.0f, 0.2f));
    // From wherever the beam's tip stopped last time.
    if (laser && laserEndPoint) s.Append(Tweens::LocalMove(laser.get(), laserEndPoint->localPosition(), laserTravelDuration));
    s.AppendCallback([this] { NoHit(); });
    firedSequence = s;
}

void AlienInvasion16_LaserActor::Update() {
    if (!laserActive) return;
    for (const Ref<RectTransform>& target : targetUfoList) {
        if (!target || !AreRectsOverlapping(laserRect.get(), target.get())) continue;
        Hit(target->gameObject()->GetComponent<AlienInvasion16_UfoActor>());
        return;
    }
}

void AlienInvasion16_LaserActor::Hit(AlienInvasion16_UfoActor* ufo) {
    if (!ufo) return;
    // A relayed beam starts at the UFO it has just struck and may still overlap it, so a UFO
    // counts once.
    for (const auto& visited : visitedUfos)
        if (visited.get() == ufo) return;
    laserActive = false;
    visitedUfos.push_back(ufo);
    // Without the kill this flight's NoHit would stay scheduled and could fail the task during the
    // pause.
    firedSequence.Kill();
    ++hitCounter;
    PlaySound(hitCounter);
    if (hitCounter == 3) {
        for (const Ref<RectTransform>& target : targetUfoList)
            if (target)
                if (auto* u = target->gameObject()->GetComponent<AlienInvasion16_UfoActor>()) u->Fall();
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskIsCompleted("UfosDestroyed");
    }
    // This runs after the third hit too; NoHit then ends that last flight without failing the
    // task.
    StartCoroutine(Fire(ufo));
}

Routine AlienInvasion16_LaserActor::Fire(Ref<AlienInvasion16_UfoActor> ufo) {
    if (hitSign && hitSignPos) {
        hitSign->transform()->SetPosition(hitSignPos->position());
        alien::Flash(hitSign->transform(), 1.0f, 0.1f);
    }
    co_await WaitForSeconds{0.2f};
    if (ufo && ufo->muzzle) GotFired(ufo->muzzle->transform());
}

void AlienInvasion16_LaserActor::NoHit() {
    laserActive = false;
    agentbubba::SetShown(laser.get(), false);
    if (hitCounter < 3 && relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(0.1f);
}

}  // namespace game
