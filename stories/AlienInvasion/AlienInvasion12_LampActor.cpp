/*
 * Checks every frame whether the car's rectangle meets the lamp's, and on the first contact
 * reports the crash to the car and plays the fall. The callbacks are appended behind the fall, so
 * the aliens vanish, the liquids show and the car's task completes only after it.
 */
#include "stories/AlienInvasion/AlienInvasion12_LampActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion12_CarActor.h"

namespace game {

void AlienInvasion12_LampActor::Update() {
    if (crashed || !carActor) return;
    if (!InteractableObjectsActorAbstract::AreRectsOverlapping(carActor->carRect.get(), lampRect.get())) return;
    // Set before the fall starts, so later frames of the same overlap cannot start a second one.
    crashed = true;
    carActor->CrashedCar();
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), fallRef.get(), 0.2f));
    s.Join(agentbubba::RotateTo(transform(), fallRef.get(), 0.2f));
    s.AppendCallback([this] { agentbubba::SetShown(aliens.get(), false); });
    s.AppendCallback([this] { agentbubba::SetShown(alienLiquids.get(), true); });
    s.AppendCallback([this] {
        if (carActor && carActor->relatedInteractableActor) carActor->relatedInteractableActor->TaskIsCompleted();
    });
    crashSequence = s;
}

}  // namespace game
