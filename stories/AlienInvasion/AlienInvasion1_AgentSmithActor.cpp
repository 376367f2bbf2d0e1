/*
 * Plays snoring on start and, when the mailbox finds the dog fed as the letter lands, runs one
 * tween sequence that turns the sleeper upright, walks him to the reading spot and reports the
 * task.
 */
#include "stories/AlienInvasion/AlienInvasion1_AgentSmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

void AlienInvasion1_AgentSmithActor::Start() { LevelActor::CheckIfSoundOnAndPlay(snoring.get()); }

void AlienInvasion1_AgentSmithActor::ReadTheLetter() {
    SetShown(zZz.get(), false);
    readTheLetterSequence = Tweens::NewSequence();
    readTheLetterSequence.Append(RotateTo(transform(), smithStandingRef.get(), 0.3f));
    readTheLetterSequence.AppendCallback([this] {
        // Every direct child is switched off before the anchor is shown, so the standing figure
        // ends up visible even if it is one of those children.
        for (Transform* child : transform()->children()) child->gameObject()->SetActive(false);
        SetShown(smithStandingAnchor.get(), true);
    });
    readTheLetterSequence.AppendInterval(0.15f);
    readTheLetterSequence.Append(MoveTo(smithStandingAnchor.get(), smithReadingRef.get(), 1.0f).SetEase(Ease::Linear));
    // Reached about 1.45 s in (0.3 turn, 0.15 pause, 1.0 walk), so the task completes only once he
    // has arrived.
    readTheLetterSequence.AppendCallback([this] {
        agentbubba::ReplaceWith(leftArm1.get(), leftArm2.get());
        SetShown(letter.get(), true);
        SetShown(letterGround.get(), false);
        agentbubba::CompleteTask(relatedLevelActor.get(), "ReadTheMessage");
    });
}

}  // namespace game
