/*
 * Settles what full gas or a train hit does to the car. Full gas with carCracked set, which the
 * limiter dial does, asks the map to end its loop; without it the engine blows up and the task
 * fails. A train hit also ends in failure. Success is not reported here but by the map, at the end
 * of its finish sequence.
 */
#include "stories/AgentBubba/AgentBubba8_CarActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba8_MapActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba8_CarActor::ReferencesSet() const {
    return agentbubba::AllSet(mapActor, levelActor, explosion, explosionRef, engineExplosion, engineExplosionRef, fire,
                              engineExplosionSound);
}

void AgentBubba8_CarActor::Fail(float delay) {
    agentbubba::FailTask(levelActor.get(), delay);
}

void AgentBubba8_CarActor::GasFullPower() {
    if (!carCracked) EngineExplosion();
    else PullOverProcess();
}

void AgentBubba8_CarActor::PullOverProcess() {
    // Only raises a flag. The map reads it when the current round ends, so the pull-over can start
    // up to one round later.
    if (mapActor) mapActor->loopFinished = true;
}

void AgentBubba8_CarActor::EngineExplosion() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(engineExplosionSound.get()); });
    if (engineExplosion && engineExplosionRef) {
        s.Append(Tweens::Scale(engineExplosion.get(), engineExplosionRef->localScale(), 0.2f)).AppendInterval(0.2f);
        s.Append(Tweens::Scale(engineExplosion.get(), Vector3::zero(), 0.2f));
    }
    s.AppendCallback([this] {
        // The flames are lit before the failure is requested, so they already burn during its
        // delay.
        EngineFlame();
        Fail(3.0f);
    });
}

void AgentBubba8_CarActor::EngineFlame() {
    if (!fire) return;
    Sequence all = Tweens::NewSequence();
    for (Transform* flame : fire->children()) {
        flame->gameObject()->SetActive(true);
        Vector3 s = flame->localScale();
        // One of four equal parts of a flame's flicker: 0.25 to 0.4 s, so a flicker takes 1.0 to
        // 1.6 s. The common loop restarts after the longest one, and shorter flames rest until
        // then. Each flame ends at the scale it began with, so the restart does not jump.
        float t = Random::Range(0.5f, 0.8f) / 2.0f;
        Sequence one = Tweens::NewSequence();
        one.Append(Tweens::ScaleX(flame, 0.8f * s.x, t).SetEase(Ease::InOutSine));
        one.Append(Tweens::ScaleX(flame, s.x, t).SetEase(Ease::InOutSine));
        one.Append(Tweens::ScaleY(flame, 0.8f * s.y, t).SetEase(Ease::InOutSine));
        one.Append(Tweens::ScaleY(flame, s.y, t).SetEase(Ease::InOutSine));
        all.Insert(0.0f, one);
    }
    all.SetLoops(-1, LoopType::Restart);
}

void AgentBubba8_CarActor::TrainHitProcess() {
    Sequence s = Tweens::NewSequence();
    if (explosion && explosionRef) s.Append(Tweens::Scale(explosion.get(), explosionRef->localScale(), 0.2f));
    s.AppendCallback([this] {
        // The picture vanishes while the explosion is at full size in front of it; the car object
        // itself stays active.
        if (transform()->childCount() > 0) agentbubba::SetShown(transform()->GetChild(0), false);
    });
    s.AppendInterval(0.2f);
    if (explosion) s.Append(Tweens::Scale(explosion.get(), Vector3::zero(), 0.2f));
    s.AppendCallback([this] { Fail(0.1f); });
}

}  // namespace game
