/*
 * TriggerTheBull leads through a shake of 1 s and a charge of 2 s to Hit, which judges the place
 * where the bull stopped. Near the tube, a sequence breaks it and sends the bull home; elsewhere
 * the try fails. Smith's own Update sets hitByBull during the charge, and Hit reads it to decide
 * how the scene ends.
 */
#include "stories/AlienInvasion/AlienInvasion7_BullActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion7_JoeActor.h"
#include "stories/AlienInvasion/AlienInvasion7_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion7_BullActor::Start() { startPos = transform()->position(); }

void AlienInvasion7_BullActor::TriggerTheBull() {
    SetShown(bullEye.get(), true);
    SetShown(bullRedEye.get(), true);
    LevelActor::CheckIfSoundOnAndPlay(bullAngrySound.get());
    Tweens::ShakePosition(transform(), 1.0f, 50.0f, 10, 90.0f, false, false).OnComplete([this] {
        agentbubba::MoveTo(transform(), hitPointRef.get(), 2.0f).OnComplete([this] { Hit(); });
    });
}

void AlienInvasion7_BullActor::Hit() {
    const bool smithHit = smithActor && smithActor->hitByBull;
    const float d = hitOriginalPoint ? Vector3::Distance(hitOriginalPoint->position(), transform()->position()) : 0.0f;
    const float r = hitOriginalPoint && hitAllowedRange
                        ? Vector3::Distance(hitOriginalPoint->position(), hitAllowedRange->position())
                        : 0.0f;
    // With r at 120, a stop 80 away breaks the tube and one exactly 120 away does not. If either
    // point is missing, r is 0 and the tube can't break.
    if (d >= r) {
        // When the bull has touched Smith, his Update has already reported the failure, so it is
        // not reported twice.
        if (!smithHit && smithActor && smithActor->relatedLevelTaskOfficer) smithActor->relatedLevelTaskOfficer->TaskFailed(0.5f);
        return;
    }
    tubeBreak = Tweens::NewSequence();
    tubeBreak.Append(alien::Flash(hitSign.get(), 1.0f, 0.15f));
    tubeBreak.AppendCallback([this] { BreakTheTube(); });
    tubeBreak.AppendCallback([this] { SetShown(drops.get(), true); });
    tubeBreak.AppendInterval(0.5f);
    tubeBreak.AppendCallback([this] { SetShown(bullRedEye.get(), false); });
    tubeBreak.AppendCallback([this] { SetShown(bullEye.get(), true); });
    // Whether Joe and Smith move is settled as the hit begins.
    if (!smithHit) {
        tubeBreak.AppendCallback([this] {
            if (joeActor) joeActor->GoOutTheTube();
        });
        tubeBreak.AppendCallback([this] {
            // This call is what completes the task. If Smith was hit, the tube still breaks, but
            // Joe stays and no success is reported.
            if (smithActor) smithActor->GetBackStartPos();
        });
    }
    tubeBreak.Append(Tweens::Move(transform(), startPos, 0.5f));
}

void AlienInvasion7_BullActor::BreakTheTube() {
    LevelActor::CheckIfSoundOnAndPlay(tubeBreakSound.get());
    SetShown(brokenTube.get(), true);
    for (GameObject* go : {normalTube.get(), pipe1.get(), pipe2.get(), pipe3.get()}) SetShown(go, false);
}

}  // namespace game
