/*
 * Opens the scene with one timed sequence: a pause, the reactions of Brant, Arya and Ned, the jaw
 * opening, the launch of the fireball and the jaw closing. After the launch the ball runs its own
 * course, and this class takes no further part in the outcome.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireDragonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_NedActor.h"

namespace game {

bool QuestForZorbelDragon7_FireDragonActor::ReferencesSet() const {
    // The references are tested first, so fire is known to be set when its component is looked up.
    return agentbubba::AllSet(levelActor, dragonChin, chinFireRef, fire, brantActor, aryaActor, nedActor, fireBallSound) &&
           fire->GetComponent<QuestForZorbelDragon7_FireActor>();
}

void QuestForZorbelDragon7_FireDragonActor::Start() {
    // The jaw closes to the angles it had before they were stored: (0, 0, 0).
    const Vector3 closed{chinStartEuler.x, chinStartEuler.y, 0};
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(2.0f);
    s.AppendCallback([this] {
        if (brantActor) brantActor->GetHappy();
        if (aryaActor) aryaActor->GetScared();
        if (nedActor) nedActor->GetScared();
    });
    s.Append(agentbubba::RotateTo(dragonChin.get(), chinFireRef.get(), 0.2f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(fireBallSound.get());
        if (!fire) return;
        fire->SetActive(true);
        // Launched at 2 + 0.2 = 2.2 s. With a flyDuration of 1.2 s the ball lands at 3.4 s, which
        // is the time the player has to place the shield.
        if (auto* ball = fire->GetComponent<QuestForZorbelDragon7_FireActor>()) ball->FireMoveArya();
    });
    s.AppendInterval(0.6f);
    if (dragonChin) s.Append(Tweens::Rotate(dragonChin.get(), closed, 0.2f));
    fireSequence = s;
    // Stored after the tween took its closing angle, so it does not change that tween.
    if (dragonChin) chinStartEuler = {dragonChin->eulerAngles().x, dragonChin->eulerAngles().y};
}

}  // namespace game
