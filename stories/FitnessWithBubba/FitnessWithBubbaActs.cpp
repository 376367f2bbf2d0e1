/*
 * Helpers an actor calls to report its task, lose the level, play a sound, swap two looks or run
 * repeating tweens. Reports and losses go through the object and officer the actor itself holds,
 * so these must be set before such a call has an effect. The sweat loop and the jumps build on
 * AgentBubbaKit.
 */
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game::fitnesswithbubba::acts {

void Report(const InteractableObjectsActorAbstract* actor) {
    if (actor && actor->relatedInteractableActor) actor->relatedInteractableActor->TaskIsCompleted();
}

void Fail(const InteractableObjectsActorAbstract* actor, float delay) {
    if (actor && actor->relatedLevelTaskOfficer) actor->relatedLevelTaskOfficer->TaskFailed(delay);
}

void Play(AudioSource* source) { LevelActor::CheckIfSoundOnAndPlay(source); }

void Swap(GameObject* hide, GameObject* show) { InteractableObjectsActorAbstract::SwitchStates(hide, show); }

void Swap(Transform* hide, Transform* show) {
    Swap(hide ? hide->gameObject() : nullptr, show ? show->gameObject() : nullptr);
}

std::optional<Sequence> ShowHideLoop(Transform* container, float step) {
    return agentbubba::SweatLoop(container, step);
}

void AppendChews(Sequence& s, Transform* target, float low, float high, int count, float step) {
    for (int i = 0; i < count; ++i) {
        // The pause lasts as long as the two scalings it replaces, so later steps keep their time:
        // 3 chews at 0.2 s take 1.2 s with or without a target.
        if (!target) {
            s.AppendInterval(2 * step);
            continue;
        }
        s.Append(Tweens::Scale(target, low, step)).Append(Tweens::Scale(target, high, step));
    }
}

void JumpForever(Transform* t, const Transform* low, const Transform* high) {
    if (!t || !low || !high) return;
    t->SetPosition(low->position());
    // One round lasts 0.3 s and ends at the low point, where the target was just put, so the next
    // round starts without a jump.
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(t, high, 0.1f)).Append(agentbubba::MoveTo(t, low, 0.1f)).AppendInterval(0.1f);
    s.SetLoops(-1);
}

}  // namespace game::fitnesswithbubba::acts
