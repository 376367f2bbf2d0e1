/*
 * Runs the escape as one sequence: a change of face, a pause, two straight walks, then the
 * completed task. The tiptoe rocking turns the same transform that the walks move.
 */
#include "stories/AgentBubba/AgentBubba10_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba10_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, bubbaRunRef1, bubbaRunRef2, bubbaRunRotate1, bubbaRunRotate2, face1, face2,
                              tipTope);
}

void AgentBubba10_BubbaActor::Run() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(face1.get(), face2.get()); }).AppendInterval(1.0f);
    // Started from a callback so that the rocking begins with the first step, not during the
    // one-second pause.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(tipTope.get());
        TiptoeWalk();
    });
    s.Append(MoveTo(transform(), bubbaRunRef1.get(), 1.0f).SetEase(Ease::Linear));
    s.Append(MoveTo(transform(), bubbaRunRef2.get(), 3.0f).SetEase(Ease::Linear));
    s.AppendCallback([this] {
        // Reached after 5 s (1 + 1 + 3); the name must match the task the scene declared.
        agentbubba::CompleteTask(levelActor.get(), "runComplete");
    });
}

void AgentBubba10_BubbaActor::TiptoeWalk() {
    agentbubba::TiptoeLoop(transform(), bubbaRunRotate1.get(), bubbaRunRotate2.get(), 0.12f);
}

}  // namespace game
