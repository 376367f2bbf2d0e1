/*
 * Walks the bad guy to his corner, has him look once and settles the level there. With both hidden
 * flags set he walks out, and the win comes when he arrives; otherwise the unhidden men are shot
 * and the loss is started. The shots share one bullet, so two of them must not overlap in time.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho4_BadGuyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_SmithActor.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho4_BadGuyActor::Start() {
    LevelActor::CheckIfSoundOnAndPlay(alarmSound.get());
    agentbubba::MoveTo(transform(), cornerRef.get(), travelDuration).SetEase(Ease::Linear).OnComplete([this] {
        LookAround();
    });
}

// One look, with the hiding as it is now.
void SmithJoeVWho4_BadGuyActor::LookAround() {
    if (smithHidden && joeHidden) {
        LevelActor::CheckIfSoundOnAndPlay(tipToeWalkSound.get());
        agentbubba::MoveTo(transform(), outRef.get(), 3.0f).OnComplete([this] {
            if (levelActor) levelActor->TriggerWin();
        });
        return;
    }
    if (smithHidden) {
        ShootJoe();
    } else if (joeHidden) {
        ShootSmith();
    } else {
        ShootSmith();
        // The first bullet flies 0.3 s and is then hidden, so after 0.5 s it is free for Joe, who
        // is hit at 0.8 s.
        StartCoroutine(ShootJoeLater());
    }
    if (levelActor) levelActor->TriggerLose(1.5f);
}

Routine SmithJoeVWho4_BadGuyActor::ShootJoeLater() {
    co_await WaitForSeconds{0.5f};
    ShootJoe();
}

void SmithJoeVWho4_BadGuyActor::ShootSmith() {
    Shoot(smithActor ? smithActor->transform() : nullptr, [this] {
        if (smithActor) smithActor->Dead();
    });
}

void SmithJoeVWho4_BadGuyActor::ShootJoe() {
    Shoot(joeActor ? joeActor->transform() : nullptr, [this] {
        if (joeActor) joeActor->Dead();
    });
}

void SmithJoeVWho4_BadGuyActor::Shoot(Transform* at, std::function<void()> hit) {
    LevelActor::CheckIfSoundOnAndPlay(shootSound.get());
    // Without a bullet or a target the shot is still heard, but hit never runs.
    if (!bullet || !at) return;
    if (muzzle) bullet->SetPosition(muzzle->position());
    SetShown(bullet.get(), true);
    Tweens::Move(bullet.get(), at->position(), 0.3f).OnComplete([this, hit = std::move(hit)] {
        hit();
        SetShown(bullet.get(), false);
    });
}

}  // namespace game
