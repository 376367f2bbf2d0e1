/*
 * Keeps a human jumping between two points until the car's rect overlaps his own. Update then
 * stops both, plays the fall and reports the failed task through the car's officer.
 */
#include "stories/AlienInvasion/AlienInvasion12_HumanActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion12_CarActor.h"

namespace game {

void AlienInvasion12_HumanActor::Start() {
    startPos = transform()->position();
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), jumpRef.get(), jumpFrequency));
    s.Append(Tweens::Move(transform(), startPos, jumpFrequency));
    s.SetLoops(-1);
    jumpSequence = s;
}

void AlienInvasion12_HumanActor::Update() {
    if (crashed || !carActor) return;
    if (!InteractableObjectsActorAbstract::AreRectsOverlapping(carActor->carRect.get(), humanRect.get())) return;
    // Ends the checks from the next frame on, so the failure is reported once.
    crashed = true;
    // The endless jump must stop first, or it would pull against the fall.
    jumpSequence.Kill();
    carActor->StopTheCar();
    agentbubba::MoveTo(transform(), fallRef.get(), 0.2f);
    agentbubba::RotateTo(transform(), fallRef.get(), 0.2f);
    if (carActor->relatedLevelTaskOfficer) carActor->relatedLevelTaskOfficer->TaskFailed(0.5f);
}

}  // namespace game
