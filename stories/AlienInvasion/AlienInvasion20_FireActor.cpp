/*
 * Sends the flame to the nearest alien in reach from its own target list and burns it there.
 * ObjectProcess runs the base handling first, then BurnProcess picks the victim and builds the
 * timed sequence.
 */
#include "stories/AlienInvasion/AlienInvasion20_FireActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion20_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion20_FireActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    BurnProcess();
}

Transform* AlienInvasion20_FireActor::FindTheBurnedAlien() {
    if (!relatedInteractableActor) return nullptr;
    GameObject* nearest = alien::NearestWithinReach(transform(), relatedInteractableActor->multipleTargetObjects);
    return nearest ? nearest->transform() : nullptr;
}

void AlienInvasion20_FireActor::BurnProcess() {
    burnedAlien = FindTheBurnedAlien();
    auto* victim = burnedAlien ? burnedAlien->gameObject()->GetComponent<AlienInvasion20_AlienActor>() : nullptr;
    if (!victim) return;
    // The alien stops at once, so the flame moves to a standing target; DieWithFire follows after
    // 0.3 + 0.4 = 0.7 s.
    victim->targetGo.Kill();
    // Held as a Ref and tested again in the callback, which runs later than this method.
    Ref<AlienInvasion20_AlienActor> burnt = victim;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(fire.get(), burnedAlien.get(), 0.3f));
    s.AppendInterval(0.4f);
    s.AppendCallback([burnt] {
        if (burnt) burnt->DieWithFire();
    });
    s.AppendInterval(0.1f);
    s.AppendCallback([this] { agentbubba::SetShown(fire.get(), false); });
    burnSequence = s;
}

}  // namespace game
