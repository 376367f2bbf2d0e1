/*
 * Takes Bubba from his corner to the door and completes the level's task, with a separate endless
 * waddle that Run stops on arrival.
 */
#include "stories/AgentBubba/AgentBubba13_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;

bool AgentBubba13_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, runRef1, runRef2, runRotate1, runRotate2, bubba1, bubba2, tipToe);
}

void AgentBubba13_BubbaActor::Run() {
    LevelActor::CheckIfSoundOnAndPlay(tipToe.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(bubba1.get(), bubba2.get()); });
    s.Append(MoveTo(transform(), runRef1.get(), 0.5f));
    // Appended, not joined, so he passes runRef1 after 0.5 s and reaches the door at 1.5 s.
    s.Append(MoveTo(transform(), runRef2.get(), 1.0f));
    s.AppendCallback([this] {
        if (runRotateSequence) runRotateSequence->Kill();
    });
    // Negating the x scale mirrors him, for example from 1 to -1.
    s.Append(Tweens::ScaleX(transform(), -transform()->localScale().x, 0.01f));
    s.AppendCallback([this] { agentbubba::CompleteTask(levelActor.get(), "reachedDoor"); });
}

void AgentBubba13_BubbaActor::RunRotates() {
    if (!runRotate1 || !runRotate2) return;
    // Starts from the pose each loop ends with, so the 0.24 s waddle repeats without a jump.
    transform()->SetEulerAngles(runRotate2->eulerAngles());
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalRotate(transform(), runRotate1->localEulerAngles(), 0.12f));
    s.Append(Tweens::LocalRotate(transform(), runRotate2->localEulerAngles(), 0.12f));
    s.SetLoops(-1);
    runRotateSequence = s;
}

}  // namespace game
