/*
 * Runs Bubba's side of the level as tween sequences. Eat turns the banana into a peel that can be
 * tapped. ObjectProcess sends Bubba out and starts the guard, whose eliminated flag decides the
 * rest: the guard's own sequence later calls back either RunProcess, which completes the task, or
 * Fall, which fails it.
 */
#include "stories/AgentBubba/AgentBubba11_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba11_GuardActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool AgentBubba11_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(bubbaRunRef1, bubbaRunRef2, bubbaRunRef3, bubbaFallRef, armBanana, armEatRef,
                              armNormalRef, bananaToEat, bananaTrash, banana, faceSerious, faceEating, head1,
                              headDead, bubbaRunRotate1, bubbaRunRotate2, guardActor, levelActor, eatSound, tipToe);
}

void AgentBubba11_BubbaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Once Bubba sets off, the banana can no longer be eaten to produce a peel.
    if (auto* bananaObject = banana ? banana->GetComponent<InteractibleObjectActor>() : nullptr)
        bananaObject->interactable = false;
    // Bubba steps out at once only when he will be caught. With the guard eliminated he stays put,
    // and RunProcess moves him after the guard has fallen.
    if (guardActor && !guardActor->eliminated)
        MoveTo(transform(), bubbaRunRef1.get(), runDuration1);
    if (guardActor) guardActor->CallPatrolling();
}

void AgentBubba11_BubbaActor::Eat() {
    if (bananaToEat) ExtensionMethods::ReplaceWith(banana.get(), bananaToEat->gameObject());
    Transform* face = faceEating ? faceEating->transform() : nullptr;
    // The banana has already been swapped by now, but without this face neither the chewing nor
    // the peel follows.
    if (!face) return;
    float s = face->localScale().x;
    Sequence seq = Tweens::NewSequence();
    seq.Append(RotateTo(armBanana.get(), armEatRef.get(), 0.2f));
    seq.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(eatSound.get());
        ExtensionMethods::ReplaceWith(faceSerious.get(), faceEating.get());
    });
    // Factors multiply the starting scale s, so a face at 0.5 pulses between 0.4 and 0.5. The last
    // factor is 1.0, which restores the original size.
    for (float k : {0.8f, 0.8f, 1.0f, 0.8f, 1.0f, 0.8f, 1.0f}) seq.Append(Tweens::Scale(face, k * s, 0.1f));
    seq.AppendCallback([this] {
        if (bananaToEat && bananaTrash) ExtensionMethods::ReplaceWith(bananaToEat->gameObject(), bananaTrash->gameObject());
        // The peel accepts taps only from here, about 0.9 seconds into the sequence: 0.2 for the
        // arm plus seven pulses of 0.1.
        if (auto* peel = bananaTrash ? bananaTrash->GetComponent<InteractibleObjectActor>() : nullptr)
            peel->interactable = true;
        ExtensionMethods::ReplaceWith(faceEating.get(), faceSerious.get());
    });
    seq.Append(RotateTo(armBanana.get(), armNormalRef.get(), 0.2f));
}

void AgentBubba11_BubbaActor::RunProcess() {
    LevelActor::CheckIfSoundOnAndPlay(tipToe.get());
    agentbubba::TiptoeLoop(transform(), bubbaRunRotate1.get(), bubbaRunRotate2.get(), 0.12f);
    Sequence run = Tweens::NewSequence();
    // Linear easing keeps the pace even within each leg, so he doesn't slow down at the points
    // between them.
    run.Append(MoveTo(transform(), bubbaRunRef1.get(), runDuration1).SetEase(Ease::Linear));
    run.Append(MoveTo(transform(), bubbaRunRef2.get(), runDuration2).SetEase(Ease::Linear));
    run.Append(MoveTo(transform(), bubbaRunRef3.get(), runDuration3).SetEase(Ease::Linear));
    run.AppendCallback([this] { agentbubba::CompleteTask(levelActor.get(), "runAway"); });
}

void AgentBubba11_BubbaActor::Fall() {
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(transform(), bubbaFallRef.get(), 0.2f)).Join(MoveTo(transform(), bubbaFallRef.get(), 0.2f));
    s.AppendCallback([this] {
        agentbubba::FailTask(levelActor.get(), 0.2f);
        ExtensionMethods::ReplaceWith(head1.get(), headDead.get());
    });
}

}  // namespace game
