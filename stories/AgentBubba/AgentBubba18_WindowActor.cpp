/*
 * Breaks the window: GetBroken starts the burst of glass pieces, plays the sound, shows the broken
 * pane and passes one boost to the phone. The burst runs on tweens, so the boost does not wait for
 * the pieces to land.
 */
#include "stories/AgentBubba/AgentBubba18_WindowActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba18_PhoneActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba18_WindowActor::ReferencesSet() const {
    return agentbubba::AllSet(windowPieceContainer, brokenGlass, explosionLeftBorder, explosionRightBorder,
                              explosionTopBorder, explosionBottomBorder, phoneActor, levelActor, glassBreakSound) &&
           windowPieceContainer->childCount() > 0;
}

void AgentBubba18_WindowActor::GetBroken() {
    PlayWindowExplosion();
    LevelActor::CheckIfSoundOnAndPlay(glassBreakSound.get());
    agentbubba::SetShown(brokenGlass.get(), true);
    if (phoneActor) phoneActor->IncreaseSignal();
}

Sequence AgentBubba18_WindowActor::PlayWindowExplosion() {
    Sequence burst = Tweens::NewSequence();
    // With the container or a border missing, the caller gets an empty sequence and no piece is
    // touched.
    if (!windowPieceContainer || !explosionLeftBorder || !explosionRightBorder || !explosionTopBorder ||
        !explosionBottomBorder)
        return burst;
    const float l = explosionLeftBorder->position().x, r = explosionRightBorder->position().x;
    const float t = explosionTopBorder->position().y, b = explosionBottomBorder->position().y;
    for (Transform* piece : windowPieceContainer->children()) {
        if (!piece) continue;
        piece->gameObject()->SetActive(true);
        Vector3 p = piece->position();
        float endX = Random::Range(l, r);
        // The peak lies between 35% of the way to the top border and the border itself: a piece at
        // y 100 under a border at 300 rises to somewhere from 170 to 300.
        float peak = Random::Range(p.y + 0.35f * (t - p.y), t);
        float spin = Random::Range(-360.0f, 360.0f);
        // With the default jitter of 0 no delay is drawn and the pieces all start together.
        float delay = maxStartJitter > 0.0f ? Random::Range(0.0f, maxStartJitter) : 0.0f;
        Sequence one = Tweens::NewSequence();
        one.Append(Tweens::MoveY(piece, peak, upDuration).SetEase(Ease::OutQuad));
        one.Append(Tweens::Move(piece, {endX, b, p.z}, fallDuration).SetEase(Ease::InQuad));
        one.Join(Tweens::Rotate(piece, {0, 0, spin}, upDuration + fallDuration, RotateMode::FastBeyond360)
                     .SetEase(Ease::OutSine));
        burst.Insert(delay, one);
    }
    return burst;
}

}  // namespace game
