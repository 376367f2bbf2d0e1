/*
 * Frees Joe by giving him a new parent and easing him to its origin.
 */
#include "stories/AlienInvasion/AlienInvasion7_JoeActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion7_JoeActor::GoOutTheTube() {
    // This must come first: local zero below means the new parent's position.
    if (standOutTubeRef) transform()->SetParent(standOutTubeRef.get());
    agentbubba::SetShown(faceMask.get(), false);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f);
    Tweens::LocalRotate(transform(), Vector3::zero(), 0.2f);
    Tweens::Scale(transform(), 1.0f, 0.2f);
}

}  // namespace game
