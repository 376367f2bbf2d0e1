/*
 * Carries the first guard through his scene as a chain of tweens. Processing him moves him to his
 * related target, then under the camera, where his face changes and the camera detects him. A
 * second later he calls the second guard, whose own sequence calls back Fall() and later
 * Disappear().
 */
#include "stories/AgentBubba/AgentBubba10_Guard1Actor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba10_CctvActor.h"
#include "stories/AgentBubba/AgentBubba10_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;

bool AgentBubba10_Guard1Actor::ReferencesSet() const {
    return agentbubba::AllSet(fallRef, detectRef, face1, face2, face3, guardVisual, guard2Actor, cctvActor);
}

void AgentBubba10_Guard1Actor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Without a related actor or target the chain ends here, after the base class has done its
    // part.
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    if (!target) return;
    Tweens::Move(transform(), target->transform()->position(), 0.2f).OnComplete([this] { GoUnderCCTV(); });
}

void AgentBubba10_Guard1Actor::GoUnderCCTV() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { transform()->SetParent(detectRef.get(), true); });
    s.Append(MoveTo(transform(), detectRef.get(), 1.0f));
    s.AppendCallback([this] {
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        if (cctvActor) cctvActor->Detect();
    });
    // This comes 2 s after GoUnderCCTV() starts: 1 s of walking and 1 s of waiting.
    s.AppendInterval(1.0f).AppendCallback([this] {
        if (guard2Actor) guard2Actor->CallTheGuard();
    });
}

void AgentBubba10_Guard1Actor::Fall() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { transform()->SetParent(fallRef.get(), true); });
    // Join runs the move beside the turn, so both end after 0.2 s.
    s.Append(agentbubba::RotateTo(transform(), fallRef.get(), 0.2f)).Join(MoveTo(transform(), fallRef.get(), 0.2f));
    // This swap expects face2, which GoUnderCCTV() put on.
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(face2.get(), face3.get()); });
}

void AgentBubba10_Guard1Actor::Disappear() { agentbubba::SetShown(guardVisual.get(), false); }

}  // namespace game
