/*
 * One press starts the button's dip, the signal's flight and the UFO's move in the same call, and
 * none of them waits for another. Start saves the two rest positions that the animations return
 * to.
 */
#include "stories/AlienInvasion/AlienInvasion5_ButtonActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion5_UfoActor.h"

namespace game {

void AlienInvasion5_ButtonActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (button) startPos = button->position();
    if (signal) signalStartPos = signal->position();
}

void AlienInvasion5_ButtonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (button) {
        agentbubba::MoveTo(button.get(), buttonRef.get(), 0.15f).OnComplete([this] {
            Tweens::Move(button.get(), startPos, 0.15f).OnComplete([this] {
                // Reached only after the button is back at startPos, so without a button this flag
                // is not set here.
                if (relatedInteractableActor) relatedInteractableActor->interactable = true;
            });
        });
    }
    if (signal) {
        Transform* s = signal.get();
        signalSequence = Tweens::NewSequence();
        // These zero-length steps hide the signal at its start, so each run begins alike. It then
        // flies for 0.3 s, stays for 0.3 s and vanishes at 0.6 s.
        signalSequence.Append(Tweens::Scale(s, 0.0f, 0.0f));
        signalSequence.Join(Tweens::Move(s, signalStartPos, 0.0f));
        signalSequence.Append(agentbubba::MoveTo(s, signalRef.get(), 0.3f));
        signalSequence.Join(Tweens::Scale(s, signalRef ? signalRef->localScale() : Vector3::one(), 0.3f));
        signalSequence.AppendInterval(0.3f);
        signalSequence.Append(Tweens::Scale(s, 0.0f, 0.0f));
        signalSequence.Join(Tweens::Move(s, signalStartPos, 0.0f));
    }
    if (ufoActor) ufoActor->UfoMove();
}

}  // namespace game
