/*
 * Sticks a dropped piece of dirt to the nearest of its target spots, closes that spot to the other
 * piece and reports to the rat once the piece has settled.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho2_DirtActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_RatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho2_DirtActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!relatedInteractableActor) return;
    GameObject* spot = smithjoevwho::Nearest(transform(), relatedInteractableActor->multipleTargetObjects);
    if (!spot) return;
    // Done before the slide, so the spot is already taken while this piece is still moving.
    if (otherDirtActor) agentbubba::RemoveTarget(otherDirtActor->relatedInteractableActor.get(), spot);
    LevelActor::CheckIfSoundOnAndPlay(stickySound.get());
    smithjoevwho::MoveUnder(transform(), spot->transform());
    // Local zero is the spot's own origin, now that the dirt hangs under it.
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f).OnComplete([this] {
        if (ratActor) ratActor->InformDirtReady();
    });
}

}  // namespace game
